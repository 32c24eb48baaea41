#!/usr/bin/env python3
"""Writes the world map's prefabs: the map strip, an island, a level button, the world chooser's
item, the map's dialogs and the scenery clips.

    scripts/gen-map-screens.py

The islands and level buttons themselves are not listed here: the map makes one island per
restaurant of the round table and one button per level when it loads, so a restaurant added
to the content shows up on the map without touching this script.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

TITLE = "#7a3e12"
BODY = "#3b2a1a"
ON_DARK = "#ffffff"
# The map's height: from under the top bar to above the home menu's bar.
MAP_H = 960


def node(name, pos=(0, 0), size=(0, 0), widgets=None, children=None, **extra):
    n = {"name": name, "anchor": [0.5, 0.5], "position": list(pos), "size": list(size)}
    if widgets:
        n["widgets"] = widgets
    if children:
        n["children"] = children
    for k, v in extra.items():
        n[k] = v
    return n


def image(picture=None, color=None):
    w = {"type": "Image"}
    if picture:
        w["picture"] = picture
    if color:
        w["color"] = color
    return w


def text(value="", size=28, color=BODY, bold=False, **extra):
    w = {"type": "Text", "text": value, "fontSize": size, "color": color, "bold": bold}
    w.update(extra)
    return w


def button(operation, pressed=None, disabled=None):
    w = {"type": "Button", "operation": operation}
    if pressed:
        w["pressedPicture"] = pressed
    if disabled:
        w["disabledPicture"] = disabled
    return w


def label(name, key, pos, size, font=32, color=ON_DARK, bold=True):
    return node(name, pos, size, [text("", font, color, bold)],
                behaviour={"type": "LanguageItem", "fields": {"txtValue": ""}, "values": {"key": key}})


def emoji(name, code, pos, size, **extra):
    return node(name, pos, (size, size), [image("Art/Emoji/" + code)], **extra)


def primary(name, operation, pos, children, size=(340, 96), picture="Art/UI/button", **extra):
    return node(name, pos, size, [image(picture), button(operation, picture + "_pressed")], children, **extra)


def dialog(name, behaviour, fields, panel_size, children, values=None):
    b = {"type": behaviour, "fields": dict({"panel": "Panel", "canvasGroup": ""}, **fields)}
    if values:
        b["values"] = values
    close = node("Close", (panel_size[0] / 2 - 40, -panel_size[1] / 2 + 40), (70, 70),
                 [image("Art/Emoji/274c"), button("ClickCloseDialog")])
    return {
        "name": name, "anchor": [0, 0], "pivot": [0, 0], "size": [720, 1280], "stretch": 1,
        "widgets": [{"type": "FadeGroup"}], "behaviour": b,
        "children": [
            # The shade covers the screen on every shape; the panel keeps to the middle.
            node("Shade", size=(720, 1280), widgets=[image(color="#00000088"), {"type": "Button"}],
                 anchor=[0, 0], pivot=[0, 0], stretch=1),
            node("Panel", size=panel_size, widgets=[image("Art/UI/panel")], children=children + [close]),
        ],
    }


def booster_view(name, pos):
    return {"name": name, "prefab": "GUI/Boosters/IBooster", "position": list(pos), "anchor": [0.5, 0.5]}


def write(path, data):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def map_strip():
    # The viewport between the home screen's top bar and its menu bar; the strip inside scrolls
    # sideways. The world chooser is opened from the home menu. On a taller or wider screen it
    # grows with the screen, so it still reaches from bar to bar and edge to edge.
    return {
        "name": "Map", "anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 170], "size": [720, MAP_H],
        "stretch": 1,
        "widgets": [{"type": "ScrollView", "content": "Content", "vertical": False}],
        "behaviour": {"type": "MapViews",
                      "fields": {"panelMap": "Content", "arrowLeft": "ArrowLeft", "arrowRight": "ArrowRight"}},
        "children": [
            node("Content", size=(720, MAP_H), anchor=[0, 0.5], pivot=[0, 0.5]),
            # The strip also scrolls by taps at its edges, for a player who cannot drag.
            node("ArrowLeft", (8, 0), (72, 72), [image("Art/UI/arrow_left"), button("OnClickScrollLeft")],
                 anchor=[0, 0.5], pivot=[0, 0.5]),
            node("ArrowRight", (-8, 0), (72, 72), [image("Art/UI/arrow_right"), button("OnClickScrollRight")],
                 anchor=[1, 0.5], pivot=[1, 0.5]),
        ],
    }


def island():
    reward = node("Reward", (610, -390), (140, 140), [image("Art/UI/item_bg"), button("OnClick", None,
                                                                                      "Art/UI/button_disabled")],
                  [
                      emoji("Chest", "1f381", (0, -14), 84),
                      emoji("Upgrade", "1f512", (0, -14), 84, active=False),
                      emoji("Taken", "2705", (0, -14), 84, active=False),
                      node("Keys", (10, 48), (130, 40), [text("0/0", 26, TITLE, True)]),
                      emoji("Key", "1f511", (-52, 48), 30),
                  ],
                  behaviour={"type": "UnlockMapIslandButton",
                             "fields": {"txtKey": "Keys", "tranUpgrade": "Upgrade", "tranUnlock": "Chest",
                                        "tranTaken": "Taken", "button": ""}})

    def decor(name, code, pos, size, clip):
        return node(name, pos, (size, size), [image("Art/Emoji/" + code)],
                    behaviour={"type": "ItemDecorator", "fields": {"anim": "Anim"}},
                    children=[node("Anim", size=(0, 0),
                                   behaviour={"type": "AnimationPlayer", "values": {"clips": clip}})])

    rabbit = node("Rabbit", (0, 415), (0, 0),
                  behaviour={"type": "RabbitDecorator",
                             "fields": {"anim": "Figure/Anim", "figure": "Figure", "begin": "Begin", "end": "End"}},
                  children=[node("Begin", (-300, 0)), node("End", (330, 0)),
                            node("Figure", (-300, 0), (72, 72), [image("Art/Emoji/1f407")],
                                 children=[node("Anim", behaviour={"type": "AnimationPlayer",
                                                                   "values": {"clips": "Art/Anim/MapHop"}})])])
    # On a taller screen the island grows with the map, from bar to bar: its ground reaches
    # further up and down, the title and the reward stay at its top, the trees and the rabbit at
    # its bottom, and the levels in its middle.
    top = dict(anchor=[0.5, 0])
    bottom = dict(anchor=[0.5, 1])

    def at_top(y):
        return y + MAP_H // 2

    def at_bottom(y):
        return y - MAP_H // 2

    reward["anchor"] = [0.5, 0]
    reward["position"][1] = at_top(reward["position"][1])
    rabbit["anchor"] = [0.5, 1]
    rabbit["position"][1] = at_bottom(rabbit["position"][1])
    return {
        "name": "Island", "anchor": [0, 0.5], "size": [1440, MAP_H], "stretch": [0, 1],
        "behaviour": {"type": "IslandView",
                      "fields": {"panel": "Panel", "ground": "Panel/Ground", "txtTitle": "Panel/Title/Label",
                                 "levelsRoot": "Panel/Levels", "road": "Panel/Road",
                                 "rewardButton": "Panel/Reward", "upgradeButton": "Panel/UpgradeButton"},
                      "values": {"rowSpacing": 175, "rowOffset": 50}},
        "children": [node("Panel", size=(1440, MAP_H), stretch=[0, 1], children=[
            node("Ground", size=(1416, MAP_H - 30), widgets=[image("Art/UI/card")], stretch=[0, 1]),
            node("Title", (-370, at_top(-400)), (400, 84), [image("Art/UI/panel")],
                 [node("Label", (0, 0), (360, 70), [text("", 38, TITLE, True)])], **top),
            dict(decor("Palm", "1f334", (-430, at_bottom(395)), 96, "Art/Anim/MapSway"), **bottom),
            dict(decor("Tree", "1f333", (430, at_bottom(395)), 96, "Art/Anim/MapSway"), **bottom),
            dict(decor("Flowers", "1f33c", (90, at_top(-400)), 60, "Art/Anim/MapSway"), **top),
            rabbit,
            node("Road", size=(1440, MAP_H)),
            node("Levels", size=(1440, MAP_H)),
            reward,
            # The restaurant's upgrades, once one of its rounds is open.
            node("UpgradeButton", (-100, at_top(-400)), (96, 96), [image("Art/UI/button_blue"), button("ClickUpgrade")],
                 [emoji("Icon", "2b06", (0, -2), 60)], active=False, **top),
        ])],
    }


def level_item():
    stars = [emoji("Star%d" % (i + 1), "2b50", (x, y), 36) for i, (x, y) in
             enumerate([(-38, 60), (0, 68), (38, 60)])]
    for s in stars:
        s["active"] = False
    door = node("Door", size=(140, 150), widgets=[image("Art/UI/panel")], active=False, children=[
        emoji("Icon", "1f6aa", (0, -18), 84),
        emoji("Key", "1f511", (-40, 46), 30),
        node("Keys", (14, 46), (90, 40), [text("0/0", 28, TITLE, True)]),
    ])
    return {
        "name": "LevelItem", "size": [130, 130],
        "widgets": [button("OnClick")],
        "behaviour": {"type": "LevelItem", "fields": {
            "panel": "Panel", "txtLevel": "Panel/Number", "txtKey": "Panel/Door/Keys",
            "panelCurrent": "Panel/Current", "panelComplete": "Panel/Complete", "panelLock": "Panel/Lock",
            "panelKey": "Panel/KeyFlag", "panelDoor": "Panel/Door",
            "star1": "Panel/Star1", "star2": "Panel/Star2", "star3": "Panel/Star3"}},
        "children": [node("Panel", size=(130, 130), children=[
            node("Current", size=(130, 130), active=False, children=[
                node("Ring", size=(140, 140), widgets=[image("Art/UI/item_bg", "#2e7d32")]),
                emoji("Pointer", "1f447", (0, -100), 56),
            ]),
            node("Bg", size=(116, 116), widgets=[image("Art/UI/item_bg")]),
            node("Number", (0, -6), (100, 64), [text("1", 44, TITLE, True)]),
            node("Complete", (-42, -42), (34, 34), [image("Art/UI/check")], active=False),
        ] + stars + [
            node("Lock", size=(116, 116), widgets=[image("Art/UI/item_bg", "#00000066")], active=False,
                 children=[emoji("Icon", "1f512", (36, 36), 44)]),
            emoji("KeyFlag", "1f511", (44, -44), 44, active=False),
            door,
        ])],
    }


def world_item():
    return {
        "name": "WorldItem", "size": [520, 130],
        "widgets": [image("Art/UI/card"), button("OnClick")],
        "behaviour": {"type": "ChooseTheWorldItem", "fields": {"txtStar": "Stars", "txtName": "Name"}},
        "children": [
            emoji("Icon", "1f3dd", (-200, 0), 90),
            node("Name", (40, -24), (380, 56), [text("", 34, BODY, True)]),
            emoji("Star", "2b50", (-60, 30), 36),
            node("Stars", (60, 30), (200, 44), [text("0/0", 28, TITLE, True)]),
        ],
    }


def unlock_map():
    bubble = node(
        "Bubble", (0, 40), (440, 130), [image("Art/UI/card"), button("OnClickOffBubble")],
        [label("Text", "UI_map_round_info", (0, 0), (400, 110), 24, BODY, False)], scale=[0, 0])
    return dialog("UnlockMapDialog", "UnlockMapDialog",
                  {"txtValue": "Panel/Keys/Value", "txtButton": "Panel/Open/Label", "rewardBooster": "Panel/Chest",
                   "tranBuble": "Panel/Bubble", "gift": "Panel/Gift"}, [620, 700], [
                      label("Title", "UI_map_round_title", (0, -290), (460, 70), 42, TITLE),
                      emoji("Door", "1f6aa", (0, -170), 130),
                      node("Keys", (0, -60), (260, 70), children=[
                          emoji("Icon", "1f511", (-70, 0), 56),
                          node("Value", (40, 0), (160, 60), [text("0/0", 40, TITLE, True)]),
                      ]),
                      node("Gift", (-150, 90), (110, 110), [image("Art/UI/item_bg"), button("OnClickGift")],
                           [emoji("Icon", "1f381", (0, 0), 80)]),
                      booster_view("Chest", (40, 90)),
                      bubble,
                      primary("Open", "OnClickButton", (0, 250), [node("Label", (0, -4), (300, 72),
                                                                       [text("", 32, ON_DARK, True)])],
                              picture="Art/UI/button_green"),
                  ])


def chest():
    return dialog("ChestRewardDialog", "ChestRewardDialog", {"booster": "Panel/Reward"}, [560, 560], [
        label("Title", "UI_map_chest_title", (0, -220), (400, 70), 42, TITLE),
        emoji("Chest", "1f381", (0, -80), 140),
        booster_view("Reward", (0, 60)),
        primary("Collect", "ClickCloseDialog", (0, 190),
                [label("Label", "UI_map_collect", (0, -4), (300, 72))], picture="Art/UI/button_green"),
    ])


def island_reward():
    return dialog("UnlockMapIsLandDialog", "UnlockMapIsLandDialog",
                  {"boosters": "Panel/Rewards", "txtKey": "Panel/Keys/Value", "tranFind": "Panel/Find",
                   "tranOpen": "Panel/Open", "tranTaken": "Panel/Taken"}, [620, 760], [
                      label("Title", "UI_map_island_reward_title", (0, -320), (460, 70), 42, TITLE),
                      label("Info", "UI_map_island_reward_info", (0, -230), (540, 90), 26, BODY, False),
                      node("Keys", (0, -130), (260, 70), children=[
                          emoji("Icon", "1f511", (-70, 0), 56),
                          node("Value", (40, 0), (160, 60), [text("0/0", 40, TITLE, True)]),
                      ]),
                      node("Rewards", (0, 20), (520, 120), widgets=[
                          {"type": "GridLayout", "cellSize": [110, 110], "spacing": [16, 0], "columns": 4,
                           "centerRows": True}]),
                      primary("Find", "OnClickButton", (0, 250),
                              [label("Label", "UI_frag_round_tip_find", (0, -4), (300, 72))]),
                      primary("Open", "OnClickButton", (0, 250),
                              [label("Label", "UI_frag_round_tip_open", (0, -4), (300, 72))],
                              picture="Art/UI/button_green", active=False),
                      node("Taken", (0, 250), (340, 96), children=[
                          label("Label", "UI_map_reward_taken", (0, 0), (340, 72), 32, TITLE)], active=False),
                  ])


def new_restaurant():
    return dialog("NewRestaurantDialog", "NewRestaurantDialog",
                  {"boosters": "Panel/Rewards", "txtName": "Panel/Name", "txtDesc": "Panel/Desc"},
                  [620, 760], [
                      label("Title", "UI_map_new_restaurant_title", (0, -320), (460, 70), 42, TITLE),
                      emoji("Icon", "1f3ea", (0, -200), 120),
                      node("Name", (0, -90), (540, 64), [text("", 38, TITLE, True)]),
                      node("Desc", (0, -10), (540, 100), [text("", 26, BODY, False, wrap=True)]),
                      node("Rewards", (0, 130), (520, 120), widgets=[
                          {"type": "GridLayout", "cellSize": [110, 110], "spacing": [16, 0], "columns": 4,
                           "centerRows": True}]),
                      primary("Collect", "ClickCloseDialog", (0, 280),
                              [label("Label", "UI_map_collect", (0, -4), (300, 72))], picture="Art/UI/button_green"),
                  ])


def world_chooser():
    return dialog("ChooseTheWorldDialog", "ChooseTheWorldDialog", {"items": "Panel/Items"}, [620, 760], [
        label("Title", "UI_map_world_title", (0, -320), (460, 70), 42, TITLE),
        node("Items", (0, 40), (540, 600), widgets=[
            {"type": "GridLayout", "cellSize": [520, 130], "spacing": [0, 20], "columns": 1, "padding": [10, 10]}]),
    ])


def clips():
    sway = {"clips": {"animation": {"keys": [
        {"time": 0, "rotation": -4, "scale": 1},
        {"time": 0.8, "rotation": 4, "scale": 1.04},
        {"time": 1.6, "rotation": -4, "scale": 1},
    ]}}}
    hop = {"clips": {"animation": {"keys": [
        {"time": 0, "position": [0, 0]},
        {"time": 0.18, "position": [0, -22]},
        {"time": 0.36, "position": [0, 0]},
        {"time": 0.5, "position": [0, 0]},
    ]}}}
    return sway, hop


def main():
    write("GUI/Map/MapViews", map_strip())
    write("GUI/Map/IslandView", island())
    write("GUI/Map/LevelItem", level_item())
    write("GUI/Map/ChooseTheWorldItem", world_item())
    write("GUI/Dialogs/UnlockMap/UnlockMapDialog", unlock_map())
    write("GUI/Dialogs/UnlockMap/ChestRewardDialog", chest())
    write("GUI/Dialogs/UnlockMapIsLand/UnlockMapIsLandDialog", island_reward())
    write("GUI/Dialogs/NewRestaurant/NewRestaurantDialog", new_restaurant())
    write("GUI/Dialogs/ChooseTheWorld/ChooseTheWorldDialog", world_chooser())
    sway, hop = clips()
    write("Art/Anim/MapSway", sway)
    write("Art/Anim/MapHop", hop)


if __name__ == "__main__":
    main()
