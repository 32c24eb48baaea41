#!/usr/bin/env python3
"""Writes the shipped content records of every restaurant and the shared records.

Every number that decides how hard a level is lives in the tables near the top of this file,
so the difficulty can be retuned by changing them and running the script again:

    scripts/gen-content.py            # write content/Games/Configs/**
    scripts/gen-content.py --check    # only report the load table, write nothing

The script also estimates, for every level, how busy a good player is (taps at four a second,
grill and tray time against the time the customers give) and refuses to write a level whose
estimated load is above MAX_LOAD, or one that the greedy player of content_sim.py cannot win with
the kitchen at upgrade level 0. Python standard library only.
"""

import argparse
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import content_island2  # noqa: E402
import content_sim  # noqa: E402
import content_texts  # noqa: E402

CONFIGS = os.path.join(ROOT, "content", "Games", "Configs")
EMOJI_DIR = os.path.join(ROOT, "third_party", "node_modules", "@twemoji", "svg")

LEVELS_PER_MAP = 20
TAPS_PER_SECOND = 4.0
SEATS = 4  # customer seats of every kitchen table
MAX_LOAD = 0.7  # share of the customers' time a good player may need at most
SEED = 20261222


def emoji(code):
    return "Art/Emoji/" + code


# ----------------------------------------------------------------------------------------------
# Restaurants. A food is (id, name, type, emoji, prices per upgrade level or None, first level).
# "first level" is the level number that first uses the food (state 1); None for stages that
# come out of a cooker. Orderable foods carry "taps" (player taps to make and serve one) and
# "grill" / "fryer" (cooker runs it needs).
# ----------------------------------------------------------------------------------------------

MAP5 = {
    "mapid": 5,
    "name": "Steakhouse",
    "foods": [
        # id, name, type, emoji, prices, first level
        (501, "RawSteak", "raw", "1f969", [5, 6, 7, 9, 11], 1),
        (502, "Steak", "cooked", "1f356", None, 1),
        (503, "BurntSteak", "burnt", "1f525", None, 1),
        (504, "Cola", "drink", "1f964", [3, 4, 5, 6], 1),
        (505, "Salad", "ingredient", "1f96c", [2, 3, 4, 5], 2),
        (506, "SteakSalad", "dish", "1f957", None, 2),
        (507, "PepperSauce", "ingredient", "1f336", [3, 4, 5, 6], 4),
        (508, "PepperSteak", "dish", "1f35b", None, 4),
        (509, "SteakDeluxe", "dish", "1f371", None, 5),
        (510, "Lemonade", "drink", "1f379", [4, 5, 6, 7], 6),
        (511, "Mushrooms", "ingredient", "1f344", [3, 4, 5, 6], 10),
        (512, "IceCream", "dessert", "1f368", [4, 5, 6, 8], 8),
        (513, "ChocolateSyrup", "ingredient", "1f36b", [2, 3, 4, 5], 12),
        (514, "ChocolateSundae", "dish", "1f366", None, 12),
        (515, "MushroomSteak", "dish", "1f958", None, 10),
        (516, "ChefsPlatter", "dish", "1f37d", None, 14),
    ],
    # Orderable foods: id -> taps, cooker runs, level from which customers order it, weight.
    "menu": {
        502: dict(taps=3, grill=1, weight=3),
        504: dict(taps=1, weight=2),
        506: dict(taps=4, grill=1, weight=3),
        508: dict(taps=4, grill=1, weight=3),
        509: dict(taps=5, grill=1, weight=2),
        510: dict(taps=1, weight=2),
        512: dict(taps=2, weight=2),
        514: dict(taps=3, weight=2),
        515: dict(taps=4, grill=1, weight=3),
        516: dict(taps=6, grill=1, weight=2),
    },
    # Recipes: id, output, ingredients, priorities. Cooking and brewing phases come first;
    # two-part dishes before the larger ones that hold them (the first accepting recipe wins).
    "formulas": [
        (1, 502, [501], [1]),
        (2, 503, [502], [1]),
        (3, 504, [504], [1]),
        (4, 510, [510], [1]),
        (10, 506, [502, 505], [2, 1]),
        (11, 508, [502, 507], [2, 1]),
        (12, 515, [502, 511], [2, 1]),
        (13, 514, [512, 513], [2, 1]),
        (20, 509, [502, 505, 507], [2, 1, 1]),
        (21, 516, [502, 505, 507, 511], [2, 1, 1, 1]),
    ],
    "dishes": {506: [502, 505], 508: [502, 507], 509: [502, 505, 507], 514: [512, 513],
               515: [502, 511], 516: [502, 505, 507, 511]},
    # Food lines: line id, foods, cash per level (level 0 is free).
    "foodLines": [
        (101, [501, 502, 503], [0, 120, 320, 700, 1400]),
        (102, [504], [0, 90, 240, 520]),
        (103, [505], [0, 100, 260, 560]),
        (104, [507], [0, 130, 330, 700]),
        (105, [510], [0, 150, 380, 800]),
        (106, [512], [0, 160, 400, 850]),
        (107, [511], [0, 180, 450, 950]),
        (108, [513], [0, 170, 420, 900]),
    ],
    # Area lines: line id, name, areas with the upgrade level that opens each, cash per level,
    # the level number at which the line becomes available, machine template, emoji.
    "areaLines": [
        (201, "Grill", [(50009, 0), (50010, 0), (50011, 1)], [0, 250, 600, 1300], 1,
         "Kitchen/Machines/Grill", "1f525"),
        (202, "Counter", [(50030, 0), (50031, 0), (50032, 1), (50033, 2)], [0, 200, 550], 1,
         None, "1f37d"),
        (203, "ColaMachine", [(50020, 0), (50001, 0), (50002, 1), (50003, 2)], [0, 180, 480], 1,
         "Kitchen/Machines/ColaMachine", "1f964"),
        (204, "LemonadeMachine", [(50021, 0), (50004, 0), (50005, 1)], [0, 300], 6,
         "Kitchen/Machines/LemonadeMachine", "1f379"),
    ],
    # Cookers: area, supplied food, phase-1 recipe, phase-1 seconds per level, phase-2 recipe,
    # phase-2 seconds per level, auto gather, sounds (work, end, burnt).
    "cookers": [
        (50009, 501, 1, [6, 5, 4, 3], 2, [7, 8, 9, 10], 0, ("snd_Cooking", "snd_CookDone", "snd_Burning")),
        (50010, 501, 1, [6, 5, 4, 3], 2, [7, 8, 9, 10], 0, ("snd_Cooking", "snd_CookDone", "snd_Burning")),
        (50011, 501, 1, [6, 5, 4, 3], 2, [7, 8, 9, 10], 0, ("snd_Cooking", "snd_CookDone", "snd_Burning")),
        (50020, 504, 3, [4, 3, 2], -1, [], 1, ("snd_Cooking", "snd_CookDone", "")),
        (50021, 510, 4, [5, 4], -1, [], 1, ("snd_Cooking", "snd_CookDone", "")),
    ],
    # Dish stations: area, the food it supplies, holds or adds.
    "dishAreas": [
        (50008, 501),  # raw steak bin, onto the grills
        (50012, 512),  # ice cream, onto the trays
        (50015, 505),  # salad bin
        (50016, 507),  # pepper sauce bin
        (50017, 511),  # mushroom bin
        (50018, 513),  # chocolate syrup bin
        (50001, 504), (50002, 504), (50003, 504),  # cola spots
        (50004, 510), (50005, 510),  # lemonade spots
    ],
    "trays": [(50030, [502, 512]), (50031, [502, 512]), (50032, [502, 512]), (50033, [502, 512])],
    "cookSeconds": 6,  # grill time at upgrade level 0
    "trayHoldSeconds": 3,  # a steak reaches the tray cooked and leaves it soon after
    "grillsAtZero": 2,
    "traysAtZero": 2,
    "dishBases": [502, 512],
    # The grill keeps the raw steak's item and only renames it, so the raw steak already carries
    # the steak's dish piece: the toppings go onto it on the tray.
    "rawTemplates": {501: 502},
    # The kitchen at upgrade level 0, for the play-through of content_sim.py.
    "sim": {
        "cookers": {"grill": dict(count=2, cook=6, burn=7, product=502, onto="tray")},
        "trays": 2,
        "drinks": {504: dict(spots=1, brew=4), 510: dict(spots=1, brew=5)},
        "parts": {505: dict(base=502, src="bin"), 507: dict(base=502, src="bin"),
                  511: dict(base=502, src="bin"), 513: dict(base=512, src="bin")},
        "bases": {502: "grill", 512: "supply"},
    },
}

