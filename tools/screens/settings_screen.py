#!/usr/bin/env python3
"""The settings screen (assets/prefabs/Settings.json) and the menu's gear
button that opens it. Two rows, SOUND and MUSIC, each a switch; a tap on
the row flips it. Layout units are the canvas's reference resolution,
1080 x 1920. Run from anywhere: python3 tools/screens/settings_screen.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ui import call, fill, image, node, rect, text, write_prefab  # noqa: E402

ROOT = "Settings"
NAVY, NAVY_DARK, INK = "#1F2D5C", "#0E1838", "#14204A"
PANEL, PANEL_EDGE = "#F4F7FF", "#C9D6FF"
RED, RED_DARK = "#FF5A5F", "#A8242A"
SLATE, SLATE_DARK = "#8A97B8", "#5B6788"
GREEN = "#2ECC71"
ROW = (860, 220)


def gear(size, color, hole_color):
    """A cog of eight teeth: four bars crossed under a round body with a hole."""
    teeth = [node(f"Tooth {i}", rect((0, 0), (size * 0.26, size)), image(color, size * 0.06),
                  transform={"rotation": [0, 0, 45 * i]}) for i in range(4)]
    return teeth + [node("Body", rect((0, 0), (size * 0.74, size * 0.74)), image(color, size * 0.37)),
                    node("Hole", rect((0, 0), (size * 0.3, size * 0.3)), image(hole_color, size * 0.15))]


def settings_button():
    """The menu's round gear button, under the wallet at the top left."""
    path = "Menu/Menu Canvas/Settings Button"
    face = node("Face", rect((0, 6), (120, 114)), image(SLATE, 57), children=gear(76, "#FFFFFF", SLATE))
    button = {"type": "Button", "targetGraphic": path + "/Face", "onClick": [call("Menu", "UIManager", "OpenSettings")]}
    return node("Settings Button", rect((36, -170), (120, 126), (0, 1), pivot=(0, 1)), image(SLATE_DARK, 60, True),
                button, children=[face])


def switch_row(name, label, handler, y):
    path = f"{ROOT}/Panel/{name}"
    switch = node("Switch", rect((250, 0), (220, 110)), {
        "type": "ToggleSwitch", "track": f"{path}/Switch/Track", "knob": f"{path}/Switch/Track/Knob",
        "state": f"{path}/Switch/State"}, children=[
        node("Track", rect((0, 0), (200, 100)), image(GREEN, 50), children=[
            node("Knob", rect((50, 0), (84, 84)), image("#FFFFFF", 42))]),
        node("State", rect((-190, 0), (130, 80)), text("ON", 48, NAVY))])
    button = {"type": "Button", "targetGraphic": path, "onClick": [call(ROOT, "SettingsScreen", handler)]}
    return node(name, rect((0, y), ROW), image("#FFFFFF", 40, True), button, children=[
        node("Label", rect((-170, 0), (420, 110)), text(label, 72, NAVY, align="MiddleLeft")),
        switch])


def screen():
    close = node("Close", rect((-100, -95), (130, 130), (1, 1)), image(RED_DARK, 65, True),
                 {"type": "Button", "targetGraphic": f"{ROOT}/Close/Face",
                  "onClick": [call(ROOT, "MenuScreen", "Close")]}, children=[
        node("Face", rect((0, 8), (130, 118)), image(RED, 59), children=[
            node("Label", fill(), text("X", 72, "#FFFFFF", RED_DARK, 6, shadow=(0, -4)))])])
    title = node("Title", rect((0, -210), (800, 130), (0.5, 1)),
                 text("SETTINGS", 110, "#FFFFFF", NAVY_DARK, 9, shadow=(0, -7)))
    icon = node("Icon", rect((0, 330), (170, 170)), children=gear(170, "#C9D6FF", INK))
    panel = node("Panel", rect((0, -60), (940, 560)), image(PANEL_EDGE, 56), children=[
        node("Inner", rect((0, 0), (920, 540)), image(PANEL, 50)),
        switch_row("Sound", "SOUND", "ToggleSound", 120),
        switch_row("Music", "MUSIC", "ToggleMusic", -120)])
    hint = node("Hint", rect((0, 120), (1000, 80), (0.5, 0)), text("Tap a row to turn it on or off", 42, "#C9D6FF"))
    return node(ROOT, {"type": "Canvas", "referenceResolution": [1080, 1920], "minimumSize": [1080, 1420], "sortOrder": 30},
                {"type": "LayoutRect"},
                {"type": "SettingsScreen", "soundSwitch": f"{ROOT}/Panel/Sound/Switch",
                 "musicSwitch": f"{ROOT}/Panel/Music/Switch"},
                {"type": "MenuScreen"}, active=False, children=[
        node("Backdrop", fill(), image(INK, 0, True)), title, icon, panel, hint, close])


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    write_prefab(os.path.join(here, "..", "..", "assets", "prefabs", "Settings.json"), screen())
