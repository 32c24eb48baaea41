#!/usr/bin/env python3
"""Writes content/Scenes/GameScene.json: the kitchen scene's layout (displays, seats, doors,
figures, the table's place). Kept as a script so the seat row and sizes are edited in one place."""
import json
import os

W, H = 720, 1280
SEATS = [110, 250, 390, 530]  # x of each seat's centre; the row stands at SEAT_Y
SEAT_Y = 470
FIGURES = 6


def node(name, pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), **kw):
    d = {"name": name, "anchor": list(anchor), "position": list(pos), "size": list(size)}
    d.update(kw)
    return d


def full(name, **kw):
    """Covers its parent on any screen shape."""
    d = {"name": name, "anchor": [0, 0], "pivot": [0, 0], "size": [W, H], "stretch": 1}
    d.update(kw)
    return d


def image(picture=None, color=None, **kw):
    d = {"type": "Image"}
    if picture:
        d["picture"] = picture
    if color:
        d["color"] = color
    d.update(kw)
    return d


def text(t, size, color="#3b2a1a", **kw):
    d = {"type": "Text", "text": t, "fontSize": size, "color": color}
    d.update(kw)
    return d


# Order cards fit the seat spacing (140 px) with a gap, so neighbours never overlap; an order
# holds at most two foods, side by side. The card sits under the booster bar.
CARD = (128, 144)
CARD_Y = -170  # from the seat: the card spans y 228..372, above the customers' heads
# The foods' area on the card: from 2 px under its top down to above the patience clock.
ITEMS = (CARD[0] - 4, 86)
ITEMS_Y = -CARD[1] // 2 + 2 + ITEMS[1] // 2
# The recipe card lies on the counter, between the customers' busts (down to y 600) and the
# stations' first row (from y 695), so it covers no customer, order card or station: one row
# of the book, the title and the dish with its parts.
RECIPE = (W - 48, 90)
RECIPE_Y = 602 + RECIPE[1] // 2


# Faces by feeling: delighted, content, waiting, impatient, angry; then walking in, served.
FACES = ["1f604", "1f642", "1f610", "1f61f", "1f621", "1f642", "1f60b"]
# The patience ring by feeling, from green to red; the face in it tells the feelings apart
# without their colour.
PATIENCE_COLOURS = ["#2e7d32", "#7cb342", "#f9a825", "#ef6c00", "#c62828"]


