#!/usr/bin/env python3
"""Writes the fortune wheel and single chest screens:
assets/prefabs/FortuneWheel.json and SingleChest.json.

The JSON files are the shipped assets (--check-assets validates them); this
script keeps their widgets consistent. Each screen is a plain root (switched
on and off by the menu). The wheel is a canvas; the chest screen holds a 3D
stage in front of the camera (backdrop, chest, light, rays) and a canvas over
it, and covers the canvases below while it shows. The wheel's segments are its items in
segment order and its random pool is the same list; the chest's pool is its
own. Layout units are the canvases' reference resolution, 1080 x 1920.
Run from anywhere: python3 tools/screens/make_drop_screens.py"""

from make_screens import (GOLD_TEXT, GOLD_OUTLINE, GREEN, GREEN_DARK, INK, NAVY, NAVY_DARK, RED, RED_DARK, bind,
                          chunky_button, image, obj, rect, text, write)

WHEEL_SEGMENTS = [  # (item asset, share of the random pool's 100)
    ("RedCap", 20), ("PartyCone", 18), ("StarShades", 15), ("SkiGoggles", 14),
    ("SharkFin", 12), ("TopHat", 10), ("SnorkelMask", 6), ("VikingHelmet", 5),
]
CHEST_POOL = [("DragonWings", 20), ("AngelWings", 20), ("JetPack", 20), ("Crown", 10), ("VikingHelmet", 15),
              ("SnorkelMask", 15)]
SEGMENT_COLOURS = ["#E74C3C", "#F39C12", "#27AE60", "#2E86C1", "#8E44AD", "#16A085", "#D35400", "#C0392B"]
BACKDROP = [0.09, 0.14, 0.32, 1]


def placed(o, position=None, rotation=None, scale=None):
    t = {}
    if position:
        t["position"] = list(position)
    if rotation:
        t["rotation"] = list(rotation)
    if scale:
        t["scale"] = list(scale)
    o["transform"] = t
    return o


def mesh(name, shape, color, position=(0, 0, 0), scale=(1, 1, 1), emission=None, children=None):
    renderer = {"type": "MeshRenderer", "mesh": shape, "color": color}
    if emission is not None:
        renderer["floats"] = {"_Emission": emission}
    return placed(obj(name, [renderer], children), position, None, scale)


def effect_fields(**settings):
    fields = {"type": "ParticleEffect", "playOnAwake": False, "looping": False, "worldSpace": False}
    fields.update(settings)
    return fields


def effect(name, position, rotation=None, **settings):
    return placed(obj(name, [effect_fields(**settings)]), position, rotation)


def headline(label, colors):
    return obj("Headline", [rect(pos=(0, 1200), size=(880, 200)), image(colors[0], 70),
                            text(label, 84, "#FFFFFF", colors[1], 8, shadowOffset=[0, -7], bestFit=True, minSize=42,
                                 maxSize=84, padding=[60, 16])])


def back_button(parent, root):
    return chunky_button("Exit", parent + "/Exit", (0, -830), (420, 140), (RED_DARK, RED), "BACK", 64,
                         [bind(root, "MenuScreen", "Close")])


# ---------------------------------------------------------------- wheel