MAP1 = {
    "mapid": 1,
    "name": "BurgerBar",
    "tier": 1,
    "foods": [
        (101, "RawPatty", "raw", "1f969", [6, 7, 9, 11, 13], 1),
        (102, "Patty", "cooked", "1f356", None, 1),
        (103, "BurntPatty", "burnt", "1f525", None, 1),
        (104, "Bun", "base", "1f35e", [3, 4, 5, 6], 1),
        (105, "Hamburger", "dish", "1f354", None, 1),
        (106, "Cheese", "ingredient", "1f9c0", [3, 4, 5, 6], 2),
        (107, "CheeseSandwich", "dish", "1f96a", None, 2),
        (108, "Soda", "drink", "1f964", [4, 5, 6, 7], 1),
        (109, "Potato", "raw", "1f954", [4, 5, 6, 8], 4),
        (110, "Fries", "cooked", "1f35f", None, 4),
        (111, "BurntFries", "burnt", "1f525", None, 4),
        (112, "FriesCone", "base", "1f963", [1, 2, 2, 3], 4),
        (113, "FriesPortion", "dish", "1f35f", None, 4),
        (114, "Lettuce", "ingredient", "1f96c", [2, 3, 4, 5], 7),
        (115, "GardenWrap", "dish", "1f959", None, 7),
        (116, "DeluxeBurrito", "dish", "1f32f", None, 10),
        (117, "Milkshake", "drink", "1f95b", [5, 6, 7, 9], 9),
    ],
    "menu": {
        105: dict(taps=4, grill=1, weight=3),
        107: dict(taps=5, grill=1, weight=3),
        108: dict(taps=1, weight=2),
        113: dict(taps=4, fryer=1, weight=3),
        115: dict(taps=5, grill=1, weight=3),
        116: dict(taps=6, grill=1, weight=2),
        117: dict(taps=1, weight=2),
    },
    "formulas": [
        (1, 102, [101], [1]),
        (2, 103, [102], [1]),
        (3, 110, [109], [1]),
        (4, 111, [110], [1]),
        (5, 108, [108], [1]),
        (6, 117, [117], [1]),
        (10, 105, [104, 102], [3, 2]),
        (11, 113, [112, 110], [2, 1]),
        (20, 107, [104, 102, 106], [3, 2, 1]),
        (21, 115, [104, 102, 114], [3, 2, 1]),
        (30, 116, [104, 102, 106, 114], [3, 2, 1, 1]),
    ],
    "dishes": {105: [104, 102], 107: [104, 102, 106], 113: [112, 110], 115: [104, 102, 114],
               116: [104, 102, 106, 114]},
    "foodLines": [
        (101, [101, 102, 103], [0, 200, 500, 1100, 2200]),
        (102, [104], [0, 150, 380, 800]),
        (103, [106], [0, 170, 420, 900]),
        (104, [108], [0, 140, 360, 760]),
        (105, [109, 110, 111], [0, 220, 540, 1150]),
        (106, [112], [0, 120, 300, 640]),
        (107, [114], [0, 180, 450, 950]),
        (108, [117], [0, 260, 620, 1300]),
    ],
    "areaLines": [
        (201, "Grill", [(10009, 0), (10010, 0), (10011, 1)], [0, 400, 950, 2000], 1,
         "Kitchen/Machines/Grill", "1f525"),
        (202, "Counter", [(10030, 0), (10031, 0), (10032, 1), (10033, 2)], [0, 350, 850], 1,
         None, "1f37d"),
        (203, "SodaMachine", [(10020, 0), (10001, 0), (10002, 1), (10003, 2)], [0, 300, 750], 1,
         "Kitchen/Machines/SodaMachine", "1f964"),
        (204, "Fryer", [(10040, 0), (10041, 0)], [0, 450, 1000], 4,
         "Kitchen/Machines/Fryer", "1f35f"),
        (205, "MilkshakeMachine", [(10021, 0), (10004, 0), (10005, 1)], [0, 500], 9,
         "Kitchen/Machines/MilkshakeMachine", "1f95b"),
    ],
    "cookers": [
        (10009, 101, 1, [6, 5, 4, 3], 2, [7, 8, 9, 10], 0, ("snd_Cooking", "snd_CookDone", "snd_Burning")),
        (10010, 101, 1, [6, 5, 4, 3], 2, [7, 8, 9, 10], 0, ("snd_Cooking", "snd_CookDone", "snd_Burning")),
        (10011, 101, 1, [6, 5, 4, 3], 2, [7, 8, 9, 10], 0, ("snd_Cooking", "snd_CookDone", "snd_Burning")),
        (10040, 109, 3, [7, 6, 5], 4, [7, 8, 9], 0, ("snd_Cooking", "snd_CookDone", "snd_Burning")),
        (10041, 109, 3, [7, 6, 5], 4, [7, 8, 9], 0, ("snd_Cooking", "snd_CookDone", "snd_Burning")),
        (10020, 108, 5, [4, 3, 2], -1, [], 1, ("snd_Cooking", "snd_CookDone", "")),
        (10021, 117, 6, [5, 4], -1, [], 1, ("snd_Cooking", "snd_CookDone", "")),
    ],
    "dishAreas": [
        (10008, 101),  # raw patties, onto the grills
        (10012, 104),  # buns, onto the trays
        (10013, 112),  # fries cones, onto the trays
        (10014, 109),  # potatoes, onto the fryers
        (10015, 106),  # cheese bin
        (10016, 114),  # lettuce bin
        (10001, 108), (10002, 108), (10003, 108),  # soda spots
        (10004, 117), (10005, 117),  # milkshake spots
    ],
    "trays": [(10030, [104, 112]), (10031, [104, 112]), (10032, [104, 112]), (10033, [104, 112])],
    "cookSeconds": 6,
    "trayHoldSeconds": 5,  # a good player puts the bun out just before its patty is done
    "fryerSeconds": 7,
    "grillsAtZero": 2,
    "fryersAtZero": 2,
    "traysAtZero": 2,
    "dishBases": [104, 112],
    "sim": {
        "cookers": {"grill": dict(count=2, cook=6, burn=7, product=102, onto="dish"),
                    "fryer": dict(count=2, cook=7, burn=7, product=110, onto="dish")},
        "trays": 2,
        "drinks": {108: dict(spots=1, brew=4), 117: dict(spots=1, brew=5)},
        "parts": {102: dict(base=104, src="grill"), 106: dict(base=104, src="bin", after=[102]),
                  114: dict(base=104, src="bin", after=[102]), 110: dict(base=112, src="fryer")},
        "bases": {104: "supply", 112: "supply"},
    },
}

