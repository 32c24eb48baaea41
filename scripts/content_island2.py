"""The restaurants of the second island (maps 2, 3 and 4), read by gen-content.py.

Each restaurant plays with machines the first island does not have:
- 2, the noodle bar: pots hand the cooked noodles to holders (`DIshIngredientPlacement`), a tap
  on a holder puts the noodles into the bowl waiting on a tray, and the bowl is a
  `Map2FoodIngredient` whose picture on the tray follows its upgrade level; tea machines
  (`BeerMachinePlacement`) fill their cups by themselves.
- 3, the juice and salad bar: one tap on the juicer or the blender (`VegetableMachinePlacement`)
  fills every empty glass (`VegetabelDishPlacement`), and a tap on a glass serves it.
- 4, the bakery cafe: the coffee and milk machines (`Map4BeerMachine`) brew one cup onto
  themselves and serve it straight to a customer, brewing the next.

The records have the same shape as MAP5 and MAP1 in gen-content.py (see there). Optional keys:
"orderPictures" (food id -> one picture per upgrade level for `sprOrderFoods`), "trayFoods"
(plain foods that wait on a tray, for the load estimate), "failSwap" (fail rules a kitchen cannot
break, replaced by another), "templates" (food id -> its dish piece when it is not the food's own).
"""

SOUNDS = ("snd_Cooking", "snd_CookDone", "snd_Burning")
MACHINE_SOUNDS = ("snd_Cooking", "snd_CookDone", "")

