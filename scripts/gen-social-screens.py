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


# 460 wide: clear of the close cross at a 620 px panel's corner.
def title(key, y, width=460):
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
    stars = [node("Star%d" % i, ((i - (STAR_SLOTS - 1) / 2) * 21, 0), (20, 20), [image("Art/Emoji/2b50", "#00000033")],
                  [node("On", size=(20, 20), widgets=[image("Art/Emoji/2b50")], active=False)])
             for i in range(STAR_SLOTS)]
    fill = node("Progress", (-14, 46), (340, 48), children=[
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
        node("Cup", (-232, -16), (88, 88), [image(CUPS[0])]),
        node("Stars", (-232, 50), (110, 22), children=stars),
        node("Title", (-14, -52), (324, 44), [text("", 30, TITLE, True, align="Left", wrap=False)]),
        node("Desc", (-14, -10), (324, 40), [text("", 22, BODY, False, align="Left")]),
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
        label("Head", "UI_ach_unlocked", (20, -34), (360, 40), 26, MUTED, False),
        node("Title", (20, 14), (360, 50), [text("", 34, TITLE, True, wrap=False)]),
        primary("Close", "OnClickClose", (250, -44), [emoji("Icon", "2705", (0, 0), 40)], size=(88, 88),
                picture="Art/UI/button_green"),
    ], behaviour={"type": "OneAchievementUnlockedItem", "fields": {"txtTitle": "Title"}}, active=False)
    d = frame("AchievementUnlockedDialog", "AchievementUnlockedDialog",
              {"oneUnlockedItem": "Notices/Notice", "tranSpawn": "Notices/Spawn", "tranEnd": "Notices/End",
               "panel": "Notices/Anim"},
              (600, 150), [])
    # No panel of its own: the notices slide from the top edge onto the home screen, in the
    # middle of a wider one.
    d["children"] = [d["children"][0],
                     node("Notices", size=(720, 1280), anchor=[0.5, 0], pivot=[0.5, 0], children=[
                         node("Anim", size=(0, 0)),
                         node("Spawn", (360, -90), anchor=[0, 0]),
                         node("End", (360, TOP_BAR + 100), anchor=[0, 0]),
                         dict(notice, anchor=[0, 0], position=[360, -90]),
                     ])]
    d["children"][0]["widgets"][0]["color"] = "#00000055"
    return d


def toggle_row(name, key, y, x=0, width=520):
    # The label takes what the switch leaves of the row.
    label_width = width - 100
    return node(name, (x, y), (width, 88), children=[
        dict(label("Label", key, (-width / 2 + label_width / 2, 0), (label_width, 60), 32, BODY),
             widgets=[text("", 32, BODY, True, align="Left")]),
        node("Switch", (width / 2 - 44, 0), (88, 88), [image("Art/UI/toggle_bg"), {"type": "Toggle", "graphic": "Check"}],
             [node("Check", size=(88, 88), widgets=[image("Art/UI/check")])]),
    ])


def link_button(name, operation, key, picture="Art/UI/button_blue", **extra):
    return primary(name, operation, (0, 0), [label("Label", key, (0, -3), (240, 60), 30)], size=(270, 80),
                   picture=picture, **extra)


# (row, text key, the dialog's field): the accessibility switches, under their heading.
ACCESS_SWITCHES = [("Relaxed", "UI_setting_relaxed", "tgRelaxed"),
                   ("LeftHanded", "UI_setting_left_handed", "tgLeftHanded"),
                   ("LargerText", "UI_setting_larger_text", "tgLargerText"),
                   ("ReducedMotion", "UI_setting_reduced_motion", "tgReducedMotion")]