# Every shipped restaurant in the order a player meets them, with its island.
ISLANDS = [(1, [MAP5, MAP1]), (2, content_island2.RESTAURANTS)]
RESTAURANTS = [m for _, maps in ISLANDS for m in maps]

# ----------------------------------------------------------------------------------------------
# Level tuning. n is the level number 1..20, s the state 1..3.
# ----------------------------------------------------------------------------------------------

# Levels that are timed in every state, and the extra ones timed only in state 3.
TIMED_ALL = {5, 10, 15, 20}
TIMED_STATE3 = {7, 13, 17}
TIMED_EXTRA_GAP = 1.0
PASS_CYCLE = ["COIN", "SERVE", "COIN", "GOOD_SERVE"]


def tier(mapid):
    """How much busier a restaurant is than the first: later restaurants ask a little more."""
    return next((m.get("tier", 0) for m in RESTAURANTS if m["mapid"] == mapid), 0)


def customer_count(n, s, mapid):
    base = 5 + n * 0.45 + tier(mapid)
    return int(round(base + 2 * (s - 1)))


def gap_seconds(n, s, mapid):
    g = 8.5 - 0.08 * n - 0.7 * (s - 1) - 0.3 * tier(mapid)
    return max(5.0, g)


def patience(n, s, mapid):
    p = 55 - 0.8 * n - 6 * (s - 1) - 2 * tier(mapid)
    return int(max(30, round(p)))


def two_food_chance(n, s):
    return min(0.6, 0.15 + 0.02 * n + 0.1 * (s - 1))


def target_share(n, s):
    """Share of the best possible result the player has to reach."""
    return min(0.85, 0.5 + 0.01 * n + 0.08 * (s - 1))


def timeout_seconds(n, s):
    return 75 + 2 * n + 10 * (s - 1)


def is_timed(n, s):
    return n in TIMED_ALL or (s == 3 and n in TIMED_STATE3)


def pass_type(n, s):
    if n <= 3 and s == 1:
        return "COIN" if n != 2 else "SERVE"
    kind = PASS_CYCLE[(n + s - 2) % len(PASS_CYCLE)]
    if kind == "GOOD_SERVE" and n < 4:
        return "COIN"
    return kind


def fail_type(n, s):
    if n <= 3 and s <= 2:
        return "NONE"
    if s == 1:
        return "NO_BURN" if n in (9, 14, 19) else "NONE"
    if s == 2:
        if n % 3 == 0:
            return "NO_BURN"
        if n % 3 == 1:
            return "NO_TRASH"
        return "NONE"
    if n % 2 == 0:
        return "NO_LEAVE"
    if n % 3 == 0:
        return "NO_BURN"
    return "NO_TRASH" if n % 5 == 1 else "NONE"