MAP2 = {
    "mapid": 2,
    "name": "NoodleBar",
    "tier": 0,
    "foods": [
        (201, "RawNoodles", "raw", "1f33e", [4, 5, 6, 8, 10], 1),
        (202, "Noodles", "cooked", "1f35d", None, 1),
        (203, "SoggyNoodles", "burnt", "1f525", None, 1),
        (204, "Bowl", "base", "1f963", [2, 3, 4, 5], 1),
        (205, "Ramen", "dish", "1f35c", None, 1),
        (206, "GreenTea", "drink", "1f375", [3, 4, 5, 6], 1),
        (207, "Egg", "ingredient", "1f95a", [2, 3, 4, 5], 2),
        (208, "EggRamen", "dish", "1f373", None, 2),
        (209, "FishCake", "ingredient", "1f362", [3, 4, 5, 6], 4),
        (210, "FishCakeRamen", "dish", "1f365", None, 4),
        (211, "Shrimp", "ingredient", "1f364", [4, 5, 6, 7], 7),
        (212, "ShrimpRamen", "dish", "1f961", None, 7),
        (213, "BubbleTea", "drink", "1f9cb", [5, 6, 7, 9], 9),
        (214, "DeluxeRamen", "dish", "1f371", None, 11),
    ],
    # The bowl on a tray shows a fuller bowl as its line is upgraded.
    "orderPictures": {204: ["1f963", "1f35a", "1f35a", "1f35a"]},
    # Taps: the noodles onto a pot, the pot onto a holder, a bowl out, the holder into the bowl,
    # each topping, the serve.
    "menu": {
        205: dict(taps=5, grill=1, weight=3),
        206: dict(taps=1, weight=2),
        208: dict(taps=6, grill=1, weight=3),
        210: dict(taps=6, grill=1, weight=3),
        212: dict(taps=6, grill=1, weight=3),
        213: dict(taps=1, weight=2),
        214: dict(taps=7, grill=1, weight=2),
    },
    "formulas": [
        (1, 202, [201], [1]),
        (2, 203, [202], [1]),
        (3, 206, [206], [1]),
        (4, 213, [213], [1]),
        (10, 205, [204, 202], [3, 2]),
        (20, 208, [204, 202, 207], [3, 2, 1]),
        (21, 210, [204, 202, 209], [3, 2, 1]),
        (22, 212, [204, 202, 211], [3, 2, 1]),
        (30, 214, [204, 202, 207, 211], [3, 2, 1, 1]),
    ],
    "dishes": {205: [204, 202], 208: [204, 202, 207], 210: [204, 202, 209], 212: [204, 202, 211],
               214: [204, 202, 207, 211]},
    "foodLines": [
        (101, [201, 202, 203], [0, 160, 400, 850, 1700]),
        (102, [204], [0, 120, 300, 650]),
        (103, [206], [0, 110, 280, 600]),
        (104, [207], [0, 130, 330, 700]),
        (105, [209], [0, 160, 400, 850]),
        (106, [211], [0, 190, 470, 1000]),
        (107, [213], [0, 240, 600, 1250]),
    ],
    # The holders belong to the pot line: a third pot and a third holder open with it. Bowls wait
    # on the counter while the noodles cook, so it opens with three places.
    "areaLines": [
        (201, "NoodlePot", [(20009, 0), (20010, 0), (20011, 1), (20040, 0), (20041, 0), (20042, 1)],
         [0, 350, 850, 1800], 1, "Kitchen/Machines/NoodlePot", "1f372"),
        (202, "Counter", [(20030, 0), (20031, 0), (20032, 0), (20033, 1)], [0, 300, 750], 1,
         None, "1f37d"),
        (203, "TeaMachine", [(20020, 0), (20001, 0), (20002, 1), (20003, 2)], [0, 260, 650], 1,
         "Kitchen/Machines/TeaMachine", "1f375"),
        (204, "BubbleTeaMachine", [(20021, 0), (20004, 0), (20005, 1)], [0, 450], 9,
         "Kitchen/Machines/BubbleTeaMachine", "1f9cb"),
    ],
    "cookers": [
        (20009, 201, 1, [4, 4, 3, 3], 2, [8, 9, 10, 11], 0, SOUNDS),
        (20010, 201, 1, [4, 4, 3, 3], 2, [8, 9, 10, 11], 0, SOUNDS),
        (20011, 201, 1, [4, 4, 3, 3], 2, [8, 9, 10, 11], 0, SOUNDS),
        (20020, 206, 3, [4, 3, 2], -1, [], 1, MACHINE_SOUNDS),
        (20021, 213, 4, [5, 4], -1, [], 1, MACHINE_SOUNDS),
    ],
    "dishAreas": [
        (20008, 201),  # raw noodles, into the pots
        (20012, 204),  # bowls, onto the trays
        (20040, 202), (20041, 202), (20042, 202),  # holders of cooked noodles
        (20015, 207),  # egg bin
        (20016, 209),  # fish cake bin
        (20017, 211),  # shrimp bin
        (20001, 206), (20002, 206), (20003, 206),  # tea cups
        (20004, 213), (20005, 213),  # bubble tea cups
    ],
    "trays": [(20030, [204]), (20031, [204]), (20032, [204]), (20033, [204])],
    "cookSeconds": 4,
    "trayHoldSeconds": 4,
    "grillsAtZero": 2,
    "traysAtZero": 3,
    "dishBases": [204],
    "templates": {204: "Kitchen/Foods/Dish_Bowl"},
    "sim": {
        "cookers": {"pot": dict(count=2, cook=4, burn=8, product=202, onto="holder")},
        "holders": {202: 2},
        "trays": 3,
        "drinks": {206: dict(spots=1, brew=4), 213: dict(spots=1, brew=5)},
        "parts": {202: dict(base=204, src="holder", cooker="pot"),
                  207: dict(base=204, src="bin", after=[202]),
                  209: dict(base=204, src="bin", after=[202]),
                  211: dict(base=204, src="bin", after=[202])},
        "bases": {204: "supply"},
    },
}

