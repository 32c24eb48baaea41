"""Synthesises Pantrova's effects and music loops as 22.05 kHz mono 16-bit WAV files.

Standard library only. Every sound is built from a few voices (sine, triangle, square,
noise) with short envelopes; the music loops are whole bars so they repeat without a seam.
"""
import array
import math
import os
import random
import sys
import wave

RATE = 22050


def tone(freq, dur, wave_kind="sine", vol=0.5, attack=0.005, release=0.05, slide=0.0):
    n = int(dur * RATE)
    out = array.array("f", [0.0] * n)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + slide * t / max(dur, 1e-6))
        phase += f / RATE
        p = phase % 1.0
        if wave_kind == "sine":
            v = math.sin(2 * math.pi * p)
        elif wave_kind == "triangle":
            v = 4 * abs(p - 0.5) - 1
        else:  # a soft square
            v = 0.6 if p < 0.5 else -0.6
        env = min(1.0, t / attack) if attack > 0 else 1.0
        if t > dur - release:
            env *= max(0.0, (dur - t) / release)
        out[i] = v * vol * env
    return out


def noise(dur, vol=0.3, seed=1, decay=8.0, lowpass=0.3):
    rng = random.Random(seed)
    n = int(dur * RATE)
    out = array.array("f", [0.0] * n)
    last = 0.0
    for i in range(n):
        t = i / RATE
        last += lowpass * (rng.uniform(-1, 1) - last)
        out[i] = last * vol * math.exp(-decay * t)
    return out


def mix(*parts, offsets=None):
    offsets = offsets or [0.0] * len(parts)
    length = max(int(o * RATE) + len(p) for p, o in zip(parts, offsets))
    out = array.array("f", [0.0] * length)
    for p, o in zip(parts, offsets):
        start = int(o * RATE)
        for i, v in enumerate(p):
            out[start + i] += v
    return out


def seq(notes, wave_kind="sine", vol=0.4, gap=0.0):
    """notes: list of (frequency, duration); frequency 0 is a rest."""
    parts, offsets, t = [], [], 0.0
    for f, d in notes:
        if f > 0:
            parts.append(tone(f, d, wave_kind, vol, release=min(0.05, d / 2)))
            offsets.append(t)
        t += d + gap
    return mix(*parts, offsets=offsets) if parts else array.array("f", [0.0] * int(t * RATE))