def seat(i, x):
    cw, ch = CARD
    order = node("Order", (0, CARD_Y), CARD, active=False,
                 widgets=[image("Art/UI/card")],
                 behaviour={"type": "CustomerOrder", "fields": {"panelFood": "Foods", "clock": "Clock", "extra": "Extra"}},
                 children=[
                     # The item area: the card's width and its height down to the clock, 2 px
                     # inside the edge; the order shares it out among its foods.
                     node("Foods", (0, ITEMS_Y), ITEMS,
                          widgets=[{"type": "GridLayout", "cellSize": [ITEMS[0] // 2, ITEMS[1]], "spacing": [0, 0],
                                    "columns": 2, "centerRows": True}]),
                     node("Clock", (cw / 2 - 28, ch / 2 - 28), (44, 44), widgets=[image("Art/UI/clock_bg")],
                          behaviour={"type": "CustomerTime", "fields": {"imgProgress": "Ring", "imgFace": "Face"},
                                     "values": {"faces": ["Art/Emoji/" + f for f in FACES[:5]],
                                                "colors": PATIENCE_COLOURS}},
                          children=[node("Ring", (0, 0), (44, 44),
                                         widgets=[image("Art/UI/clock_ring", color=PATIENCE_COLOURS[0],
                                                        imageType="Filled", fillMethod="Radial360",
                                                        fillOrigin="Top")]),
                                    node("Face", (0, 0), (26, 26), widgets=[image("Art/Emoji/" + FACES[0])])]),
                     node("Extra", (-cw / 2 + 30, ch / 2 - 28), (44, 44),
                          behaviour={"type": "CustomerExtra", "fields": {"panelFeeling": "Heart", "panelCoin": "Coin"}},
                          children=[
                              node("Heart", (0, 0), (40, 40), active=False, widgets=[image("Art/Emoji/2764")]),
                              node("Coin", (0, 0), (40, 40), active=False, widgets=[image("Art/Emoji/1fa99")]),
                          ]),
                 ])
    return node(f"Seat{i}", (x, SEAT_Y), (120, 60), anchor=(0, 0),
                behaviour={"type": "CustomerPlacement", "fields": {"order": "Order"}},
                children=[order])


BODIES = 5  # content/Art/Kitchen/Customers/body_<n>


def figure(i):
    # A bust behind the counter: the body's lower edge meets the counter's top (y 600).
    look = node("Look", (0, 0), (150, 200), children=[
        node("Body", (0, 75), (150, 110), widgets=[image(f"Art/Kitchen/Customers/body_{i % BODIES + 1}")]),
        node("Face", (0, -8), (100, 100), widgets=[image("Art/Emoji/1f642")]),
        node("Mark", (44, -52), (44, 44), active=False, widgets=[image("Art/Emoji/1f4a2")]),
    ])
    return node(f"Figure{i}", (-120, SEAT_Y), (150, 200), anchor=(0, 0), active=True,
                behaviour={"type": "Customer",
                           "fields": {"look": "Look", "body": "Look/Body", "face": "Look/Face", "mark": "Look/Mark"},
                           "values": {"faces": ["Art/Emoji/" + f for f in FACES],
                                      "bodies": [f"Art/Kitchen/Customers/body_{n + 1}" for n in range(BODIES)]}},
                children=[look])


scene = full(
    "GameScene",
    behaviour={"type": "GameScene", "fields": {"dialog": "Dialogs"}},
    children=[
        # The room itself (wall, window, counter, worktop) comes with each restaurant's table.
        full("Background", widgets=[image(color="#f3dcc0")]),
        # On a taller or wider screen the top bar stays at the top, the play area (table,
        # customers, recipe card) in the middle, and the room runs on to the edges.
        node("Kitchen", (0, 0), (W, H), anchor=(0, 0), pivot=[0, 0], stretch=1,
             behaviour={"type": "KitchenManager", "fields": {"panelTable": "Table", "common": "Displays"}},
             children=[
                 node("Table", (0, 660 - H // 2), (W, 560), anchor=(0.5, 0.5), pivot=[0.5, 0]),
                 node("Displays", (0, 0), (W, 170), anchor=(0.5, 0), pivot=[0.5, 0], stretch=[1, 0],
                      layer="Game", order=10,
                      behaviour={"type": "KitchenCommon",
                                 "fields": {"target": "Target", "gameType": "GameType", "combo": "Combo"}},
                      children=[
                          node("Bar", (0, 0), (W, 150), anchor=(0.5, 0), pivot=[0.5, 0], stretch=[1, 0],
                               widgets=[image(color="#7a3e12ee")]),
                          dict(node("GameType", (120 - W // 2, 75), (200, 100), anchor=(0.5, 0),
                               widgets=[image("Art/UI/counter")],
                               behaviour={"type": "IGameType", "fields": {"imgIcon": "Icon", "txtValue": "Value",
                                                                           "timeUp": "TimeUp"}},
                               children=[
                                   node("Icon", (-60, 0), (60, 60), widgets=[image("Art/Emoji/1f9cd")]),
                                   node("Value", (30, 0), (110, 70), widgets=[text("0", 40, "#ffffff", bold=True)]),
                                   node("TimeUp", (0, 120), (300, 70), active=False,
                                        behaviour={"type": "TimeUp", "fields": {"panel": "", "txtMsg": "Msg"}},
                                        widgets=[image("Art/UI/panel")],
                                        children=[node("Msg", (0, 0), (280, 60),
                                                       widgets=[text("", 36, "#7a3e12", bold=True)])]),
                               ]), mirrored=True),
                          dict(node("Target", (420 - W // 2, 75), (330, 70), anchor=(0.5, 0),
                               widgets=[image("Art/UI/bar_bg")],
                               behaviour={"type": "ILevelTarget",
                                          "fields": {"imgProgress": "Fill", "txtValue": "Value",
                                                     "imgFailType": "Fail", "icon": "Icon"}},
                               children=[
                                   node("Fill", (0, 0), (320, 56),
                                        widgets=[image("Art/UI/bar_fill", imageType="Filled", fillMethod="Horizontal",
                                                       fillOrigin="Left", fillAmount=0)]),
                                   node("Value", (0, 0), (240, 56), widgets=[text("0/0", 32, "#ffffff", bold=True)]),
                                   node("Icon", (-170, 0), (70, 70), widgets=[image("Art/Emoji/1fa99")],
                                        behaviour={"type": "TargetTypeIcon", "fields": {"imgIcon": ""},
                                                   "values": {"points": [""]}}),
                                   node("Fail", (180, 0), (56, 56), active=False, widgets=[image("Art/Emoji/1f6ab")]),
                               ]), mirrored=True),
                          node("Combo", (0, 230), (300, 90), anchor=(0.5, 0),
                               behaviour={"type": "KitchenCombo",
                                          "fields": {"imgClock": "Clock", "imgProgress": "Clock/Ring",
                                                     "comboTemplate": "Badge", "panelCombo": "Badges"}},
                               children=[
                                   node("Clock", (-120, 0), (60, 60), active=False, widgets=[image("Art/UI/clock_bg")],
                                        children=[node("Ring", (0, 0), (60, 60),
                                                       widgets=[image("Art/UI/clock_ring", color="#ff9800",
                                                                      imageType="Filled", fillMethod="Radial360",
                                                                      fillOrigin="Top")])]),
                                   node("Badges", (30, 0), (220, 90)),
                                   # Shown over the served customer's card: no wider than a card.
                                   node("Badge", (0, 0), (124, 64), active=False, widgets=[image("Art/UI/card")],
                                        behaviour={"type": "ComboItem", "fields": {"txtCount": "Count", "txtValue": "Value"}},
                                        children=[node("Count", (-28, 0), (56, 56), widgets=[text("", 30, "#bf4a00", bold=True)]),
                                                  node("Value", (28, 0), (56, 56), widgets=[text("", 26, "#7a3e12", bold=True)])]),
                               ]),
                      ]),
             ]),
        node("Customers", (-W // 2, -H // 2), (W, H), anchor=(0.5, 0.5), pivot=[0, 0],
             behaviour={"type": "CustomerManager"},
             # The doors are points where figures come and go: no size, so no tap reaches them
             # (on a wide screen they stand at its edges, behind the side walls).
             children=[node("DoorLeft", (-120, SEAT_Y), (0, 0), anchor=(0, 0), behaviour={"type": "DoorPlacement"}),
                       node("DoorRight", (W + 120, SEAT_Y), (0, 0), anchor=(0, 0), behaviour={"type": "DoorPlacement"})]
             + [seat(i, x) for i, x in enumerate(SEATS)]
             + [figure(i) for i in range(FIGURES)]),
        # A new dish's recipe, on the counter; a tap on it closes it.
        node("RecipeHint", (-W // 2, -H // 2), (W, H), anchor=(0.5, 0.5), pivot=[0, 0], layer="Game", order=12,
             behaviour={"type": "RecipeHint", "fields": {"panel": "Card", "parts": "Card/Parts"}},
             children=[node("Card", (W / 2, RECIPE_Y), RECIPE, anchor=(0, 0), active=False,
                            # Sliced, so the long card keeps the round corners and thin edge.
                            widgets=[image("Art/UI/card", imageType="Sliced", sliceBorder=[24, 24, 24, 24]),
                                     {"type": "Button", "operation": "CloseRecipe"}],
                            children=[
                                node("Book", (-304, -2), (40, 40), widgets=[image("Art/Emoji/1f4d6")]),
                                node("Title", (-198, -2), (164, 76),
                                     widgets=[text("", 26, "#7a3e12", bold=True)],
                                     behaviour={"type": "LanguageItem", "fields": {"txtValue": ""},
                                                "values": {"key": "UI_recipe_new"}}),
                                node("Parts", (108, -2), (432, 72)),
                            ])]),
        # The boosters in effect, under the top bar.
        {"name": "BoosterBar", "prefab": "GUI/Boosters/UsingBoosterBar", "anchor": [0, 0], "pivot": [0, 0],
         "position": [20, 158], "scale": [0.7, 0.7], "layer": "Game", "order": 15, "mirrored": True},
        # Thumb targets and the bar they share swap sides in the left-handed layout ("mirrored").
        dict(node("Pause", (-64, 88), (80, 80), anchor=(1, 0), layer="Game", order=20,
                  widgets=[image("Art/UI/button"), {"type": "Button", "operation": "ClickPause"}],
                  children=[node("Icon", (0, 0), (50, 50), widgets=[image("Art/Emoji/23f8")])]), mirrored=True),
        full("Dialogs"),
    ])

out = os.path.join(os.path.dirname(__file__), "..", "content", "Scenes", "GameScene.json")
with open(out, "w", encoding="utf-8") as f:
    json.dump(scene, f, indent=2, ensure_ascii=False)
    f.write("\n")
