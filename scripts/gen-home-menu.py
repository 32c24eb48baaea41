#!/usr/bin/env python3
"""Writes the home screen's menu: the bar of round buttons under the world map, the side menu
that opens from its last button, and the button piece they share.

    scripts/gen-home-menu.py

The bar holds seven buttons across the frame: each is a thumb's size (88 px), they stand 8 px
apart, and the row keeps 24 px clear of the frame's sides. The groups carry "mirrored", so in
the left-handed layout they swap sides while each keeps its own order.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("map_screens", os.path.join(HERE, "gen-map-screens.py"))
ms = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ms)
write = ms.write

W = 720
TITLE = ms.TITLE
BUTTON = 88  # a tap target's least size
GAP = 8  # between neighbouring tap targets
SIDE = 24  # kept clear of the frame's sides
BOTTOM = 96  # the bar's centre above the frame's bottom edge
PITCH = BUTTON + GAP
BAR = 7  # buttons across: three on the left, three on the right and the menu
ROW = BAR * BUTTON + (BAR - 1) * GAP
assert ROW <= W - 2 * SIDE, "the bar does not fit between the side margins"
FIRST = (W - ROW) // 2  # the first button's left edge
# The side menu's column: a label under each button, the panel's edge around them.
SIDE_MENU_WIDTH = 124
SIDE_MENU_SPACING = 48


def image(picture=None, **extra):
    w = {"type": "Image"}
    if picture:
        w["picture"] = picture
    w.update(extra)
    return w


def entry_piece():
    # The round button with its icon, its label under it (no wider than the button, so labels
    # of neighbours never touch) and the badge on the top-right of its disc.
    return {
        "name": "MenuEntry", "size": [BUTTON, BUTTON],
        "widgets": [image("Art/UI/item_bg"), {"type": "Button", "operation": "OnClick"}],
        "children": [
            {"name": "Icon", "position": [0, -6], "size": [58, 58],
             "widgets": [image(preserveAspect=True, raycastTarget=False)]},
            {"name": "Label", "anchor": [0.5, 1], "pivot": [0.5, 0], "position": [0, -4], "size": [BUTTON, 30],
             "widgets": [{"type": "Text", "text": "", "fontSize": 20, "color": TITLE, "bold": True, "wrap": False}],
             "behaviour": {"type": "LanguageItem", "fields": {"txtValue": ""}, "values": {"key": "UI_menu_menu"}}},
            {"name": "Mark", "prefab": "GUI/Style/Badge", "position": [30, -30], "size": [36, 36], "active": False,
             "children": [{"name": "Value", "widgets": [{"type": "Text", "text": "!", "fontSize": 24,
                                                          "color": "#ffffff", "bold": True, "wrap": False}]}]},
        ],
    }


def entry(name, emoji, key, behaviour=None, operation=None, children=()):
    e = {"name": name, "prefab": "GUI/Home/MenuEntry"}
    if behaviour:
        e["behaviour"] = behaviour
    if operation:
        e["widgets"] = [{"type": "Button", "operation": operation}]
    e["children"] = [
        {"name": "Icon", "widgets": [{"type": "Image", "picture": "Art/Emoji/" + emoji}]},
        {"name": "Label", "behaviour": {"type": "LanguageItem", "fields": {"txtValue": ""}, "values": {"key": key}}},
    ] + list(children)
    return e


def noticed(kind, **fields):
    return {"type": kind, "fields": dict({"panelNotification": "Mark"}, **fields)}


def from_middle(left, width):
    # The x of a piece `left` px from the frame's left edge, from the bottom edge's middle: the
    # bar stays together in the middle of a wider screen.
    return left + width // 2 - W // 2


def group(name, first, entries):
    # `first` buttons from the left.
    width = len(entries) * BUTTON + (len(entries) - 1) * GAP
    return {
        "name": name, "anchor": [0.5, 1], "mirrored": True,
        "position": [from_middle(FIRST + first * PITCH, width), -BOTTOM],
        "size": [width, BUTTON],
        "widgets": [{"type": "GridLayout", "cellSize": [BUTTON, BUTTON], "spacing": [GAP, 0],
                     "columns": len(entries), "padding": [0, 0], "centerRows": True}],
        "children": entries,
    }


def home_menu():
    left = group("Left", 0, [
        entry("Daily", "1f381", "UI_menu_daily", noticed("DailyButton")),
        entry("Wheel", "1f3a1", "UI_menu_wheel", noticed("SpinButton")),
        # The video sign stays on its own button, clear of the neighbour.
        entry("FreeDiamonds", "1f48e", "UI_menu_free_diamonds", noticed("RewardButton", anim="Icon"), children=[
            {"name": "Video", "position": [-26, 24], "size": [36, 36],
             "widgets": [image("Art/Emoji/1f4fa", preserveAspect=True, raycastTarget=False)]}]),
    ])
    right = group("Right", 3, [
        entry("Rank", "1f3c6", "UI_menu_rank", noticed("RankButton")),
        entry("Shop", "1f6d2", "UI_menu_shop", operation="OnClickShop"),
        entry("Upgrade", "1f9d1-200d-1f373", "UI_menu_upgrade", operation="OnClickUpgrade"),
    ])
    side = {
        "name": "SideMenu", "anchor": [0.5, 0], "mirrored": True, "pivot": [0.5, 1], "position": [-14, -10],
        "size": [SIDE_MENU_WIDTH, 150],
        "widgets": [image("Art/UI/panel"),
                    {"type": "GridLayout", "cellSize": [BUTTON, BUTTON], "spacing": [0, SIDE_MENU_SPACING],
                     "columns": 1, "padding": [0, 16], "centerRows": True}],
        "children": [
            entry("Achievements", "1f3af", "UI_menu_achievements", noticed("AchievementButton")),
            entry("Profile", "1f464", "UI_menu_profile", operation="OnClickProfile"),
            entry("Subscribe", "1f4e7", "UI_menu_subscribe", operation="OnClickSubscribe"),
            entry("Settings", "2699", "UI_menu_settings", operation="OnClickSetting"),
            entry("World", "1f5fa", "UI_menu_world", operation="OnClickWorld"),
            entry("Rate", "2b50", "UI_menu_rate", operation="OnClickRate"),
        ],
    }
    menu = entry("Menu", "1f4cb", "UI_menu_menu", noticed("MenuButton", menu="SideMenu"), children=[side])
    menu = dict({"name": "Menu", "prefab": "GUI/Home/MenuEntry", "anchor": [0.5, 1], "mirrored": True,
                 "position": [from_middle(FIRST + (BAR - 1) * PITCH, BUTTON), -BOTTOM], "size": [BUTTON, BUTTON]},
                **menu)
    return {
        "name": "HomeMenu", "position": [0, 0], "size": [W, 1280], "stretch": 1,
        "behaviour": {"type": "MenuUI", "values": {"bgMusic": "Sounds/UI/Home/bg"}},
        "children": [left, right, menu],
    }


def main():
    write("GUI/Home/MenuEntry", entry_piece())
    write("GUI/Home/HomeMenu", home_menu())


if __name__ == "__main__":
    main()
