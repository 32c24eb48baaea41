#!/usr/bin/env python3
"""Writes the kitchen's own pictures (SVG) under content/Art/Kitchen/:
  <Theme>/wall.svg, counter.svg, worktop.svg  one look per restaurant
  <Theme>/wall_above.svg                      the wall above its rail, shown on a taller screen
  Stations/*.svg                              the objects that stand on the worktop
  Customers/body_<n>.svg                      the customers' bodies (their faces are emoji)
Run it after changing a colour or a shape:  python3 scripts/make_kitchen_art.py
The renderer rasterises SVG with a small parser: plain shapes, paths, opacity and linear
gradients only (no patterns, no <use>, no filters, no text)."""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "Art", "Kitchen")

W = 720
WALL_H = 600  # from the top of the frame down to the counter's top edge
COUNTER_H = 60
WORKTOP_H = 620
ABOVE_H = 400  # the wall above the rail: as much as a 9:21 screen shows more than a 9:16 one
LAMPS = (180, 460)  # the lamps' x, hanging from the picture rail


def svg(w, h, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f"{d}\n{body}</svg>\n")


def rect(x, y, w, h, fill, rx=0, opacity=None, stroke=None, sw=0):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{o}{s}/>\n'


def circle(cx, cy, r, fill, opacity=None, stroke=None, sw=0):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{o}{s}/>\n'


def ellipse(cx, cy, rx, ry, fill, opacity=None, stroke=None, sw=0):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{o}{s}/>\n'


def path(d, fill, opacity=None, stroke=None, sw=0):
    o = f' opacity="{opacity}"' if opacity is not None else ""
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{o}{s}/>\n'


def vgrad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


# One look per restaurant, named by its kitchen table (scripts/gen-tables.py).
THEMES = {
    # The steakhouse: brick and dark wood.
    "Grill": dict(wall="#b5563c", wall2="#a24a32", pattern="bricks", trim="#5b3420", wainscot="#6e4128",
                  wainscot2="#5b3420", counter="#8a5530", counterTop="#c58a55", worktop="#d9cbb8",
                  tile="#cbbba6", awning="#7a1f12", awning2="#f3e6d0", sky="#9fd3ef", sky2="#dff1fb",
                  frame="#4a2a18", lamp="#f7c531"),
    # The burger diner: cream and red stripes, chrome.
    "Diner": dict(wall="#f7ecd9", wall2="#e2443a", pattern="stripes", trim="#b7322a", wainscot="#d23c33",
                  wainscot2="#a52c25", counter="#c9cdd3", counterTop="#eef0f3", worktop="#e9e4dc",
                  tile="#d6d0c6", awning="#d23c33", awning2="#ffffff", sky="#8fcbf0", sky2="#e4f4fd",
                  frame="#8a8f98", lamp="#ffd54f"),
    # The noodle bar: teal wood slats and paper lanterns.
    "NoodleBar": dict(wall="#2f6f6a", wall2="#285f5b", pattern="slats", trim="#1d4442", wainscot="#5a3522",
                      wainscot2="#472818", counter="#b07a45", counterTop="#dcb27c", worktop="#e6dccb",
                      tile="#d3c7b2", awning="#c0392b", awning2="#f5d06b", sky="#f6b48a", sky2="#fde3c8",
                      frame="#3b2314", lamp="#e74c3c"),
    # The juice and salad bar: mint and white tiles.
    "JuiceBar": dict(wall="#e6f5ea", wall2="#bfe3c9", pattern="tiles", trim="#4c9a5f", wainscot="#7cc576",
                     wainscot2="#5aa855", counter="#f0f0e6", counterTop="#ffffff", worktop="#eef3ea",
                     tile="#dbe6d5", awning="#ff9f1c", awning2="#ffffff", sky="#86d0f5", sky2="#e8f7fe",
                     frame="#4c9a5f", lamp="#ffcf40"),
    # The bakery cafe: pastel pink and walnut.
    "Bakery": dict(wall="#f9e1e4", wall2="#f2c9cf", pattern="dots", trim="#8a5a44", wainscot="#7b4a33",
                   wainscot2="#643a27", counter="#6f4330", counterTop="#a9714f", worktop="#efe6dc",
                   tile="#e0d4c6", awning="#e88fa0", awning2="#fff7f0", sky="#a8d8f0", sky2="#eef8fd",
                   frame="#6f4330", lamp="#ffe08a"),
}