def note(name):
    """'A4', 'C#5' -> frequency."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + 12 * (octave - 4)) / 12)


def write(root, path, samples, peak=0.85):
    full = os.path.join(root, path + ".wav")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    top = max((abs(v) for v in samples), default=0.0) or 1.0
    scale = peak / top * 32767
    data = array.array("h", (int(max(-32767, min(32767, v * scale))) for v in samples))
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(full, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def music(bars, chords, melody, tempo=112, lead="triangle"):
    beat = 60.0 / tempo
    total = bars * 4 * beat
    parts, offsets = [], []
    for bar in range(bars):
        root = chords[bar % len(chords)]
        for b in range(4):
            t = (bar * 4 + b) * beat
            parts.append(tone(note(root[0]) / 2, beat * 0.9, "sine", 0.35, release=0.08))  # bass
            offsets.append(t)
            for k, n in enumerate(root[1:]):
                if b % 2 == 1:
                    parts.append(tone(note(n), beat * 0.45, "square", 0.06, release=0.05))
                    offsets.append(t + k * 0.01)
    t = 0.0
    for n, beats in melody:
        d = beats * beat
        if n:
            parts.append(tone(note(n), d * 0.92, lead, 0.22, release=min(0.08, d / 3)))
            offsets.append(t)
        t += d
    out = mix(*parts, offsets=offsets)
    n = int(total * RATE)
    return out[:n] if len(out) >= n else out + array.array("f", [0.0] * (n - len(out)))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "content/Sounds"
    C5, E5, G5, C6 = note("C5"), note("E5"), note("G5"), note("C6")
    sounds = {
        "Demo/pop": tone(620, 0.09, "sine", 0.6, slide=0.8),
        "UI/Commons/button": mix(tone(880, 0.05, "square", 0.3), tone(1320, 0.04, "sine", 0.3), offsets=[0, 0.02]),
        "UI/Commons/refuse": seq([(note("D3"), 0.07), (0, 0.03), (note("C#3"), 0.1)], "square", 0.3),
        "UI/Commons/star": mix(tone(note("E6"), 0.18, "sine", 0.4, slide=0.2), tone(note("B6"), 0.12, "triangle", 0.2),
                               offsets=[0, 0.03]),
        "UI/Commons/counter_tick": tone(1760, 0.025, "sine", 0.25),
        "Games/snd_Trash": mix(noise(0.18, 0.45, seed=23, decay=18, lowpass=0.4), tone(160, 0.16, "triangle", 0.3, slide=-0.5)),
        "Games/snd_Refused": seq([(note("A3"), 0.06), (note("F3"), 0.1)], "square", 0.28),
        "Games/snd_CustomerAngry": seq([(note("C4"), 0.1), (note("A3"), 0.18)], "triangle", 0.4),
        "UI/Commons/dialog_show": tone(420, 0.16, "triangle", 0.5, slide=0.9),
        "UI/Commons/dialog_hide": tone(700, 0.14, "triangle", 0.5, slide=-0.5),
        "UI/Commons/dialog_bonus": seq([(C5, 0.07), (E5, 0.07), (G5, 0.07), (C6, 0.18)], "triangle"),
        "Commons/Fx/dialog": mix(noise(0.12, 0.4, seed=3, decay=25, lowpass=0.5), tone(300, 0.1, "sine", 0.3, slide=0.5)),
        "Commons/deal_card": noise(0.08, 0.6, seed=5, decay=40, lowpass=0.8),
        "CD/Sound/Item/ReadyItem": seq([(note("A5"), 0.06), (note("E6"), 0.12)], "sine", 0.5),
        "Games/snd_OrderShow": seq([(note("G5"), 0.08), (note("D6"), 0.14)], "triangle", 0.45),
        "Games/snd_OrderGet": seq([(note("E5"), 0.06), (note("A5"), 0.06), (note("E6"), 0.14)], "sine", 0.45),
        "Games/snd_CoinClick": mix(tone(1568, 0.05, "square", 0.25), tone(2093, 0.16, "sine", 0.35), offsets=[0, 0.04]),
        "Games/snd_get_like": seq([(note("C6"), 0.06), (note("G6"), 0.12)], "sine", 0.4),
        "Games/snd_get_dish": mix(noise(0.06, 0.4, seed=7, decay=30, lowpass=0.6), tone(980, 0.12, "triangle", 0.35)),
        "Games/snd_FoodClick": tone(520, 0.07, "triangle", 0.5, slide=0.4),
        "Games/snd_FoodBin": mix(tone(240, 0.25, "square", 0.3, slide=-0.6), noise(0.2, 0.3, seed=11, decay=10)),
        "Games/snd_Cooking": noise(1.0, 0.35, seed=13, decay=0.0, lowpass=0.9),
        "Games/snd_Burning": mix(noise(1.0, 0.35, seed=17, decay=0.0, lowpass=0.5), tone(110, 1.0, "square", 0.08, release=0.0)),
        "Games/snd_CookDone": seq([(note("E6"), 0.08), (0, 0.04), (note("E6"), 0.12)], "sine", 0.45),
        "UI/Dialogs/GameWin/snd_win": seq([(C5, 0.12), (E5, 0.12), (G5, 0.12), (C6, 0.4)], "triangle", 0.45),
        "UI/Dialogs/GameLose/snd_Lose": seq([(note("G4"), 0.2), (note("F#4"), 0.2), (note("F4"), 0.5)], "triangle", 0.45),
        "UI/Dialogs/Achievement/snd_Target": seq([(note("A5"), 0.08), (note("C#6"), 0.08), (note("E6"), 0.25)], "sine", 0.45),
        "UI/Dialogs/Upgrade/snd_UpgradeConfirm": seq([(note("D5"), 0.07), (note("A5"), 0.07), (note("D6"), 0.2)], "triangle", 0.45),
        "UI/Dialogs/Upgrade/snd_UpgradeLocked": tone(180, 0.22, "square", 0.35, slide=-0.2),
        "UI/Dialogs/LuckySpin/sound_ spin1": mix(*[noise(0.03, 0.5, seed=19 + i, decay=60, lowpass=0.9) for i in range(10)],
                                                 offsets=[i * 0.07 for i in range(10)]),
        "UI/Dialogs/LuckySpin/spin_reward": seq([(C5, 0.08), (G5, 0.08), (C6, 0.08), (note("E6"), 0.3)], "sine", 0.45),
    }
    for k in range(1, 9):
        base = note("C5") * 2 ** ((k - 1) * 2 / 12)
        sounds["Games/snd_Combo%d" % k] = seq([(base, 0.06), (base * 1.5, 0.06), (base * 2, 0.14)], "triangle", 0.45)

    home = music(8, [("C4", "E5", "G5"), ("A3", "C5", "E5"), ("F3", "A4", "C5"), ("G3", "B4", "D5")],
                 [("E5", 1), ("G5", 1), ("A5", 1), ("G5", 1), ("E5", 2), ("C5", 2), ("D5", 1), ("E5", 1), ("G5", 1),
                  ("E5", 1), ("D5", 4), ("E5", 1), ("G5", 1), ("C6", 1), ("B5", 1), ("A5", 2), ("G5", 2), ("F5", 1),
                  ("E5", 1), ("D5", 1), ("B4", 1), ("C5", 4)])
    kitchen = music(8, [("D4", "F#5", "A5"), ("B3", "D5", "F#5"), ("G3", "B4", "D5"), ("A3", "C#5", "E5")],
                    [("F#5", 0.5), ("A5", 0.5), ("B5", 0.5), ("A5", 0.5), ("F#5", 1), ("D5", 1)] * 4 +
                    [("E5", 0.5), ("F#5", 0.5), ("A5", 0.5), ("F#5", 0.5), ("E5", 1), ("C#5", 1)] * 4, tempo=132, lead="square")
    upgrade = music(4, [("F3", "A4", "C5"), ("D3", "F4", "A4"), ("A#3", "D5", "F5"), ("C4", "E5", "G5")],
                    [("A5", 2), ("G5", 1), ("F5", 1), ("D5", 2), ("F5", 2), ("A#5", 2), ("A5", 1), ("G5", 1), ("G5", 4)],
                    tempo=96)
    sounds["UI/Home/bg"] = home
    sounds["UI/Home/bggame"] = kitchen
    sounds["UI/Dialogs/Upgrade/bgm_upgrade"] = upgrade

    for path, samples in sorted(sounds.items()):
        write(root, path, samples, peak=0.6 if path.startswith("UI/Home") or "bgm" in path else 0.85)
    print("make-sounds: wrote %d sounds under %s" % (len(sounds), root))


if __name__ == "__main__":
    main()