MAP3 = {
    "mapid": 3,
    "name": "JuiceBar",
    "tier": 2.5,
    "foods": [
        (301, "Greens", "base", "1f96c", [2, 3, 4, 5], 1),
        (302, "Tomato", "ingredient", "1f345", [2, 3, 4, 5], 1),
        (303, "TomatoSalad", "dish", "1f957", None, 1),
        (304, "OrangeJuice", "drink", "1f9c3", [4, 5, 6, 8], 1),
        (305, "Cucumber", "ingredient", "1f952", [2, 3, 4, 5], 3),
        (306, "VeggieWrap", "dish", "1f959", None, 3),
        (307, "Avocado", "ingredient", "1f951", [4, 5, 6, 8], 5),
        (308, "AvocadoRoll", "dish", "1f32f", None, 5),
        (309, "FruitPunch", "drink", "1f379", [5, 6, 7, 9], 7),
        (310, "Corn", "ingredient", "1f33d", [3, 4, 5, 6], 10),
        (311, "HarvestBowl", "dish", "1f958", None, 10),
    ],
    # A juice costs one tap to serve and part of a tap on the machine that fills several glasses.
    "menu": {
        303: dict(taps=3, weight=3),
        304: dict(taps=1.5, weight=3),
        306: dict(taps=4, weight=3),
        308: dict(taps=3, weight=3),
        309: dict(taps=2, weight=2),
        311: dict(taps=4, weight=2),
    },
    "formulas": [
        (1, 304, [304], [1]),
        (2, 309, [309], [1]),
        (10, 303, [301, 302], [2, 1]),
        (11, 308, [301, 307], [2, 1]),
        (20, 306, [301, 302, 305], [2, 1, 1]),
        (21, 311, [301, 310, 307], [2, 1, 1]),
    ],
    "dishes": {303: [301, 302], 306: [301, 302, 305], 308: [301, 307], 311: [301, 310, 307]},
    "foodLines": [
        (101, [301], [0, 110, 280, 600]),
        (102, [302], [0, 100, 260, 560]),
        (103, [304], [0, 150, 380, 800]),
        (104, [305], [0, 120, 300, 650]),
        (105, [307], [0, 180, 450, 950]),
        (106, [309], [0, 220, 550, 1150]),
        (107, [310], [0, 170, 420, 900]),
    ],
    "areaLines": [
        (201, "Counter", [(30030, 0), (30031, 0), (30032, 1), (30033, 2)], [0, 280, 700], 1,
         None, "1f37d"),
        (202, "Juicer", [(30020, 0), (30001, 0), (30002, 0), (30003, 1)], [0, 300, 750], 1,
         "Kitchen/Machines/Juicer", "1f9c3"),
        (203, "Blender", [(30021, 0), (30004, 0), (30005, 1)], [0, 450], 7,
         "Kitchen/Machines/Blender", "1f379"),
    ],
    # Machines started by a tap: one run fills every empty glass; nothing burns.
    "cookers": [
        (30020, 304, 1, [5, 4, 3], -1, [], 0, MACHINE_SOUNDS),
        (30021, 309, 2, [6, 5], -1, [], 0, MACHINE_SOUNDS),
    ],
    "dishAreas": [
        (30012, 301),  # greens, onto the trays
        (30015, 302), (30016, 305), (30017, 307), (30018, 310),  # topping bins
        (30001, 304), (30002, 304), (30003, 304),  # juice glasses
        (30004, 309), (30005, 309),  # punch glasses
    ],
    "trays": [(30030, [301]), (30031, [301]), (30032, [301]), (30033, [301])],
    "cookSeconds": 0,
    "trayHoldSeconds": 3,
    "grillsAtZero": 1,
    "traysAtZero": 2,
    "dishBases": [301],
    "templates": {301: "Kitchen/Foods/Dish_Greens"},
    # Nothing here can burn: where a level would forbid burning, it forbids waste.
    "failSwap": {"NO_BURN": "NO_TRASH"},
    "sim": {
        "cookers": {},
        "trays": 2,
        "drinks": {},
        "batches": {304: dict(spots=2, brew=5), 309: dict(spots=1, brew=6)},
        "parts": {302: dict(base=301, src="bin"), 305: dict(base=301, src="bin"),
                  307: dict(base=301, src="bin"), 310: dict(base=301, src="bin")},
        "bases": {301: "supply"},
    },
}