def wall_pattern(t):
    out = ""
    top, bottom = 150, 430  # the pattern shows between the top bar and the wainscot
    if t["pattern"] == "bricks":
        for row, y in enumerate(range(top, bottom, 34)):
            off = 0 if row % 2 == 0 else -36
            for x in range(off, W, 72):
                out += rect(x + 2, y + 2, 68, 30, t["wall2"], rx=3)
    elif t["pattern"] == "stripes":
        for x in range(0, W, 60):
            out += rect(x, top - 20, 24, bottom - top + 20, t["wall2"], opacity=0.18)
    elif t["pattern"] == "slats":
        for x in range(0, W, 40):
            out += rect(x, top - 20, 6, bottom - top + 20, t["wall2"])
    elif t["pattern"] == "tiles":
        for y in range(top - 10, bottom, 48):
            for x in range(0, W, 48):
                out += rect(x + 2, y + 2, 44, 44, t["wall2"], rx=6, opacity=0.55)
    elif t["pattern"] == "dots":
        for row, y in enumerate(range(top, bottom, 44)):
            for x in range(22 if row % 2 else 0, W + 22, 44):
                out += circle(x, y, 7, t["wall2"])
    return out


def wall_above(t):
    """The same wall above the picture rail, for a taller screen: its bottom edge meets the rail
    (the wall's y 150), and the pattern and the lamps' cords run on up to the top of the screen."""
    rail = 150
    dy = ABOVE_H - rail  # from the wall's y to this picture's
    body = rect(0, 0, W, ABOVE_H, t["wall"])
    if t["pattern"] == "bricks":
        for row in range(-(ABOVE_H // 34) - 1, 0):
            y = rail + 34 * row + dy
            for x in range(0 if row % 2 == 0 else -36, W, 72):
                body += rect(x + 2, y + 2, 68, 30, t["wall2"], rx=3)
    elif t["pattern"] == "stripes":
        for x in range(0, W, 60):
            body += rect(x, 0, 24, ABOVE_H, t["wall2"], opacity=0.18)
    elif t["pattern"] == "slats":
        for x in range(0, W, 40):
            body += rect(x, 0, 6, ABOVE_H, t["wall2"])
    elif t["pattern"] == "tiles":
        for row in range(-(ABOVE_H // 48) - 1, 1):
            y = rail - 10 + 48 * row + dy
            for x in range(0, W, 48):
                body += rect(x + 2, y + 2, 44, 44, t["wall2"], rx=6, opacity=0.55)
    elif t["pattern"] == "dots":
        for row in range(-(ABOVE_H // 44) - 1, 1):
            y = rail + 44 * row + dy
            for x in range(22 if row % 2 else 0, W + 22, 44):
                body += circle(x, y, 7, t["wall2"])
    for cx in LAMPS:
        body += rect(cx - 2, 0, 4, ABOVE_H, "#3b2a1a")
    return svg(W, ABOVE_H, body)


def window(t, x, y, w, h):
    """A window onto the street with an awning: it says restaurant more than anything."""
    out = rect(x - 10, y - 10, w + 20, h + 20, t["frame"], rx=10)
    out += rect(x, y, w, h, "url(#sky)", rx=4)
    # Houses across the street and a bush, in the sky's colours.
    out += rect(x + 8, y + h - 90, 36, 90, t["sky"], opacity=0.7)
    out += rect(x + 50, y + h - 130, 30, 130, t["sky"], opacity=0.55)
    out += circle(x + w - 20, y + h - 14, 26, "#6fbf73", opacity=0.8)
    out += circle(x + 26, y + 40, 14, "#ffffff", opacity=0.9)
    out += circle(x + 42, y + 36, 18, "#ffffff", opacity=0.9)
    # Mullions.
    out += rect(x + w / 2 - 4, y, 8, h, t["frame"])
    out += rect(x, y + h / 2 - 4, w, 8, t["frame"])
    # Awning: scallops over the top.
    aw = w + 40
    ax = x - 20
    out += rect(ax, y - 44, aw, 34, t["awning"], rx=6)
    n = 5
    for i in range(n):
        sx = ax + i * aw / n
        color = t["awning2"] if i % 2 else t["awning"]
        out += rect(sx, y - 44, aw / n, 34, color)
        out += path(f"M{sx:.1f},{y - 10} a{aw / n / 2:.1f},12 0 0 0 {aw / n:.1f},0 z", color)
    return out


def lamp(t, cx):
    out = rect(cx - 2, 150, 4, 60, "#3b2a1a")
    out += path(f"M{cx - 34},{240} L{cx - 18},{206} L{cx + 18},{206} L{cx + 34},{240} Z", t["trim"])
    out += ellipse(cx, 242, 16, 6, t["lamp"])
    out += ellipse(cx, 258, 44, 12, t["lamp"], opacity=0.25)
    return out


def wall(t):
    defs = vgrad("sky", t["sky"], t["sky2"]) + vgrad("shade", "#000000", t["wall"])
    body = rect(0, 0, W, WALL_H, t["wall"])
    body += wall_pattern(t)
    # Picture rail under the top bar, wainscot down to the counter.
    body += rect(0, 150, W, 10, t["trim"])
    body += rect(0, 430, W, WALL_H - 430, t["wainscot"])
    for x in range(0, W, 90):
        body += rect(x + 12, 452, 66, WALL_H - 470, t["wainscot2"], rx=6)
    body += rect(0, 424, W, 12, t["trim"])
    # The street window stands right of the seats, where no customer stands.
    body += window(t, 612, 214, 92, 190)
    for cx in LAMPS:
        body += lamp(t, cx)
    return svg(W, WALL_H, body, defs)


def counter(t):
    defs = vgrad("top", t["counterTop"], t["counter"])
    body = rect(0, 0, W, COUNTER_H, t["counter"])
    body += rect(0, 0, W, 26, "url(#top)")
    body += rect(0, 0, W, 5, "#ffffff", opacity=0.35)
    body += rect(0, COUNTER_H - 8, W, 8, "#000000", opacity=0.22)
    return svg(W, COUNTER_H, body, defs)


def worktop(t):
    body = rect(0, 0, W, WORKTOP_H, t["worktop"])
    for y in range(0, WORKTOP_H, 80):
        for x in range(0, W, 80):
            body += rect(x + 3, y + 3, 74, 74, t["tile"], rx=8, opacity=0.55)
    # The counter's shadow falls on the worktop.
    body += rect(0, 0, W, 14, "#000000", opacity=0.12)
    return svg(W, WORKTOP_H, body)


# The station objects, 100x100, seen from a little above.
def shadow():
    return ellipse(50, 88, 40, 9, "#000000", opacity=0.18)


def tray():
    return svg(100, 100, shadow() +
               rect(8, 16, 84, 68, "#8a5530", rx=16) +
               rect(12, 18, 76, 60, "#c58a55", rx=13) +
               rect(18, 24, 64, 48, "#d9a46e", rx=10) +
               rect(24, 27, 52, 5, "#ffffff", rx=2, opacity=0.3))


def crate():
    wood, dark = "#b7773f", "#8a5530"
    body = shadow() + rect(8, 22, 84, 66, dark, rx=8) + rect(10, 20, 80, 62, wood, rx=7)
    body += rect(16, 26, 68, 48, "#6e4128", rx=4)  # the inside, where the food shows
    body += rect(10, 58, 80, 8, dark)
    body += rect(10, 20, 80, 5, "#ffffff", rx=2, opacity=0.25)
    return svg(100, 100, body)


def pan():
    """A frying pan on a burner ring, handle to the lower right."""
    body = shadow()
    body += circle(46, 48, 40, "#3a3a3a")  # burner ring
    for a in range(8):
        x = 46 + 36 * math.cos(a * math.pi / 4)
        y = 48 + 36 * math.sin(a * math.pi / 4)
        body += circle(round(x, 1), round(y, 1), 3, "#ff7a2a", opacity=0.8)
    body += path("M70,70 L94,94", "none", stroke="#2b2b2b", sw=12)
    body += path("M72,72 L92,92", "none", stroke="#6d4c41", sw=7)
    body += circle(46, 48, 33, "#2b2b2b")
    body += circle(46, 48, 28, "#4a4a4a")
    body += circle(40, 42, 14, "#ffffff", opacity=0.06)
    return svg(100, 100, body)


def fryer():
    body = shadow()
    body += rect(10, 14, 80, 72, "#9aa3ad", rx=10)
    body += rect(16, 20, 68, 54, "#3b2a1a", rx=6)  # the oil
    body += rect(18, 22, 64, 50, "#c9891f", rx=5, opacity=0.75)
    body += path("M24,30 L76,30 L76,66 L24,66 Z", "none", stroke="#d9dde2", sw=3)
    for x in range(32, 76, 10):
        body += rect(x, 30, 2, 36, "#d9dde2", opacity=0.8)
    body += rect(10, 76, 80, 10, "#7d858f", rx=4)
    return svg(100, 100, body)


def pot():
    body = shadow()
    body += circle(50, 50, 40, "#3a3a3a")
    body += rect(4, 40, 16, 12, "#7d858f", rx=5)
    body += rect(80, 40, 16, 12, "#7d858f", rx=5)
    body += circle(50, 50, 34, "#b0b8c1")
    body += circle(50, 50, 28, "#8fd0e8", opacity=0.8)  # water
    body += circle(42, 44, 5, "#ffffff", opacity=0.5)
    body += circle(58, 56, 3, "#ffffff", opacity=0.5)
    return svg(100, 100, body)


def oven():
    body = shadow()
    body += rect(8, 10, 84, 78, "#5d6770", rx=10)
    body += rect(16, 28, 68, 46, "#2a2f33", rx=6)
    body += rect(20, 32, 60, 38, "#ff9f43", rx=4, opacity=0.45)  # the glow through the door
    body += rect(22, 16, 56, 6, "#c9cdd3", rx=3)
    for x in (26, 50, 74):
        body += circle(x, 82, 4, "#c9cdd3")
    return svg(100, 100, body)


def machine():
    body = shadow()
    body += rect(14, 6, 72, 84, "#c9cdd3", rx=10)
    body += rect(18, 10, 64, 30, "#eef0f3", rx=6)
    body += rect(24, 40, 52, 40, "#5d6770", rx=4)  # the spout bay
    body += rect(44, 40, 12, 10, "#2a2f33")
    body += circle(36, 24, 5, "#e2443a")
    body += circle(52, 24, 5, "#4caf50")
    body += circle(68, 24, 5, "#2f66c0")
    return svg(100, 100, body)


def coaster():
    return svg(100, 100, shadow() +
               circle(50, 52, 36, "#8a5530") +
               circle(50, 50, 34, "#e9d3b0") +
               circle(50, 50, 26, "#ffffff", opacity=0.35))


def holder():
    body = shadow()
    body += rect(12, 30, 76, 54, "#9aa3ad", rx=8)
    body += rect(16, 34, 68, 44, "#dfe3e8", rx=6)
    body += rect(16, 34, 68, 8, "#ffffff", rx=4, opacity=0.5)
    return svg(100, 100, body)


def bin_():
    """The bin shown over a food nobody wants: a red disc, so it reads as a button."""
    body = circle(50, 52, 46, "#7a1f12") + circle(50, 48, 46, "#c62828")
    body += rect(30, 38, 40, 40, "#ffffff", rx=5)
    body += rect(26, 30, 48, 8, "#ffffff", rx=3)
    body += rect(42, 24, 16, 8, "#ffffff", rx=3)
    for x in (39, 50, 61):
        body += rect(x - 2, 44, 4, 28, "#c62828", rx=2)
    return svg(100, 100, body)


STATIONS = {"bin": bin_, "tray": tray, "crate": crate, "pan": pan, "fryer": fryer, "pot": pot, "oven": oven,
            "machine": machine, "coaster": coaster, "holder": holder}

# Customers: a body in shirt colours; the face (an emoji that follows the mood) sits on top.
# 150x110: shoulders and chest down to the counter's edge.
BODIES = [
    dict(shirt="#2f66c0", collar="#ffffff", skin="#f2c29b", extra="tie", extraColor="#c62828"),
    dict(shirt="#e2443a", collar="#f7ecd9", skin="#d9a074", extra="buttons", extraColor="#ffffff"),
    dict(shirt="#4caf50", collar="#2e7d32", skin="#f6d2b0", extra="scarf", extraColor="#f7c531"),
    dict(shirt="#8e5bc2", collar="#ffffff", skin="#a8704a", extra="pocket", extraColor="#f7c531"),
    dict(shirt="#ff9f1c", collar="#7a3e12", skin="#e8b48a", extra="stripes", extraColor="#ffffff"),
]


def body(b):
    out = rect(62, 0, 26, 20, b["skin"], rx=6)  # neck
    out += path("M8,110 C8,48 28,18 75,18 C122,18 142,48 142,110 Z", b["shirt"])
    out += path("M56,18 L75,44 L94,18 Z", b["collar"])
    e = b["extra"]
    if e == "tie":
        out += path("M70,40 L80,40 L84,96 L75,108 L66,96 Z", b["extraColor"])
    elif e == "buttons":
        for y in (56, 76, 96):
            out += circle(75, y, 4, b["extraColor"])
    elif e == "scarf":
        out += path("M44,22 C60,40 90,40 106,22 L112,36 C92,56 58,56 38,36 Z", b["extraColor"])
        out += rect(86, 40, 14, 44, b["extraColor"], rx=5)
    elif e == "pocket":
        out += rect(92, 60, 24, 22, "#000000", rx=3, opacity=0.18)
        out += rect(98, 54, 4, 12, b["extraColor"], rx=2)
    elif e == "stripes":
        for y in (60, 80, 100):
            out += rect(14, y, 122, 7, b["extraColor"], opacity=0.6)
    out += path("M8,110 C8,70 18,44 40,30", "none", opacity=0.25, stroke="#ffffff", sw=4)
    return svg(150, 110, out)


def write(rel, text):
    file = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for name, t in THEMES.items():
        write(f"{name}/wall.svg", wall(t))
        write(f"{name}/wall_above.svg", wall_above(t))
        write(f"{name}/counter.svg", counter(t))
        write(f"{name}/worktop.svg", worktop(t))
    for name, draw in STATIONS.items():
        write(f"Stations/{name}.svg", draw())
    for i, b in enumerate(BODIES):
        write(f"Customers/body_{i + 1}.svg", body(b))
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
