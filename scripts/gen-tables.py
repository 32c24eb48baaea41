#!/usr/bin/env python3
"""Writes the kitchen tables (content/Kitchen/Tables/<map>.json) from the station pieces.

Each table is laid out here once: a station is a copy of a piece under content/Kitchen/Stations/
with its name, position, area id, links and picture filled in. Run it after editing a layout:
    scripts/gen-tables.py
"""
import copy
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PIECES = os.path.join(ROOT, "content", "Kitchen", "Stations")
TABLES = os.path.join(ROOT, "content", "Kitchen", "Tables")

# The table node fills the kitchen strip at the bottom of the 720x1280 screen; positions are
# relative to its centre, y down, so the top row sits nearest the customers.
TABLE_SIZE = [720, 560]
TABLE_Y = 660  # the table's top edge in the frame (content/Scenes/GameScene.json)
STATION = 100  # pieces are 100x100: big enough for a thumb
COLS = [-286, -182, -78, 26]  # the food line, left; stations keep 24 px clear of the edges
DRINK_COLS = [182, 286]  # drinks apart, right
ROWS = [-195, -65, 65, 195]  # serving trays on top, supplies at the bottom


def emoji(code):
    return "Art/Emoji/" + code


def load_piece(name):
    with open(os.path.join(PIECES, name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def find_child(node, name):
    for child in node.get("children", []):
        if child.get("name") == name:
            return child
    sys.exit(f"gen-tables: piece {node.get('name')} has no child '{name}'")


# What each kind of station stands on the worktop as (content/Art/Kitchen/Stations/).
BASES = {
    "Tray": "tray", "SupplyBin": "crate", "IngredientBin": "crate", "IngredientHolder": "holder",
    "DrinkMachine": "machine", "FillingMachine": "machine", "ServingDrinkMachine": "machine",
    "DrinkSpot": "coaster", "ReadyDishSpot": "coaster",
}
PAN, FRYER, POT, OVEN = "pan", "fryer", "pot", "oven"


def station(piece, name, pos, areaid, links=(), picture=None, base=None):
    node = copy.deepcopy(load_piece(piece))
    node["name"] = name
    node["position"] = list(pos)
    values = node["behaviour"].setdefault("values", {})
    values["areaid"] = areaid
    values["placements"] = list(links)
    base = base or BASES.get(piece)
    if base:
        image = find_child(find_child(node, "Unlock"), "Image")
        image["widgets"] = [{"type": "Image", "picture": "Art/Kitchen/Stations/" + base}]
    if picture is False:
        # The object is the picture: a station that would show its upgrade's icon shows it on
        # an invisible sink, so the pan stays a pan.
        unlock = find_child(node, "Unlock")
        unlock.setdefault("children", []).append(
            {"name": "Icon", "size": [64, 64], "widgets": [{"type": "Image", "color": "#00000000"}]}
        )
        fields = node["behaviour"].setdefault("fields", {})
        if fields.get("imgFood") == "Unlock/Image":
            fields["imgFood"] = "Unlock/Icon"
    elif picture:
        # The picture sits over the plate background; the station may swap it for its upgrade
        # icon at load, so it is the food image and the background stays.
        unlock = find_child(node, "Unlock")
        unlock.setdefault("children", []).append(
            {"name": "Icon", "size": [64, 64], "widgets": [{"type": "Image", "picture": picture}]}
        )
        fields = node["behaviour"].setdefault("fields", {})
        if fields.get("imgFood") == "Unlock/Image":
            fields["imgFood"] = "Unlock/Icon"
    lock_marker(node)
    return node


def lock_marker(node):
    """The quiet marker of a station an upgrade opens: a faint outline of what will stand there
    and a small arrow; the station shows it only while an upgrade the player can buy opens it."""
    widgets = find_child(find_child(node, "Unlock"), "Image").get("widgets", [])
    picture = next((w.get("picture") for w in widgets if w.get("picture")), "Art/Kitchen/Stations/crate")
    lock = find_child(node, "Lock")
    lock["children"] = [
        {"name": "Ghost", "size": [88, 88], "widgets": [{"type": "Image", "picture": picture, "color": "#ffffff40"}]},
        {"name": "Arrow", "position": [32, 28], "size": [26, 26],
         "widgets": [{"type": "Image", "picture": "Art/Emoji/2b06", "color": "#ffffff80"}]},
    ]


def at(col, row):
    return (COLS[col], ROWS[row])


def drink_at(col, row):
    return (DRINK_COLS[col], ROWS[row])


def trays(prefix_area):
    return [
        station("Tray", f"Tray{i + 1}", at(i, 0), prefix_area + i) for i in range(4)
    ]


TRAYS = ["Tray1", "Tray2", "Tray3", "Tray4"]


def drink_block(col, machine, machine_area, picture, cups):
    names = [f"{machine}Cup{i + 1}" for i in range(len(cups))]
    out = [station("DrinkMachine", machine, drink_at(col, 3), machine_area, names, picture)]
    for i, area in enumerate(cups):
        out.append(station("DrinkSpot", names[i], drink_at(col, 2 - i), area, (), picture))
    return out


def table5():
    grills = ["Grill1", "Grill2", "Grill3"]
    nodes = trays(50030)
    nodes += [
        station("IngredientBin", "Salad", at(0, 1), 50015, TRAYS, emoji("1f96c")),
        station("IngredientBin", "Sauce", at(1, 1), 50016, TRAYS, emoji("1f336")),
        station("IngredientBin", "Mushrooms", at(2, 1), 50017, TRAYS, emoji("1f344")),
        station("IngredientBin", "Syrup", at(3, 1), 50018, TRAYS, emoji("1f36b")),
        station("SupplyBin", "IceCreamBox", at(0, 2), 50012, TRAYS, emoji("1f368")),
        station("Cooker", "Grill1", at(1, 2), 50009, TRAYS, False, PAN),
        station("Cooker", "Grill2", at(2, 2), 50010, TRAYS, False, PAN),
        station("Cooker", "Grill3", at(3, 2), 50011, TRAYS, False, PAN),
        station("SupplyBin", "SteakBox", at(2, 3), 50008, grills, emoji("1f969")),
    ]
    nodes += drink_block(0, "ColaTap", 50020, emoji("1f964"), [50001, 50002, 50003])
    nodes += drink_block(1, "LemonadeTap", 50021, emoji("1f34b"), [50004, 50005])
    return table(5, nodes)


def table1():
    grills = ["Grill1", "Grill2", "Grill3"]
    fryers = ["Fryer1", "Fryer2"]
    nodes = trays(10030)
    nodes += [
        # The bases go onto the trays first; a cooked patty or fries then joins the base there.
        station("SupplyBin", "BunBox", at(0, 1), 10012, TRAYS, emoji("1f35e")),
        station("IngredientBin", "Cheese", at(1, 1), 10015, TRAYS, emoji("1f9c0")),
        station("IngredientBin", "Lettuce", at(2, 1), 10016, TRAYS, emoji("1f96c")),
        station("SupplyBin", "ConeBox", at(3, 1), 10013, TRAYS, emoji("1f963")),
        station("DishCooker", "Grill1", at(0, 2), 10009, TRAYS, False, PAN),
        station("DishCooker", "Grill2", at(1, 2), 10010, TRAYS, False, PAN),
        station("DishCooker", "Grill3", at(2, 2), 10011, TRAYS, False, PAN),
        station("DishCooker", "Fryer1", at(3, 2), 10040, TRAYS, False, FRYER),
        station("SupplyBin", "PattyBox", at(1, 3), 10008, grills, emoji("1f969")),
        station("DishCooker", "Fryer2", at(2, 3), 10041, TRAYS, False, FRYER),
        station("SupplyBin", "PotatoBox", at(3, 3), 10014, fryers, emoji("1f954")),
    ]
    nodes += drink_block(0, "SodaTap", 10020, emoji("1f964"), [10001, 10002, 10003])
    nodes += drink_block(1, "ShakeMachine", 10021, emoji("1f95b"), [10004, 10005])
    return table(1, nodes)


def table2():
    # The noodle bar: a pot hands its cooked noodles to a holder, a tap on the holder puts them
    # into the bowl waiting on a tray.
    pots = ["Pot1", "Pot2", "Pot3"]
    holders = ["Holder1", "Holder2", "Holder3"]
    nodes = trays(20030)
    nodes += [
        station("IngredientBin", "Egg", at(0, 1), 20015, TRAYS, emoji("1f95a")),
        station("IngredientBin", "FishCake", at(1, 1), 20016, TRAYS, emoji("1f362")),
        station("IngredientBin", "Shrimp", at(2, 1), 20017, TRAYS, emoji("1f364")),
        station("SupplyBin", "BowlBox", at(3, 1), 20012, TRAYS, emoji("1f963")),
        station("IngredientHolder", "Holder1", at(0, 2), 20040, TRAYS, emoji("1f962")),
        station("IngredientHolder", "Holder2", at(1, 2), 20041, TRAYS, emoji("1f962")),
        station("IngredientHolder", "Holder3", at(2, 2), 20042, TRAYS, emoji("1f962")),
        station("Cooker", "Pot1", at(0, 3), 20009, holders, False, POT),
        station("Cooker", "Pot2", at(1, 3), 20010, holders, False, POT),
        station("Cooker", "Pot3", at(2, 3), 20011, holders, False, POT),
        station("SupplyBin", "NoodleBox", at(3, 3), 20008, pots, emoji("1f33e")),
    ]
    nodes += drink_block(0, "TeaMachine", 20020, emoji("1f375"), [20001, 20002, 20003])
    nodes += drink_block(1, "BubbleTeaMachine", 20021, emoji("1f9cb"), [20004, 20005])
    return table(2, nodes)


def filling_block(col, machine, machine_area, picture, glasses):
    # One tap on the machine fills every empty glass; a tap on a glass serves it.
    names = [f"{machine}Glass{i + 1}" for i in range(len(glasses))]
    out = [station("FillingMachine", machine, drink_at(col, 3), machine_area, names, picture)]
    for i, area in enumerate(glasses):
        out.append(station("ReadyDishSpot", names[i], drink_at(col, 2 - i), area, (), picture))
    return out


def table3():
    # The juice and salad bar: greens go onto a tray, the toppings onto the greens.
    nodes = trays(30030)
    nodes += [
        station("IngredientBin", "Tomato", at(0, 1), 30015, TRAYS, emoji("1f345")),
        station("IngredientBin", "Cucumber", at(1, 1), 30016, TRAYS, emoji("1f952")),
        station("IngredientBin", "Avocado", at(2, 1), 30017, TRAYS, emoji("1f951")),
        station("IngredientBin", "Corn", at(3, 1), 30018, TRAYS, emoji("1f33d")),
        station("SupplyBin", "GreensBox", at(1, 2), 30012, TRAYS, emoji("1f96c")),
    ]
    nodes += filling_block(0, "Juicer", 30020, emoji("1f9c3"), [30001, 30002, 30003])
    nodes += filling_block(1, "Blender", 30021, emoji("1f379"), [30004, 30005])
    return table(3, nodes)


def table4():
    # The bakery cafe: ovens bake croissants onto the trays; the coffee and milk machines brew one
    # cup onto themselves and serve it straight to a customer.
    ovens = ["Oven1", "Oven2", "Oven3"]
    nodes = trays(40030)
    nodes += [
        station("IngredientBin", "Honey", at(0, 1), 40015, TRAYS, emoji("1f36f")),
        station("IngredientBin", "Strawberry", at(1, 1), 40016, TRAYS, emoji("1f353")),
        station("IngredientBin", "Chocolate", at(2, 1), 40017, TRAYS, emoji("1f36b")),
        station("SupplyBin", "WaffleBox", at(3, 1), 40012, TRAYS, emoji("1f9c7")),
        station("Cooker", "Oven1", at(1, 2), 40009, TRAYS, False, OVEN),
        station("Cooker", "Oven2", at(2, 2), 40010, TRAYS, False, OVEN),
        station("Cooker", "Oven3", at(3, 2), 40011, TRAYS, False, OVEN),
        station("SupplyBin", "DoughBox", at(2, 3), 40008, ovens, emoji("1fad3")),
        station("ServingDrinkMachine", "CoffeeMachine1", drink_at(0, 3), 40020, (), emoji("2615")),
        station("ServingDrinkMachine", "CoffeeMachine2", drink_at(0, 2), 40021, (), emoji("2615")),
        station("ServingDrinkMachine", "MilkMachine", drink_at(1, 3), 40022, (), emoji("1f95b")),
    ]
    return table(4, nodes)


# Each restaurant's look (content/Art/Kitchen/<theme>/, drawn by scripts/make_kitchen_art.py).
THEMES = {5: "Grill", 1: "Diner", 2: "NoodleBar", 3: "JuiceBar", 4: "Bakery"}


def backdrop(theme):
    """The room behind the stations: wall and window above the counter, the worktop below.
    It is the table's first child, so everything else draws over it; it covers the 9:16 frame,
    and on a taller or wider screen each part runs on, mirrored, to the screen's edges."""
    art = "Art/Kitchen/" + theme + "/"
    top = -TABLE_SIZE[1] / 2 - TABLE_Y  # the frame's top edge, from the table's centre
    parts = [("Wall", 0, 600, ["up"]), ("Counter", 600, 60, []),
             ("Worktop", 660, 620, ["left", "right", "down"])]
    # On a wider screen the wall and the counter run on at the sides in front of the customers,
    # mirrored, so the ones waiting by the doors stay out of sight and walk in from behind them.
    sides = [{"name": name + side, "position": [x, top + y + h / 2], "size": [TABLE_SIZE[0], h],
              "scale": [-1, 1], "layer": "Scene", "widgets": [{"type": "Image", "picture": art + name.lower()}]}
             for name, y, h, _ in parts[:2]
             for side, x in (("Left", -TABLE_SIZE[0]), ("Right", TABLE_SIZE[0]))]
    # On a taller screen the wall goes on above its picture rail (150 px under the frame's top)
    # as the same wall: a picture that grows up from the rail with the screen, cut rather than
    # stretched, so at 9:16 it has no height and shows nothing.
    above = {"name": "WallAbove", "position": [0, top + 150], "size": [TABLE_SIZE[0], 0], "pivot": [0.5, 1],
             "stretch": [0, 1], "widgets": [{"type": "Image", "picture": art + "wall_above", "crop": True}]}
    room = [{"name": name, "position": [0, top + y + h / 2], "size": [TABLE_SIZE[0], h],
             "widgets": [dict({"type": "Image", "picture": art + name.lower()}, **({"extend": ext} if ext else {}))]}
            for name, y, h, ext in parts]
    return {
        "name": "Backdrop",
        "size": [0, 0],
        "children": room[:1] + [above] + room[1:] + sides,
    }


def table(mapid, nodes):
    names = [n["name"] for n in nodes]
    if len(set(names)) != len(names):
        sys.exit(f"gen-tables: table {mapid} has a station name twice")
    check_layout(mapid, nodes)
    return {
        "name": f"KitchenTable{mapid}",
        "size": TABLE_SIZE,
        "behaviour": {
            "type": "KitchenTable",
            "values": {"island": 1, "map": mapid, "placements": names},
        },
        "children": [backdrop(THEMES[mapid])] + nodes,
    }


def check_layout(mapid, nodes):
    half_w, half_h = TABLE_SIZE[0] / 2, TABLE_SIZE[1] / 2
    for i, a in enumerate(nodes):
        (x, y), (w, h) = a["position"], a["size"]
        if abs(x) + w / 2 > half_w or abs(y) + h / 2 > half_h:
            sys.exit(f"gen-tables: table {mapid}: {a['name']} sticks out of the table")
        for b in nodes[i + 1 :]:
            (bx, by) = b["position"]
            if abs(bx - x) < w and abs(by - y) < h:
                sys.exit(f"gen-tables: table {mapid}: {a['name']} overlaps {b['name']}")


def main():
    for mapid, build in ((5, table5), (1, table1), (2, table2), (3, table3), (4, table4)):
        path = os.path.join(TABLES, f"{mapid}.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(build(), f, indent=1)
            f.write("\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