def setting_dialog():
    language = node("Language", (0, -295), (520, 88), children=[
        dict(label("Label", "UI_setting_language", (-160, 0), (200, 60), 32, BODY),
             widgets=[text("", 32, BODY, True, align="Left")]),
        primary("Choose", "OnClickLanguage", (110, 0), [node("Name", (0, -3), (260, 60),
                                                            [text("", 30, ON_DARK, True, wrap=False)])],
                size=(300, 88), picture="Art/UI/button_blue"),
    ])
    links = node("Links", (0, 270), (560, 176), widgets=[
        {"type": "GridLayout", "cellSize": [270, 80], "spacing": [16, 16], "columns": 2, "padding": [0, 0],
         "centerRows": True}], children=[
        link_button("Email", "ClickEmail", "UI_setting_email"),
        link_button("Contact", "ClickContact", "UI_setting_contact"),
        link_button("StorePage", "ClickLoginFb", "UI_setting_store_page"),
    ])
    info = [node("Version", (0, 410), (520, 36), [text("", 22, MUTED)]),
            node("UserId", (0, 450), (520, 36), [text("", 22, MUTED, wrap=False)])]
    access = [dict(label("Heading", "UI_setting_access", (0, -215), (520, 50), 34, TITLE))]
    access += [toggle_row(row, key, -145 + 90 * i) for i, (row, key, _) in enumerate(ACCESS_SWITCHES)]
    fields = {"txtVersion": "Panel/Version", "txtUserId": "Panel/UserId",
              "txtLanguage": "Panel/Language/Choose/Name", "txtFacebook": "Panel/Links/StorePage/Label",
              "tgSound": "Panel/Sound/Switch", "tgMusic": "Panel/Music/Switch",
              "btnContact": "Panel/Links/Contact", "btnStorePage": "Panel/Links/StorePage",
              "btnEmail": "Panel/Links/Email"}
    fields.update({field: "Panel/%s/Switch" % row for row, _, field in ACCESS_SWITCHES})
    # Sound and music share a row, so the accessibility switches fit below them.
    return frame("SettingDialog", "SettingDialog", fields, (620, 1040),
                 [title("UI_setting_title", -465), toggle_row("Sound", "UI_setting_sound", -385, -135, 260),
                  toggle_row("Music", "UI_setting_music", -385, 135, 260), language] + access + [links] + info)


# Stored language numbers, in the order the choice lists them.
LANGUAGES = [("en", 1), ("de", 0), ("es", 2), ("fr", 3), ("id", 4), ("it", 5), ("vi", 6)]


def language_dialog():
    items = [node("Language_" + code, size=(460, 88),
                  widgets=[image("Art/UI/card"), {"type": "Toggle", "graphic": "On"}],
                  children=[node("On", size=(460, 88), widgets=[image("Art/UI/button")]),
                            node("Name", (0, -3), (400, 60), [text("", 32, TITLE, True, wrap=False)])],
                  behaviour={"type": "ChangeLanguageItem", "fields": {"txtName": "Name"},
                             "values": {"language": value}})
             for code, value in LANGUAGES]
    grid = node("Items", (0, 50), (460, 720), widgets=[
        {"type": "GridLayout", "cellSize": [460, 88], "spacing": [0, 14], "columns": 1, "padding": [0, 0],
         "centerRows": True}], children=items)
    return frame("ChangeLanguageDialog", "ChangeLanguageDialog", {}, (620, 900),
                 [title("UI_setting_language", -380), grid])


def tab(name, index, key, x):
    return node(name, (x, 0), (270, 80), [image("Art/UI/card"), {"type": "Toggle", "graphic": "On"}],
                [node("On", size=(270, 80), widgets=[image("Art/UI/button")]),
                 node("Label", (0, -2), (240, 60), [text("", 30, TITLE, True, wrap=False)],
                      behaviour={"type": "LanguageItem", "fields": {"txtValue": ""}, "values": {"key": key}})],
                behaviour={"type": "Tab", "fields": {"txtText": "Label"}, "values": {"tabIndex": index}})


def choice_item(behaviour, size):
    return node("Item", size=(size, size), widgets=[image("Art/UI/item_bg"), button("ClickAvatar")], children=[
        node("Picture", size=(size - 24, size - 24), widgets=[dict(image(), preserveAspect=True, raycastTarget=False)]),
        node("Selected", (size / 2 - 16, -size / 2 + 16), (36, 36), [image("Art/Emoji/2705")], active=False),
    ], behaviour={"type": behaviour, "fields": {"imgAvatar": "Picture", "tranSelected": "Selected"}}, active=False)


def grid(cell, columns=4):
    return {"type": "GridLayout", "cellSize": [cell, cell], "spacing": [16, 16], "columns": columns,
            "padding": [0, 0], "centerRows": True}