def unlock_fragment(n, s):
    if s == 1:
        return 1
    if s == 2 and n % 2 == 1:
        return 1
    return 0


def bonus_diamond(n, s):
    if s == 3:
        return 1 + n // 7
    if n % 5 == 0:
        return 1
    return 0


# Fixed openings: the two tutorial levels of the first restaurant (first customer orders what
# the tutorial walks through).
FIXED_TIMELINES = {
    5011: [(1, [502, 504]), (6, [502]), (6, [504, 502])],
    5021: [(1, [506]), (6, [502, 504]), (6, [506]), (6, [506, 504])],
}


# ----------------------------------------------------------------------------------------------

def level_id(mapid, n, s):
    return int("%d%02d%d" % (mapid, n, s))


def food_by_id(m, fid):
    for f in m["foods"]:
        if f[0] == fid:
            return f
    raise KeyError(fid)


def first_level(m, fid):
    return food_by_id(m, fid)[5]


def menu_at(m, n):
    out = []
    for fid, info in m["menu"].items():
        lv = first_level(m, fid)
        if lv <= n:
            w = info["weight"] * (2 if lv == n else 1)  # a new food shows up more in its level
            out.append((fid, w))
    return out


def base_price(m, fid):
    """Price of one food at upgrade level 0, following the game's price rule."""
    f = food_by_id(m, fid)
    if f[4] is not None:
        return f[4][0]
    if fid in m["dishes"]:
        return sum(base_price(m, g) for g in m["dishes"][fid])
    for rid, out, ings, _ in m["formulas"]:
        if out == fid:
            return base_price(m, ings[0])
    return 0


def make_timeline(m, n, s, rng):
    lid = level_id(m["mapid"], n, s)
    if lid in FIXED_TIMELINES:
        return [dict(time=float(t), foods=list(fs)) for t, fs in FIXED_TIMELINES[lid]]
    menu = menu_at(m, n)
    ids = [fid for fid, _ in menu]
    weights = [w for _, w in menu]
    newest = [fid for fid in ids if first_level(m, fid) == n]
    count = customer_count(n, s, m["mapid"])
    gap = gap_seconds(n, s, m["mapid"])
    if is_timed(n, s):
        # Enough customers to last the time; the game draws more from the list if it runs out.
        # The clock is the pressure here, so the customers come a little slower.
        gap += TIMED_EXTRA_GAP
        count = int(timeout_seconds(n, s) / gap) + 1
    out = []
    for i in range(count):
        k = 2 if rng.random() < two_food_chance(n, s) else 1
        foods = []
        if i == 0 and newest:
            foods.append(newest[0])  # the new food is the first thing asked for
        while len(foods) < k:
            fid = rng.choices(ids, weights)[0]
            if fid not in foods:
                foods.append(fid)
        t = 1.0 if i == 0 else round(max(2.0, gap + rng.uniform(-1.5, 1.5)), 1)
        out.append(dict(time=t, foods=foods))
    return out


def estimate(m, n, s, customers, timeout, pat):
    """Returns (load, best coins, foods, customers counted) for a fair player."""
    if timeout > 0:
        # Customers that arrive early enough to be served before the time runs out.
        t, counted = 0.0, []
        for c in customers:
            t += c["time"]
            if t > timeout - 12:
                break
            counted.append(c)
        span = timeout
    else:
        counted = customers
        span = sum(c["time"] for c in customers) + pat * 0.5
    taps = grill = fryer = foods = coins = 0
    for c in counted:
        for fid in c["foods"]:
            info = m["menu"][fid]
            taps += info["taps"]
            grill += info.get("grill", 0)
            fryer += info.get("fryer", 0)
            foods += 1
            coins += 1 + base_price(m, fid)
    tap_load = taps / TAPS_PER_SECOND / span
    grill_load = grill * (m["cookSeconds"] + 1) / m["grillsAtZero"] / span
    fryer_load = fryer * (m.get("fryerSeconds", 0) + 1) / max(1, m.get("fryersAtZero", 1)) / span
    # A dish waits on a tray from its base until it is served.
    on_trays = set(m["dishes"]) | set(m["dishBases"]) | set(m.get("trayFoods", []))
    tray_uses = sum(1 for c in counted for fid in c["foods"] if fid in on_trays)
    tray_load = tray_uses * m["trayHoldSeconds"] / m["traysAtZero"] / span
    loads = dict(taps=tap_load + 0.15, grill=grill_load, fryer=fryer_load, trays=tray_load)
    return loads, coins, foods, len(counted)


def sim_spec(m):
    spec = dict(m["sim"])
    dishes = {}
    for fid in m["menu"]:
        if fid in spec["drinks"] or fid in spec.get("batches", {}):
            continue
        if fid in m["dishes"]:
            parts = m["dishes"][fid]
            dishes[fid] = (parts[0], list(parts[1:]))
        else:
            dishes[fid] = (fid, [])
    spec["dishes"] = dishes
    spec["price"] = {fid: base_price(m, fid) for fid in m["menu"]}
    return spec


KEEP_GOING = []  # set by --keep-going: problems are collected here instead of stopping


def refuse(problem):
    if not KEEP_GOING:
        sys.exit(problem)
    KEEP_GOING.append(problem)