def wheel_screen():
    root = "Fortune Wheel"
    group = root + "/Wheel Holder/Wheel Group"
    items = [item for item, _ in WHEEL_SEGMENTS]
    spin = chunky_button("Spin", group + "/Spin", (0, -330), (300, 110), ("#B9770E", "#F5B041"), "SPIN", 64,
                         [bind(root, "WheelSpinDrop", "SpinForItem")])
    spin["components"].append({"type": "FadeGroup"})
    # The pointer's tip is the middle of its slice: at (0, 278) it sits on the rim.
    pointer = obj("Pointer", [rect(pos=(0, 278), size=(150, 150)), image("#FFFFFF", 0, sprite="wedge-46")], [
        obj("Core", [rect(pos=(0, -8), size=(110, 110)), image(RED_DARK, 0, sprite="wedge-40")])])
    wheel_group = obj("Wheel Group", [rect(size=(600, 600))], [
        obj("Rim", [rect(size=(600, 600)), image("#F4D03F", 300)], [
            obj("Rim Shade", [rect(size=(576, 576)), image("#7D3C98", 288)])]),
        obj("Wheel", [rect(size=(560, 560)), {"type": "PhysicsBody2D"},
                      {"type": "FortuneWheelFace", "wheel": root, "segmentColors": SEGMENT_COLOURS,
                       "pictureSize": 112, "pictureDistance": 0.64}]),
        obj("Hub", [rect(size=(120, 120)), image("#F4D03F", 60)], [obj("Face", [rect(size=(84, 84)), image("#FFFFFF", 42)])]),
        pointer, spin])
    # Particle effects on the canvas draw with it, in canvas units: sparks
    # round the rim behind the wheel, confetti over everything.
    rounds = obj("Rounds", [rect(pos=(0, 120), size=(10, 10)), effect_fields(
        duration=0.5, emissionRate=0, burstCount=60, lifetime=[0.6, 1.2], speed=[60, 160], size=[18, 34],
        startColor=[1, 0.9, 0.4, 1], endColor=[1, 1, 1, 0], shape="Sphere", radius=470, texture="soft-circle")])
    confetti = obj("Congratulations", [rect(pos=(0, -300), size=(10, 10)), effect_fields(
        duration=1.0, emissionRate=0, burstCount=120, lifetime=[1.6, 2.4], speed=[1100, 1700], size=[22, 36],
        spin=[-360, 360], palette=[[1, 0.3, 0.4, 1], [1, 0.85, 0.2, 1], [0.3, 0.8, 1, 1], [0.5, 1, 0.5, 1],
                                   [0.9, 0.5, 1, 1]],
        endColor=[1, 1, 1, 1], endSize=0.8, gravity=160, drag=0.3, shape="Cone", coneAngle=40, radius=200,
        texture="white")])
    return obj(root, [
        {"type": "Canvas", "referenceResolution": [1080, 1920], "minimumSize": [1080, 1920], "sortOrder": 30}, {"type": "LayoutRect"},
        {"type": "FortuneWheel", "topSpinner": group + "/Pointer", "spinButton": group + "/Spin",
         "exitButton": root + "/Exit", "headline": root + "/Headline", "allFortuneWheel": group,
         "wheelRoundsAppearence": root + "/Rounds", "congratulationsEffect": root + "/Congratulations",
         "objectsOneByOne": items, "rbWheel": group + "/Wheel", "rotCoef": 1.0, "headLinePos": [0, 800, 0],
         "headLineDefaultPos": [0, 1200, 0], "firstRotTime": 1.0, "rotToEndTime": 4.0},
        {"type": "RandomItem", "items": items, "eachItemProcentDrop": [share for _, share in WHEEL_SEGMENTS]},
        {"type": "RailsDrop"},
        {"type": "WheelSpinDrop", "railsDrop": root, "randomDrop": root, "spinsLeft": root + "/Spins Left",
         "spinControl": group + "/Spin", "wonLabel": root + "/Won"},
        {"type": "MenuScreen"}], [
        obj("Backdrop", [rect(stretch=True), image(INK, 0, True)]),
        rounds,
        placed(obj("Wheel Holder", [rect(pos=(0, 120), size=(600, 600))], [wheel_group]), scale=(1.6, 1.6, 1.6)),
        headline("FORTUNE WHEEL", ("#C0392B", "#641E16")),
        obj("Won", [rect(pos=(0, -575), size=(940, 110)),
                    text("", 66, GOLD_TEXT, GOLD_OUTLINE, 6, shadowOffset=[0, -5], bestFit=True, minSize=33,
                         maxSize=66)], active=False),
        obj("Spins Left", [rect(pos=(0, -680), size=(800, 80)), text("", 52, "#D6EAF8", NAVY_DARK, 4)]),
        back_button(root, root),
        confetti], active=False)


# ---------------------------------------------------------------- chest