def profile_dialog():
    preview = node("Preview", (-170, -270), (170, 170), children=[
        # The frame is the plate the avatar stands on.
        node("Frame", size=(170, 170), widgets=[dict(image("Art/UI/panel"), raycastTarget=False)]),
        node("Avatar", size=(124, 124), widgets=[dict(image("Art/Emoji/1f468-200d-1f373"), preserveAspect=True)]),
        node("Expries", (0, 102), (240, 30), [text("", 22, MUTED, wrap=False)]),
    ], behaviour={"type": "AvatarInfoView", "fields": {"imgAvatar": "Avatar", "txtExpries": "Expries"}})
    name = node("Name", (110, -290), (320, 150), children=[
        dict(label("Label", "UI_profile_nickname", (0, -46), (320, 44), 28, BODY),
             widgets=[text("", 28, BODY, True, align="Left")]),
        node("Input", (0, 10), (320, 72), [image("Art/UI/input_bg"),
                                           {"type": "TextInput", "characterLimit": 16, "fontSize": 28,
                                            "color": BODY}]),
    ])
    avatars = node("Avatars", (0, 120), (560, 400), behaviour={
        "type": "TabAvatar", "fields": {"panel": "", "avatarItem": "Item", "panelAvatar": "Grid"}, "values": {"tabIndex": 0}},
        children=[choice_item("AvatarItem", 120), node("Grid", size=(560, 400), widgets=[grid(120)])])
    frames = node("Frames", (0, 120), (560, 400), behaviour={
        "type": "TabFrame", "fields": {"panel": "", "frameItem": "Item", "panelFrame": "Grid"}, "values": {"tabIndex": 1}},
        children=[choice_item("FrameItem", 120), node("Grid", size=(560, 400), widgets=[grid(120)])])
    tabs = node("Tabs", (0, 0), (580, 900), children=[
        node("Bar", (0, -110), (560, 80), children=[tab("TabAvatar", 0, "UI_profile_tab_avatar", -140),
                                                    tab("TabFrame", 1, "UI_profile_tab_frame", 140)]),
        avatars, frames,
    ], behaviour={"type": "TabBase"})
    ok = primary("Ok", "ClickOk", (0, 378), [label("Label", "UI_ok", (0, -3), (280, 60), 32)], size=(320, 96),
                 picture="Art/UI/button_green")
    return frame("EditProfileDialog", "ProfileDialogs", {"inputNickname": "Panel/Name/Input", "tabBase": "Panel/Tabs",
                                                     "infoView": "Panel/Preview", "imgFrame": "Panel/Preview/Frame"},
                 (620, 900), [title("UI_profile_title", -380), preview, name, tabs, ok])


def subscribe_dialog():
    policy = node("Policy", (0, 40), (520, 88), children=[
        node("Switch", (-216, 0), (72, 72), [image("Art/UI/toggle_bg"), {"type": "Toggle", "graphic": "Check"}],
             [node("Check", size=(72, 72), widgets=[image("Art/UI/check")])]),
        dict(label("Label", "UI_bindemail_policy", (44, 0), (420, 80), 26, BODY),
             widgets=[text("", 26, BODY, False, align="Left")]),
    ])
    return frame("SubscribeDialog", "SubscribeDialog",
                 {"inputEmail": "Panel/Email", "txtContent": "Panel/Content", "tgPolicy": "Panel/Policy/Switch"},
                 (620, 620), [
                     title("UI_bindemail_title", -240),
                     emoji("Gem", "1f48e", (-230, -140), 64),
                     node("Content", (40, -140), (440, 110), [text("", 28, BODY)]),
                     node("Email", (0, -40), (520, 72), [image("Art/UI/input_bg"),
                                                         {"type": "TextInput", "characterLimit": 80, "fontSize": 28,
                                                          "color": BODY}]),
                     policy,
                     primary("Subscribe", "OnClickSubscribe", (0, 200),
                             [label("Label", "UI_bindemail_button", (0, -3), (280, 60), 32)], size=(320, 96),
                             picture="Art/UI/button_green"),
                 ])


def main():
    write("GUI/Dialogs/Achievement/AchievementDialog", achievement_dialog())
    write("GUI/Dialogs/Achievement/AchievementUnlockedDialog", unlocked_dialog())
    write("GUI/Dialogs/Setting/SettingDialog", setting_dialog())
    write("GUI/Dialogs/Setting/ChangeLanguageDialog", language_dialog())
    write("GUI/Dialogs/Profiles/EditProfileDialog", profile_dialog())
    write("GUI/Dialogs/Subscribe/SubscribeDialog", subscribe_dialog())


if __name__ == "__main__":
    main()