def build_levels(m, report):
    rng = random.Random(SEED + m["mapid"])
    levels, timelines = [], []
    for n in range(1, LEVELS_PER_MAP + 1):
        for s in (1, 2, 3):
            lid = level_id(m["mapid"], n, s)
            customers = make_timeline(m, n, s, rng)
            timed = is_timed(n, s) and lid not in FIXED_TIMELINES
            timeout = float(timeout_seconds(n, s)) if timed else 0.0
            pat = patience(n, s, m["mapid"])
            loads, coins, foods, counted = estimate(m, n, s, customers, timeout, pat)
            load = max(loads.values())
            if load > MAX_LOAD:
                refuse("level %d is too busy for a fair player: %s" % (
                    lid, ", ".join("%s %.2f" % kv for kv in loads.items())))
            share = target_share(n, s)
            kind = pass_type(n, s)
            if kind == "COIN":
                target = int(coins * share)
            elif kind == "SERVE":
                target = int(foods * share)
            else:
                target = int(counted * (share - 0.2))
            target = max(1, target)
            fail = fail_type(n, s)
            fail = m.get("failSwap", {}).get(fail, fail)
            counters, failed = content_sim.play(sim_spec(m), lid, customers, pat, timeout, fail,
                                                no_burn=lid in FIXED_TIMELINES)
            reached = counters[kind]
            if failed or reached < target:
                refuse("the play-through of level %d %s (%d of %d)" % (
                    lid, "broke its rule" if failed else "missed its target", reached, target))
            levels.append({
                "levelId": lid, "mapId": m["mapid"], "unlockFragment": unlock_fragment(n, s),
                "shuffleTimeline": 0, "overlappedDefaultPatience": pat, "levelFailType": fail,
                "levelPassType": kind, "levelPassValue": target, "foodWeightFix": "",
                "timeout": timeout, "customerCount": len(customers),
                "maxDensity": round(1.0 / gap_seconds(n, s, m["mapid"]), 3),
                "maxSpawn": gap_seconds(n, s, m["mapid"]) + 1.5,
                "minSpawn": max(2.0, gap_seconds(n, s, m["mapid"]) - 1.5),
                "newFoodId": next((fid for fid in m["menu"] if first_level(m, fid) == n), 0),
                "bonusDiamond": bonus_diamond(n, s),
            })
            timelines.append({"levelId": lid, "customers": customers})
            report.append((lid, kind, target, fail, timeout, len(customers), pat, load, reached, failed))
    return levels, timelines


def food_records(m):
    lines_of = {}
    for line_id, fids, cash in m["foodLines"]:
        for fid in fids:
            lines_of[fid] = len(cash)
    base_template = set(m["dishBases"])
    out = []
    for fid, name, kind, code, prices, first in m["foods"]:
        levels = lines_of.get(fid, 1)
        rec = {"id": fid, "name": name, "type": kind}
        if first is not None:
            rec["level"] = [level_id(m["mapid"], first, 1), 1]
        rec["servable"] = 1 if (fid in m["menu"] or fid in base_template) else 0
        if fid in m["dishes"]:
            rec["formulaId"] = next(r[0] for r in m["formulas"] if r[1] == fid)
            rec["ingredients"] = list(m["dishes"][fid])
        rec["sprFoods"] = [emoji(code)] * levels
        order_codes = m.get("orderPictures", {}).get(fid)
        rec["sprOrderFoods"] = [emoji(c) for c in order_codes[:levels]] if order_codes else [emoji(code)] * levels
        if prices is not None:
            rec["price"] = prices[:max(levels, 1)]
        template_of = m.get("rawTemplates", {}).get(fid, fid)
        template_name = food_by_id(m, template_of)[1]
        rec["foodTemplate"] = m.get("templates", {}).get(template_of) or (
            ("Kitchen/Foods/Dish_" + template_name) if template_of in base_template else "Kitchen/Foods/FoodItem")
        rec["orderTemplate"] = "Kitchen/Foods/OrderItem"
        out.append(rec)
    return out


def upgrade_records(m):
    out = []
    for line_id, fids, cash in m["foodLines"]:
        code = food_by_id(m, fids[0])[3]
        for lv, price in enumerate(cash):
            out.append({
                "id": line_id, "level": lv, "name": line_id, "type": 0,
                "sprItem": emoji(code), "sprIcon": emoji(code), "foodIds": list(fids),
                "cash": price, "diamond": 0 if price else 0,
                "recommendLevel": lv, "recommendPriority": 1, "showPriority": line_id,
            })
    for line_id, name, areas, cash, first, template, code in m["areaLines"]:
        for lv, price in enumerate(cash):
            rec = {
                "id": line_id, "level": lv, "name": line_id, "type": 1,
                "sprItem": emoji(code), "sprIcon": emoji(code),
                "areaIds": [a for a, _ in areas], "cash": price, "diamond": 0,
                "recommendLevel": lv, "recommendPriority": 2, "showPriority": line_id,
            }
            # A machine prefab replaces the station's icon once one is drawn for this level.
            shipped = template and os.path.isfile(
                os.path.join(ROOT, "content", "%s_%d.json" % (template, lv)))
            if shipped:
                rec["placementTemplate"] = "%s_%d" % (template, lv)
            if lv == 0:
                rec["unlockLevelId"] = level_id(m["mapid"], first, 1)
            out.append(rec)
    return out


def map_record(m, report):
    levels, timelines = build_levels(m, report)
    regions = []
    for _, _, areas, _, _, _, _ in m["areaLines"]:
        for area, opens in areas:
            regions.append({"id": area, "level": [opens], "levelRange": 1})
    formulas = [{"id": r, "output": o, "ingredients": list(i), "priority": list(p),
                 "priceWeights": [1] * len(i), "autoApply": 0} for r, o, i, p in m["formulas"]]
    cookareas = []
    for k, (area, supply, f1, t1, f2, t2, gather, (work, end, burnt)) in enumerate(m["cookers"], 1):
        cookareas.append({
            "id": k, "areaId": area, "supplyMaterial": supply, "autoStart": 1 if gather else 0,
            "autoGatherCount": gather, "phaseTime1": t1, "phaseFormulaId1": f1, "phaseTime2": t2,
            "phaseFormulaId2": f2, "progressBarStyle": 0, "audioBegin": "", "audioWork": work,
            "audioEnd": end, "audioBurnt": burnt, "effectInstantCook": "", "actionInstantCook": 0,
        })
    dishareas = [{"id": k, "areaId": a, "supplyMaterial": sm, "limit": 1, "originalCount": 1,
                  "status": ""} for k, (a, sm) in enumerate(m["dishAreas"], 1)]
    trayareas = [{"id": k, "areaId": a, "supplyMaterials": list(sm)}
                 for k, (a, sm) in enumerate(m["trays"], 1)]
    return {
        "mapid": m["mapid"],
        "levels": {"levels": levels},
        "timelines": {"timelines": timelines},
        "upgrades": {"upgrades": upgrade_records(m)},
        "regions": {"regionunlocks": regions},
        "formulas": {"formulas": formulas},
        "foods": {"foods": food_records(m)},
        "cookareas": {"cookareaconfigs": cookareas},
        "dishareas": {"dishareaconfigs": dishareas},
        "trayareas": {"trayareaconfigs": trayareas},
    }