MAP4 = {
    "mapid": 4,
    "name": "BakeryCafe",
    "tier": 3,
    "foods": [
        (401, "Dough", "raw", "1fad3", [5, 6, 7, 9, 11], 1),
        (402, "Croissant", "cooked", "1f950", None, 1),
        (403, "BurntCroissant", "burnt", "1f525", None, 1),
        (404, "Coffee", "drink", "2615", [3, 4, 5, 6], 1),
        (405, "Waffle", "base", "1f9c7", [3, 4, 5, 6], 2),
        (406, "Honey", "ingredient", "1f36f", [2, 3, 4, 5], 2),
        (407, "HoneyWaffle", "dish", "1f95e", None, 2),
        (408, "Strawberry", "ingredient", "1f353", [3, 4, 5, 6], 4),
        (409, "StrawberryShortcake", "dish", "1f370", None, 4),
        (410, "HotMilk", "drink", "1f95b", [4, 5, 6, 8], 6),
        (411, "Chocolate", "ingredient", "1f36b", [3, 4, 5, 6], 8),
        (412, "ChocolateCupcake", "dish", "1f9c1", None, 8),
        (413, "BirthdayCake", "dish", "1f382", None, 12),
    ],
    "menu": {
        402: dict(taps=3, grill=1, weight=3),
        404: dict(taps=1, weight=3),
        407: dict(taps=3, weight=3),
        409: dict(taps=3, weight=3),
        410: dict(taps=1, weight=2),
        412: dict(taps=3, weight=2),
        413: dict(taps=4, weight=2),
    },
    "formulas": [
        (1, 402, [401], [1]),
        (2, 403, [402], [1]),
        (3, 404, [404], [1]),
        (4, 410, [410], [1]),
        (10, 407, [405, 406], [2, 1]),
        (11, 409, [405, 408], [2, 1]),
        (12, 412, [405, 411], [2, 1]),
        (20, 413, [405, 408, 411], [2, 1, 1]),
    ],
    "dishes": {407: [405, 406], 409: [405, 408], 412: [405, 411], 413: [405, 408, 411]},
    "foodLines": [
        (101, [401, 402, 403], [0, 170, 420, 900, 1800]),
        (102, [404], [0, 110, 280, 600]),
        (103, [405], [0, 130, 330, 700]),
        (104, [406], [0, 100, 260, 560]),
        (105, [408], [0, 150, 380, 800]),
        (106, [410], [0, 200, 500, 1050]),
        (107, [411], [0, 170, 420, 900]),
    ],
    "areaLines": [
        (201, "Oven", [(40009, 0), (40010, 0), (40011, 1)], [0, 380, 900, 1900], 1,
         "Kitchen/Machines/Oven", "2668"),
        (202, "Counter", [(40030, 0), (40031, 0), (40032, 1), (40033, 2)], [0, 320, 800], 1,
         None, "1f37d"),
        (203, "CoffeeMachine", [(40020, 0), (40021, 1)], [0, 300, 750], 1,
         "Kitchen/Machines/CoffeeMachine", "2615"),
        (204, "MilkMachine", [(40022, 0)], [0, 400], 6, "Kitchen/Machines/MilkMachine", "1f95b"),
    ],
    # The coffee and milk machines brew one cup onto themselves; the next starts when it is served.
    "cookers": [
        (40009, 401, 1, [7, 6, 5, 4], 2, [7, 8, 9, 10], 0, SOUNDS),
        (40010, 401, 1, [7, 6, 5, 4], 2, [7, 8, 9, 10], 0, SOUNDS),
        (40011, 401, 1, [7, 6, 5, 4], 2, [7, 8, 9, 10], 0, SOUNDS),
        (40020, 404, 3, [4, 3, 2], -1, [], 0, MACHINE_SOUNDS),
        (40021, 404, 3, [4, 3, 2], -1, [], 0, MACHINE_SOUNDS),
        (40022, 410, 4, [5, 4], -1, [], 0, MACHINE_SOUNDS),
    ],
    "dishAreas": [
        (40008, 401),  # dough, into the ovens
        (40012, 405),  # waffles, onto the trays
        (40015, 406), (40016, 408), (40017, 411),  # topping bins
    ],
    "trays": [(40030, [402, 405]), (40031, [402, 405]), (40032, [402, 405]), (40033, [402, 405])],
    "cookSeconds": 7,
    "trayHoldSeconds": 3,
    "grillsAtZero": 2,
    "traysAtZero": 2,
    "dishBases": [405],
    "trayFoods": [402],
    "templates": {405: "Kitchen/Foods/Dish_Waffle"},
    "sim": {
        "cookers": {"oven": dict(count=2, cook=7, burn=7, product=402, onto="tray")},
        "trays": 2,
        "drinks": {404: dict(spots=1, brew=4), 410: dict(spots=1, brew=5)},
        "parts": {406: dict(base=405, src="bin"), 408: dict(base=405, src="bin"),
                  411: dict(base=405, src="bin")},
        "bases": {402: "oven", 405: "supply"},
    },
}

RESTAURANTS = [MAP2, MAP3, MAP4]
