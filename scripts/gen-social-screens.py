#!/usr/bin/env python3
"""Writes the prefabs of the achievement list and its notices, the profile, the settings, the
language choice and the e-mail binding dialogs.

    scripts/gen-social-screens.py

The building blocks (nodes, labels, buttons, the dialog frame) are the world map's, so every
meta-game dialog shares one look.
"""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location("map_screens", os.path.join(HERE, "gen-map-screens.py"))
ms = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ms)
node, image, text, button, label, emoji, primary, write = (
    ms.node, ms.image, ms.text, ms.button, ms.label, ms.emoji, ms.primary, ms.write)

TITLE = ms.TITLE
BODY = ms.BODY
MUTED = "#6b5440"
ON_DARK = ms.ON_DARK

# A cup per level taken: none yet, bronze, silver, gold, the trophy, the crown.
CUPS = ["Art/Emoji/1f3c5", "Art/Emoji/1f949", "Art/Emoji/1f948", "Art/Emoji/1f947", "Art/Emoji/1f3c6",
        "Art/Emoji/1f451"]
STAR_SLOTS = 5


def title(key, y, width=480):
    return label("Title", key, (0, y), (width, 70), 44, TITLE)


# The home screen's top bar stays above every dialog (rewards fly into it), so panels start
# below it: the frame's top 190 px are the bar's.
TOP_BAR = 190


def frame(name, behaviour, fields, panel_size, children, values=None):
    d = ms.dialog(name, behaviour, fields, panel_size, children, values)
    d["layer"] = "Popup"
    free = 1280 - 48 - TOP_BAR
    d["children"][1]["position"] = [0, TOP_BAR + free / 2 - 640]
    return d


def achievement_item():
    stars = [node("Star%d" % i, ((i - (STAR_SLOTS - 1) / 2) * 24, 0), (22, 22), [image("Art/Emoji/2b50", "#00000033")],
                  [node("On", size=(22, 22), widgets=[image("Art/Emoji/2b50")], active=False)])
             for i in range(STAR_SLOTS)]
    fill = node("Progress", (-30, 46), (340, 48), children=[
        node("Bar", size=(340, 40), children=[
            node("Track", (-50, 0), (240, 32), [image("Art/UI/bar_bg")], [
                node("Fill", size=(232, 24), widgets=[dict(image("Art/UI/bar_fill"), imageType="Filled",
                                                            fillMethod="Horizontal", fillOrigin="Left")]),
            ]),
            node("Value", (125, 0), (90, 36), [text("0/0", 24, BODY, True, wrap=False, align="Left")]),
        ]),
        primary("Take", "OnClickTake", (0, 0), [label("Label", "UI_ach_take", (0, -3), (200, 40), 26)],
                size=(220, 56), picture="Art/UI/button_green", active=False),
    ], behaviour={"type": "FillAchievementItem",
                  "fields": {"txtValue": "Bar/Value", "fill": "Bar/Track/Fill", "bg": "Bar", "tranButton": "Take"}})
    rewards = node("Rewards", (250, 0), (100, 160), children=[
        dict(ms.booster_view("Coins", (0, -38)), scale=[0.8, 0.8], behaviour={"type": "IBooster", "fields": {
            "imgBooster": "Icon", "txtValue": "Count"}, "values": {"booster": {"type": 2, "value": 0}}}),
        dict(ms.booster_view("Diamonds", (0, 40)), scale=[0.8, 0.8], behaviour={"type": "IBooster", "fields": {
            "imgBooster": "Icon", "txtValue": "Count"}, "values": {"booster": {"type": 3, "value": 0}}}),
    ], behaviour={"type": "RewardAchievement"})
    return node("Item", size=(620, 170), widgets=[image("Art/UI/card")], children=[
        node("Cup", (-240, -14), (96, 96), [image(CUPS[0])]),
        node("Stars", (-240, 56), (120, 24), children=stars),
        node("Title", (-30, -52), (340, 44), [text("", 30, TITLE, True, align="Left", wrap=False)]),
        node("Desc", (-30, -10), (340, 40), [text("", 22, BODY, False, align="Left")]),
        fill,
        rewards,
    ], behaviour={"type": "AchievementItem",
                  "fields": {"txtTitle": "Title", "txtDesc": "Desc", "reward": "Rewards", "fill": "Progress",
                             "cup": "Cup", "tranStars": "Stars"},
                  "values": {"cupSprites": CUPS}})


def achievement_dialog():
    view = node("Scroll", (0, 50), (640, 880), [{"type": "ScrollView", "content": "Content", "horizontal": False}],
                [node("Content", size=(620, 0), anchor=[0.5, 0], pivot=[0.5, 0],
                      widgets=[{"type": "GridLayout", "cellSize": [620, 170], "spacing": [0, 12],
                                "columns": 1, "padding": [0, 8], "centerRows": True}])])
    return frame("AchievementDialog", "AchievementDialog",
                 {"achieItem": "Panel/Item", "rectContent": "Panel/Scroll/Content",
                  "grid": "Panel/Scroll/Content", "scroll": "Panel/Scroll"},
                 (680, 1020), [title("UI_ach_title", -450), view, dict(achievement_item(), active=False)])


def unlocked_dialog():
    notice = node("Notice", (0, -700), (600, 150), [image("Art/UI/panel")], [
        node("Cup", (-230, 0), (90, 90), [image("Art/Emoji/1f3c6")]),
        label("Head", "UI_ach_unlocked", (30, -34), (380, 40), 26, MUTED, False),
        node("Title", (30, 14), (380, 50), [text("", 34, TITLE, True, wrap=False)]),
        primary("Close", "OnClickClose", (250, -44), [emoji("Icon", "2705", (0, 0), 40)], size=(88, 88),
                picture="Art/UI/button_green"),
    ], behaviour={"type": "OneAchievementUnlockedItem", "fields": {"txtTitle": "Title"}}, active=False)
    d = frame("AchievementUnlockedDialog", "AchievementUnlockedDialog",
              {"oneUnlockedItem": "Notices/Notice", "tranSpawn": "Notices/Spawn", "tranEnd": "Notices/End",
               "panel": "Notices/Anim"},
              (600, 150), [])
    # No panel of its own: the notices slide from the top edge onto the home screen.
    d["children"] = [d["children"][0],
                     node("Notices", size=(720, 1280), anchor=[0, 0], pivot=[0, 0], children=[
                         node("Anim", size=(0, 0)),
                         node("Spawn", (360, -90), anchor=[0, 0]),
                         node("End", (360, TOP_BAR + 100), anchor=[0, 0]),
                         dict(notice, anchor=[0, 0], position=[360, -90]),
                     ])]
    d["children"][0]["widgets"][0]["color"] = "#00000055"
    return d


def main():
    write("GUI/Dialogs/Achievement/AchievementDialog", achievement_dialog())
    write("GUI/Dialogs/Achievement/AchievementUnlockedDialog", unlocked_dialog())


if __name__ == "__main__":
    main()