# ----------------------------------------------------------------------------------------------
# Shared records.
# ----------------------------------------------------------------------------------------------

# Booster pictures: emoji for the booster, the lock for its locked state.
BOOSTERS = [
    # type, key stem, emoji, level id that unlocks it (0: from the start)
    ("MORE_CUSTOMERS", "more_customers", "1f465", 5071),
    ("MORE_TIME", "more_time", "23f1", 5041),
    ("SUPER_COOKER", "super_cooker", "1f9ef", 5091),
    ("DOUBLE_PROFIT", "double_profit", "1f4b0", 5061),
    ("INSTANT_COOK", "instant_cook", "1f680", 5031),
    ("HELPING_HAND", "helping_hand", "1f91d", 0),
    ("PUDDING", "pudding", "1f36e", 5121),
    ("BONUS_CAKE", "bonus_cake", "1f370", 5151),
    ("MORE_CUSTOMERS_2", "more_customers_2", "1f46a", 0),
    ("MORE_TIME_2", "more_time_2", "231b", 0),
    ("SECOND_CHANCE", "second_chance", "1f504", 0),
]
LOCK = emoji("1f512")

REWARD_SPRITES = [("FLASH", "26a1"), ("COIN", "1fa99"), ("DIAMOND", "1f48e"), ("KEY", "1f511"),
                  ("KEY_RECEIVED", "1f511")] + [(t, c) for t, _, c, _ in BOOSTERS]


def booster_configs():
    return [{"type": t, "name": "UI_booster_" + k, "description": "UI_booster_" + k + "_desc",
             "spr": emoji(c), "sprLock": LOCK, "unlockLevel": lv} for t, k, c, lv in BOOSTERS]


def schedule(map_, lv, state):
    return {"island": 1, "map": map_, "level": lv, "levelLegion": lv, "state": state}


def asset_configs():
    return {
        "kitchens": {
            "gametypeConfig": [
                {"type": "CUSTOMER", "sprIcon": emoji("1f9d1"), "keyLanguage": "UI_type_customer"},
                {"type": "TIMER", "sprIcon": emoji("23f1"), "keyLanguage": "UI_type_timer"},
            ],
            "levelPassConfig": [
                {"type": "COIN", "sprIcon": emoji("1fa99"), "keyLanguage": "UI_pass_coin"},
                {"type": "SERVE", "sprIcon": emoji("1f37d"), "keyLanguage": "UI_pass_serve"},
                {"type": "GOOD_SERVE", "sprIcon": emoji("1f60d"), "keyLanguage": "UI_pass_good_serve"},
            ],
            "LevelFailConfig": [
                {"type": "NO_TRASH", "sprIcon": emoji("1f5d1"), "keyLanguage": "UI_fail_no_trash"},
                {"type": "NO_BURN", "sprIcon": emoji("1f525"), "keyLanguage": "UI_fail_no_burn"},
                {"type": "NO_LEAVE", "sprIcon": emoji("1f6b6"), "keyLanguage": "UI_fail_no_leave"},
            ],
        },
        "boosters": booster_configs(),
        "rewardSpriteConfigs": [{"type": t, "sprite": emoji(c)} for t, c in REWARD_SPRITES],
        "shaderAnimation": "Art/UI/smoke",
    }


# Rounds of each restaurant as (first, last) level numbers. Map 5 opens with a two-level round so
# that the door of the first round stands at level 3.
ROUNDS = {5: [(1, 2), (3, 6), (7, 11), (12, 16), (17, 20)]}
DEFAULT_ROUNDS = [(1, 5), (6, 10), (11, 15), (16, 20)]

# The gifts for opening each restaurant (shown by the new-restaurant dialog): coins, diamonds and
# one more reward; free-energy time (FLASH) in seconds.
MAP_REWARDS = {
    5: (500, 10, ("FLASH", 1800), 5000),
    1: (800, 15, ("INSTANT_COOK", 2), 8000),
    2: (1000, 20, ("FLASH", 3600), 10000),
    3: (1200, 25, ("SUPER_COOKER", 2), 12000),
    4: (1500, 30, ("DOUBLE_PROFIT", 2), 15000),
}
MAP_WIDTH = 1440


def rounds_and_maps():
    rounds, mapconfig, rewards = [], [], []
    total, rid = 0, 0
    for island, maps in ISLANDS:
        x = 0
        for m in maps:
            mapid = m["mapid"]
            begin = total + 1
            for first, last in ROUNDS.get(mapid, DEFAULT_ROUNDS):
                count = last - first + 1
                total += count
                keys = count if rid < 2 else count + 1  # from the third round on, one replay is needed
                rounds.append({
                    "id": rid, "levelRegion": "[%d, %d]" % (level_id(mapid, first, 1), level_id(mapid, last, 1)),
                    "unlockFragmentCount": keys, "mapId": mapid, "islandId": island, "totalLevelCount": total,
                })
                rid += 1
            mapconfig.append({"id": mapid, "islandId": island, "levelCount": LEVELS_PER_MAP, "levelBegin": begin,
                              "levelEnd": total, "width": MAP_WIDTH, "posX": x, "textureName": "Art/UI/panel"})
            x += MAP_WIDTH
            coins, diamonds, (extra, value), coin_max = MAP_REWARDS[mapid]
            rewards.append({
                "mapId": mapid, "islandId": island,
                "reward": "coins,diamonds," + ("energy" if extra == "FLASH" else "boosters"),
                "rewards": [{"type": "COIN", "value": coins}, {"type": "DIAMOND", "value": diamonds},
                            {"type": extra, "value": value}], "coinMax": coin_max})
    return rounds, mapconfig, rewards