def chest_screen():
    root = "Single Chest"
    canvas = root + "/Canvas"
    chest_path = root + "/Stage/Chest Stand/Chest"
    wood, wood_dark, gold = [0.62, 0.36, 0.16, 1], [0.45, 0.24, 0.1, 1], [1.0, 0.8, 0.2, 1]
    # The lid turns about its back edge: its object sits on the hinge, its meshes forward of it.
    lid = placed(obj("Lid", [], [
        mesh("Lid Mesh", "RoundedBox", wood_dark, (0, 0.16, 0.425), (1.32, 0.32, 0.87)),
        mesh("Lid Band L", "Cube", gold, (-0.42, 0.16, 0.425), (0.1, 0.34, 0.9), emission=0.2),
        mesh("Lid Band R", "Cube", gold, (0.42, 0.16, 0.425), (0.1, 0.34, 0.9), emission=0.2),
        mesh("Lock", "Cube", gold, (0, 0.02, 0.87), (0.18, 0.22, 0.06), emission=0.3)]), (0, 0.375, -0.425))
    light = placed(obj("Inside Light", [{"type": "Light", "enabled": False, "lightType": "Point",
                                         "color": [1.0, 0.85, 0.4, 1], "intensity": 2.2, "range": 1.8}]),
                   (0, 0.55, 0.1))
    rays = effect("Treasure Rays", (0, 0.4, 0), None, looping=True, duration=1.0, maxParticles=120,
                  emissionRate=40, burstCount=30, lifetime=[0.5, 0.9], speed=[1.2, 2.4], size=[0.05, 0.12],
                  startColor=[1.0, 0.9, 0.4, 1], endColor=[1, 0.7, 0.2, 0], endSize=0.4, shape="Cone", coneAngle=30,
                  radius=0.4, additive=True)
    chest = placed(obj("Chest", [], [
        mesh("Body", "RoundedBox", wood, scale=(1.3, 0.75, 0.85)),
        mesh("Band L", "Cube", gold, (-0.42, 0, 0), (0.1, 0.78, 0.88), emission=0.2),
        mesh("Band R", "Cube", gold, (0.42, 0, 0), (0.1, 0.78, 0.88), emission=0.2),
        mesh("Glow", "Cube", [1.0, 0.9, 0.45, 1], (0, 0.36, 0), (1.15, 0.04, 0.7), emission=1.0),
        lid, light, rays]), (0, -0.25, 0), (30, 0, 0))
    # Close to the camera, so no part of the level stands between; the
    # backdrop hides the level behind.
    chest_stage = placed(obj("Stage", [{"type": "InFrontOfCamera", "distance": 3.0, "height": 0.0}], [
        mesh("Backdrop", "Cube", BACKDROP, (0, 0, -1.5), (10, 10, 0.05), emission=1.0),
        placed(obj("Chest Stand", [], [
            mesh("Floor Glow", "Cylinder", [0.25, 0.35, 0.75, 1], (0, -0.75, 0.3), (2.4, 0.02, 2.4), emission=0.8),
            chest]), scale=(0.68, 0.68, 0.68))]))
    open_button = chunky_button("Open", canvas + "/Open", (0, -620), (560, 170), (GREEN_DARK, GREEN), "OPEN", 84,
                                [bind(root, "ChestDrop", "OpenForItem")])
    open_button["components"].append({"type": "FadeGroup"})
    chest_canvas = obj("Canvas", [{"type": "Canvas", "referenceResolution": [1080, 1920], "minimumSize": [1080, 1920], "sortOrder": 30},
                                  {"type": "LayoutRect"}], [
        obj("Pointer Catcher", [rect(stretch=True), image([0, 0, 0, 0], 0, True)]),
        headline("TREASURE CHEST", ("#8E44AD", "#4A1766")),
        obj("Chests Left", [rect(pos=(0, 560), size=(800, 90)), text("", 56, GOLD_TEXT, GOLD_OUTLINE, 5)]),
        obj("Won Item", [rect(pos=(0, -330), size=(760, 200)), image(NAVY, 60)], [
            obj("Picture", [rect(pos=(-250, 0), size=(150, 150)), image("#FFFFFF", 20)]),
            obj("Name", [rect(pos=(90, 0), size=(500, 150)),
                         text("", 64, "#FFFFFF", NAVY_DARK, 6, shadowOffset=[0, -5], bestFit=True, minSize=32,
                              maxSize=64)])], active=False),
        open_button,
        back_button(canvas, root)])
    return obj(root, [
        # Every visit starts with a closed chest and the title above the screen.
        {"type": "ActivationBindings", "onEnabled": [bind(root, "ChestOpen", "ChestToDefault"),
                                                     bind(root, "ChestOpen", "HeadlineToDeffault")]},
        {"type": "ChestOpen", "chestCover": chest_path + "/Lid", "chest": chest_path,
         "insideLight": chest_path + "/Inside Light", "treasureRays": chest_path + "/Treasure Rays",
         "exitButton": canvas + "/Exit", "headline": canvas + "/Headline", "headlinePos": [0, 700, 0],
         "headlineDeffaultPos": [0, 1200, 0], "chestButtonOpen": canvas + "/Open",
         "chestCoverRotation": [-110, 0, 0], "scaleForceChanges": [0.15, 0.3, 0.15], "scalingTime": 0.2,
         "openTime": 1.0},
        {"type": "RandomItem", "items": [item for item, _ in CHEST_POOL],
         "eachItemProcentDrop": [share for _, share in CHEST_POOL]},
        {"type": "ChestDrop", "randomDrop": root, "chestOpen": root, "chestsLeft": canvas + "/Chests Left",
         "openControl": canvas + "/Open", "wonItem": canvas + "/Won Item", "wonPicture": canvas + "/Won Item/Picture",
         "wonName": canvas + "/Won Item/Name"},
        {"type": "ScreenCover", "canvas": canvas},
        {"type": "MenuScreen"}], [chest_stage, chest_canvas], active=False)


if __name__ == "__main__":
    write("FortuneWheel", wheel_screen())
    write("SingleChest", chest_screen())