def globals_configs():
    rounds, mapconfig, rewards = rounds_and_maps()
    unlocks = [(t, lv) for t, _, _, lv in BOOSTERS if lv]
    unlocks.sort(key=lambda x: x[1])
    return {
        "boosterUnlocks": {"boosters": [
            {"booster": t, "level": schedule(lv // 1000, (lv // 10) % 100, lv % 10)} for t, lv in unlocks]},
        "globals": {
            "priceDiamondToCoin": 50, "puddingDuration": 10, "dailyBonusOpenLevel": 5121,
            "likeUsOpenLevel": 5071, "shareOpenLevel": 1061, "achievementUnlockLevel": 5051,
            "taskUnlockLevel": 1091, "rateUsOpenLevel": 5061, "facebookLoginOpenLevel": 5091,
            "fragmentGuideLevel": 5111, "failGuideLevel": 1071, "bindEmailOpenLevel": 5041,
            "announcementUnlockLevel": 1111, "anniversaryStartLevel": 1171, "teamUnlockLevel": 1201,
            "teamPreviewLevel": 1051,
        },
        "mapconfigs": {"mapconfig": mapconfig},
        "maprewards": {"maprewards": rewards},
        "rounds": {"rounds": rounds},
        "combos": {"comboconfigs": [
            {"id": i, "comboCount": i, "time": t, "score": sc, "display": i > 1}
            for i, (t, sc) in enumerate([(4.0, 0), (4.0, 1), (3.5, 2), (3.0, 3), (3.0, 4), (2.5, 5),
                                         (2.5, 6), (0.0, 8)], 1)]},
        "dailys": {"days": [
            {"day": d, "reward": {"type": t, "value": v}} for d, (t, v) in enumerate(
                [("COIN", 100), ("INSTANT_COOK", 1), ("COIN", 200), ("DOUBLE_PROFIT", 1),
                 ("DIAMOND", 5), ("SUPER_COOKER", 2), ("DIAMOND", 15)], 1)]},
    }


def tutorial_configs():
    return {"tutorials": [
        {"id": 1, "level": schedule(5, 1, 1), "type": "TutorialSteakCookingPack1"},
        {"id": 2, "level": schedule(5, 2, 1), "type": "TutorialSteakCookingPack2"},
    ]}


# id, key stem, targets, coins, diamonds. Ids are the ones the game feeds.
ACHIEVEMENTS = [
    (13, "serve_customers", [20, 100, 300, 800, 2000], [50, 150, 300, 600, 1200], [0, 2, 5, 10, 20]),
    (15, "happy_customers", [10, 50, 150, 400], [60, 180, 360, 720], [1, 3, 6, 12]),
    (17, "serve_steak", [10, 50, 200, 500], [40, 120, 300, 600], [0, 2, 4, 8]),
    (16, "serve_ice_cream", [5, 30, 100, 300], [50, 150, 350, 700], [1, 2, 5, 10]),
    (10, "combo_3", [5, 25, 100], [50, 150, 400], [1, 3, 6]),
    (11, "combo_4", [3, 15, 60], [80, 200, 500], [1, 4, 8]),
    (12, "combo_5", [1, 10, 40], [100, 300, 700], [2, 5, 10]),
    (3, "instant_cook", [1, 5, 20], [50, 120, 300], [0, 1, 3]),
    (5, "double_profit", [1, 5, 20], [50, 120, 300], [0, 1, 3]),
    (6, "super_cooker", [1, 5, 20], [50, 120, 300], [0, 1, 3]),
    (4, "pudding", [1, 5, 20], [50, 120, 300], [0, 1, 3]),
    (7, "bonus_cake", [1, 5, 20], [50, 120, 300], [0, 1, 3]),
    (8, "more_customers", [1, 5, 15], [60, 150, 350], [0, 2, 4]),
    (9, "more_time", [1, 5, 15], [60, 150, 350], [0, 2, 4]),
]


def achievement_configs():
    return {"configs": [
        {"id": i, "type": 1, "title": "UI_ach_" + k, "desc": "UI_ach_" + k + "_desc", "descArg1": [],
         "arg1": "", "targets": t, "coinSteps": c, "diamondSteps": d} for i, k, t, c, d in ACHIEVEMENTS]}


def store_configs():
    items = [
        (1, "InstantCook3", "UI_store_instant_cook_3", [("INSTANT_COOK", 3)], ("DIAMOND", 15)),
        (2, "DoubleProfit3", "UI_store_double_profit_3", [("DOUBLE_PROFIT", 3)], ("DIAMOND", 20)),
        (3, "SuperCooker3", "UI_store_super_cooker_3", [("SUPER_COOKER", 3)], ("DIAMOND", 18)),
        (4, "MoreCustomers3", "UI_store_more_customers_3", [("MORE_CUSTOMERS", 3)], ("DIAMOND", 25)),
        (5, "MoreTime3", "UI_store_more_time_3", [("MORE_TIME", 3)], ("DIAMOND", 25)),
        (6, "Pudding3", "UI_store_pudding_3", [("PUDDING", 3)], ("COIN", 900)),
        (7, "BonusCake3", "UI_store_bonus_cake_3", [("BONUS_CAKE", 3)], ("COIN", 1200)),
        (8, "UnlimitedEnergy2h", "UI_store_unlimited_energy_2h", [("FLASH", 2)], ("DIAMOND", 30)),
        (9, "ChefBundle", "UI_store_chef_bundle",
         [("INSTANT_COOK", 2), ("DOUBLE_PROFIT", 2), ("SUPER_COOKER", 2)], ("DIAMOND", 40)),
        # The diamond page: never cheaper than the coins a diamond pays for an upgrade
        # (priceDiamondToCoin), so coins cannot be turned into more coins.
        (10, "Diamonds10", "UI_store_diamonds_10", [("DIAMOND", 10)], ("COIN", 600)),
        (11, "Diamonds50", "UI_store_diamonds_50", [("DIAMOND", 50)], ("COIN", 2800)),
        (12, "Diamonds120", "UI_store_diamonds_120", [("DIAMOND", 120)], ("COIN", 6000)),
    ]
    return {"shopBoostersConfig": {"configs": [
        {"id": i, "name": n, "keyLanguage": k, "boosters": [{"type": t, "value": v} for t, v in b],
         "price": {"type": pt, "value": pv}, "unlock": True} for i, n, k, b, (pt, pv) in items]}}


AVATARS = ["1f468-200d-1f373", "1f469-200d-1f373", "1f9d1-200d-1f373", "1f431", "1f436", "1f43c",
           "1f98a", "1f42f", "1f43b", "1f430", "1f438"]
FRAMES = ["Art/UI/panel", "Art/UI/frame_wood", "Art/UI/frame_gold", "Art/UI/frame_leaf", "Art/UI/frame_ribbon"]


def avatar_configs():
    return {
        "avatars": [{"id": str(i), "spr": emoji(c), "expries": 0, "source": 0} for i, c in enumerate(AVATARS)],
        "frames": [{"id": i, "spr": p} for i, p in enumerate(FRAMES)],
    }


def ad_configs():
    def net():
        return {"appid": "YOUR_APP_ID", "banner": "YOUR_PLACEMENT_ID",
                "instertitial": "YOUR_PLACEMENT_ID", "rewardVideo": "YOUR_PLACEMENT_ID"}

    def ids():
        return {"displayNet": net(), "videoNet": net(), "socialNet": net()}
    return {"ANDROID": ids(), "IOS": ids(), "TEST": ids(), "isTest": True}


def language_configs():
    # Texts added to the record by hand would be lost by writing it again: refuse instead.
    path = os.path.join(CONFIGS, "LanguageConfigs.json")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            shipped = json.load(f)
        known = set(content_texts.TEXTS)
        extra = sorted({e["key"] for lang in content_texts.LANGUAGES
                        for e in shipped.get(lang, {}).get("languages", []) if e["key"] not in known})
        if extra:
            sys.exit("LanguageConfigs.json holds texts that scripts/content_texts.py lacks; add them there "
                     "first: " + ", ".join(extra))
    out = {"isLoad": False}
    for lang in content_texts.LANGUAGES:
        out[lang] = {"languages": [{"key": k, "value": v[lang]} for k, v in content_texts.table()]}
    return out


# ----------------------------------------------------------------------------------------------

def pictures_of(record):
    found = []
    if isinstance(record, dict):
        for v in record.values():
            found += pictures_of(v)
    elif isinstance(record, list):
        for v in record:
            found += pictures_of(v)
    elif isinstance(record, str) and record.startswith("Art/Emoji/"):
        found.append(record[len("Art/Emoji/"):])
    return found


def dumps(value, indent=0):
    """JSON with two-space indents, lists of plain values and small records on one line."""
    pad = "  " * indent
    flat = json.dumps(value, ensure_ascii=False)
    plain = isinstance(value, list) and all(not isinstance(v, (dict, list)) for v in value)
    small = isinstance(value, dict) and len(flat) <= 60 and all(not isinstance(v, dict) for v in value.values())
    if not isinstance(value, (dict, list)) or plain or small or not value:
        return flat
    if isinstance(value, list):
        items = [pad + "  " + dumps(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    items = [pad + "  " + json.dumps(k, ensure_ascii=False) + ": " + dumps(v, indent + 1) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + pad + "}"


def write(name, record):
    path = os.path.join(CONFIGS, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(record))
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="print the load table, write nothing")
    parser.add_argument("--keep-going", action="store_true",
                        help="with --check: list every level the checks refuse instead of stopping at the first")
    args = parser.parse_args()
    if args.keep_going:
        args.check = True
        KEEP_GOING.append(None)

    report = []
    records = {"Maps/%d" % m["mapid"]: map_record(m, report) for m in RESTAURANTS}
    records.update({
        "GlobalsConfigs": globals_configs(),
        "AssetConfigs": asset_configs(),
        "BoosterConfigs": {"configs": booster_configs()},
        "TutorialConfigs": tutorial_configs(),
        "AchievementConfigs": achievement_configs(),
        "StoreConfigs": store_configs(),
        "AvatarConfigs": avatar_configs(),
        "AdConfigs": ad_configs(),
        "LanguageConfigs": language_configs(),
    })
    if os.path.isdir(EMOJI_DIR):
        missing = sorted({c for r in records.values() for c in pictures_of(r)
                          if not os.path.exists(os.path.join(EMOJI_DIR, c + ".svg"))})
        if missing:
            sys.exit("no emoji art for: " + ", ".join(missing))
    print("%-6s %-10s %6s %-8s %5s %4s %4s %5s %7s" % ("level", "pass", "target", "fail", "time", "cust",
                                                       "pat", "load", "played"))
    for lid, kind, target, fail, timeout, count, pat, load, reached, failed in report:
        print("%-6d %-10s %6d %-8s %5.0f %4d %4d %5.2f %7s" % (lid, kind, target, fail, timeout, count, pat,
                                                           load, "broke" if failed else str(reached)))
    for problem in KEEP_GOING[1:]:
        print("refused:", problem)
    if args.check:
        return
    for name, record in records.items():
        write(name, record)


if __name__ == "__main__":
    main()
