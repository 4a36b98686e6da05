#!/usr/bin/env python3
"""Writes the physics runner template's two playable scenes:
assets/scenes/Template.json, a body pushed forward and steered by swipes,
with gems, launch pads and a finish, and assets/scenes/TemplateSpline.json,
a path runner shifted sideways by drags, leaning into them. Both carry the
game core (progress, analytics), the backdrop (sky, fog, a flowing river,
trees from two BackgroundCreators) and the same screens: the gem counter,
the tap-to-start overlay with its figure-eight hint, the level-complete
panel and the touch indicators.

The trees are written as the creators' Regenerate lays them out (each axis
at its base scale or the base less its randomisation); to redo them, run
Regenerate from the developer overlay (F1) and save the scene from there.
Run from anywhere: python3 tools/template/make_template_scenes.py"""
import json
import os
import random
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))
from path_curve import PathCurve  # noqa: E402

STEP = 0.02            # physics step, s
ROAD_WIDTH = 7.0
RUN_SPEED = 9.0        # m/s forward
PAD_SPEED = 10.0       # m/s up from a launch pad
PULL = 25.0            # m/s^2 down while airborne
HEAVIER_FALL = 30.0    # m/s^2 more on the way down
STARS = 3


def r3(v):
    return [round(float(x), 3) for x in v]


def renderer(mesh, color, **extra):
    return dict({"type": "MeshRenderer", "mesh": mesh, "color": color}, **extra)


def place(position=None, rotation=None, scale=None):
    t = {}
    if position is not None:
        t["position"] = r3(position)
    if rotation is not None:
        t["rotation"] = r3(rotation)
    if scale is not None:
        t["scale"] = r3(scale)
    return t


def obj(name, components=(), children=(), **fields):
    out = {"name": name}
    out.update(fields)
    if components:
        out["components"] = list(components)
    if children:
        out["children"] = list(children)
    return out


def rect(anchor=(0.5, 0.5), position=(0, 0), size=(100, 100), pivot=None, stretch=False):
    if stretch:
        return {"type": "LayoutRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    out = {"type": "LayoutRect", "anchorMin": list(anchor), "anchorMax": list(anchor),
           "anchoredPosition": list(position), "sizeDelta": list(size)}
    if pivot:
        out["pivot"] = list(pivot)
    return out


def image(color, **extra):
    return dict({"type": "Image", "color": color, "catchesPointer": False}, **extra)


def text(value, size, color="#FFFFFF", outline="#0B1F4A", width=5, **extra):
    return dict({"type": "Text", "text": value, "fontSize": size, "alignment": "MiddleCenter", "color": color,
                 "outlineColor": outline, "outlineWidth": width}, **extra)


# --- the game core and the backdrop ------------------------------------------

def core():
    return [
        obj("Services", [{"type": "StorageManager"}]),
        obj("ABManager", [{"type": "ABManager", "isItEnabled": True, "gameConfigVars": ["VariantA", "VariantB"],
                           "dropChance": [50, 50], "gameConfigVarIndex": 0}]),
        obj("AnalyticsManager", [{"type": "AnalyticsManager"}]),
        # No LevelPrefabManager: this scene is the level, so no template is built.
        obj("GameManager", [{"type": "GameManager"}]),
    ]


def backdrop(centre_z):
    return [
        obj("Render Settings", [{"type": "RenderSettings", "fogStart": 40, "fogEnd": 150},
                                {"type": "BackgroundManager", "SkyBoxMaterial": "TemplateSky",
                                 "BackgroundGradientColor": [1.0, 0.84, 0.72, 1]}]),
        obj("Sun", [{"type": "Light", "intensity": 1.05}], transform=place([0, 10, 0], [50, -30, 0])),
        obj("Ground", [renderer("Plane", [0.56, 0.8, 0.4, 1], texture="noise", textureTiling=[30, 30]),
                       {"type": "BoxShape", "size": [10, 0.1, 10], "center": [0, -0.05, 0]}],
            transform=place([0, -0.05, centre_z], None, [40, 1, 40])),
    ]


def river(x, z_from, z_to, width=5.0):
    """A flat river whose ripples flow downstream. Its y axis points along
    +z, so stretching River's y scale lengthens it and UVMover keeps the
    ripples their size."""
    length = z_to - z_from
    return obj("River", [{"type": "UVMover", "Model": "River/Water", "Speed": 0.4, "ScalingObject": "River"}], [
        obj("Water", [renderer("Plane", [0.32, 0.66, 0.98, 1], texture="stripes", textureTiling=[1, length / 5.0],
                               floats={"_Specular": 0.9})],
            transform=place([0, 0, 0], [-90, 0, 0], [width / 10.0, 1, 1])),
        obj("Bank L", [renderer("Cube", [0.9, 0.8, 0.58, 1])], transform=place([-width / 2 - 0.4, 0, 0.05], None, [0.8, 10, 0.12])),
        obj("Bank R", [renderer("Cube", [0.9, 0.8, 0.58, 1])], transform=place([width / 2 + 0.4, 0, 0.05], None, [0.8, 10, 0.12]))],
        transform=place([x, 0.03, (z_from + z_to) / 2], [90, 0, 0], [1, length / 10.0, 1]))


def tree(name="Tree", **fields):
    return obj(name, [renderer("meshes/Tree.json", [1, 1, 1, 1])], **fields)


def trees(name, start, rows, columns, spacing, seed, ids):
    """A BackgroundCreator with the copies its Regenerate lays out: rows along
    z, `columns` copies along x; the template tree is kept switched off."""
    rng = random.Random(seed)
    copies, refs = [], []
    for row in range(rows):
        for column in range(columns):
            scale = [1.0 - 0.25 * rng.choice([1, 0]) for _ in range(3)]
            position = [start[0] + column * spacing, start[1], start[2] + row * spacing]
            cid = next(ids)
            copies.append(tree(id=cid, transform=place(position, [0, 0, 0], scale)))
            refs.append(f"#{cid}")
    return obj(name, [{"type": "BackgroundCreator", "DistanceBetweenObjects": spacing, "Parent": name,
                       "Object": "Tree", "scaleX": 1, "randomizationScaleX": 0.25, "scaleY": 1,
                       "randomizationScaleY": 0.25, "scaleZ": 1, "randomizationScaleZ": 0.25,
                       "arraySizeX": rows, "arraySizeY": columns, "startPoint": r3(start), "objs": refs}], copies)


def tree_template():
    return tree(active=False, transform=place([0, 0, -40]))


# --- the level pieces ---------------------------------------------------------

def road_look(length):
    """A lilac road with lane stripes every 5 m: the white gems and the bean stand out on it."""
    return renderer("Cube", [0.6, 0.58, 0.74, 1], texture="stripes", textureTiling=[1, length / 5.0],
                    floats={"_Specular": 0.05})


def bean(extra=()):
    """The template's runner: a bean with eyes, a scarf and a small backpack
    (what the camera behind it sees), its feet at the origin."""
    skin, white, dark = [0.98, 0.45, 0.25, 1], [1, 1, 1, 1], [0.1, 0.1, 0.18, 1]
    scarf, pack = [0.2, 0.75, 0.95, 1], [0.25, 0.3, 0.55, 1]
    return obj("Bean", list(extra), [
        obj("Body", [renderer("Capsule", skin, floats={"_Specular": 0.5})], transform=place([0, 0.65, 0], None, [0.9, 0.65, 0.9])),
        obj("Belly", [renderer("Sphere", [1, 0.8, 0.6, 1])], transform=place([0, 0.5, 0.22], None, [0.6, 0.6, 0.35])),
        obj("Scarf", [renderer("Cylinder", scarf)], transform=place([0, 0.86, 0], None, [0.95, 0.07, 0.95])),
        obj("Scarf Tail", [renderer("RoundedBox", scarf)], transform=place([0.15, 0.7, -0.44], [20, 0, -10], [0.16, 0.34, 0.06])),
        obj("Backpack", [renderer("RoundedBox", pack)], transform=place([0, 0.55, -0.42], None, [0.5, 0.46, 0.22])),
        obj("Pocket", [renderer("RoundedBox", [1, 0.85, 0.3, 1])], transform=place([0, 0.5, -0.54], None, [0.3, 0.18, 0.04])),
        obj("Eye L", [renderer("Sphere", white)], transform=place([-0.17, 1.0, 0.36], None, [0.24, 0.26, 0.14]), children=[
            obj("Pupil", [renderer("Sphere", dark)], transform=place([0.05, 0, 0.35], None, [0.5, 0.5, 0.5]))]),
        obj("Eye R", [renderer("Sphere", white)], transform=place([0.17, 1.0, 0.36], None, [0.24, 0.26, 0.14]), children=[
            obj("Pupil", [renderer("Sphere", dark)], transform=place([-0.05, 0, 0.35], None, [0.5, 0.5, 0.5]))])])


def gem(name, position):
    """A spinning cut stone: a low crown over a deeper point."""
    stone = dict(flatShading=True, floats={"_Emission": 0.35, "_Specular": 1.0})
    return obj(name, [{"type": "SphereShape", "isTrigger": True, "radius": 0.7}], [
        obj("Spin", [{"type": "Spinner", "degreesPerSecond": 150}], [
            obj("Crown", [renderer("Cone", [0.45, 0.92, 1.0, 1], **stone)], transform=place([0, 0.12, 0], None, [0.7, 0.24, 0.7])),
            obj("Point", [renderer("Cone", [0.2, 0.7, 1.0, 1], **stone)], transform=place([0, -0.25, 0], [180, 0, 0], [0.7, 0.5, 0.7]))])],
        tag="Resource", transform=place(position))


def finish_gate(position, yaw, level, centre_offset, extra_children=()):
    return obj("Finish", [{"type": "BoxShape", "isTrigger": True, "size": [ROAD_WIDTH, 3, 1], "center": [0, 1.5, 0]},
                          {"type": "Finish", "levelControl": level, "finalPlayerPos": "Finish/Centre"}], [
        # Confetti bursts up beside where the runner stops, in front of the camera.
        obj("Centre", transform=place([0, 0, centre_offset]), children=[
            confetti("Confetti L", [-3.0, 0.3, 3.0], 11, -18), confetti("Confetti R", [3.0, 0.3, 3.0], 12, 18)]),
        obj("Post L", [renderer("Cylinder", [1, 1, 1, 1])], transform=place([-3.8, 1.8, 0], None, [0.3, 1.8, 0.3])),
        obj("Post R", [renderer("Cylinder", [1, 1, 1, 1])], transform=place([3.8, 1.8, 0], None, [0.3, 1.8, 0.3])),
        obj("Banner", [renderer("RoundedBox", [1, 1, 1, 1], texture="checker", textureTiling=[8, 1])],
            transform=place([0, 3.5, 0], None, [7.8, 0.8, 0.2])),
        obj("Line", [renderer("Cube", [1, 1, 1, 1], texture="checker", textureTiling=[14, 1])],
            transform=place([0, 0.01, 0], None, [ROAD_WIDTH, 0.02, 0.8])),
        *extra_children], tag="Finish", transform=place(position, [0, yaw, 0]))


def confetti(name, position, seed, lean):
    return obj(name, [{"type": "ParticleEffect", "playOnAwake": False, "looping": False, "duration": 1.2,
                       "emissionRate": 60, "burstCount": 45, "lifetime": [1.6, 2.6], "speed": [5, 9],
                       "size": [0.12, 0.22], "spin": [-360, 360],
                       "palette": [[1, 0.3, 0.4, 1], [1, 0.85, 0.2, 1], [0.3, 0.8, 1, 1], [0.5, 1, 0.5, 1], [0.9, 0.5, 1, 1]],
                       "endColor": [1, 1, 1, 1], "endSize": 0.8, "gravity": 0.5, "drag": 0.5, "shape": "Cone",
                       "coneAngle": 35, "radius": 0.3, "texture": "white", "seed": seed}],
               transform=place(position, [0, 0, lean]))


def launch_pad(name, position):
    return obj(name, [{"type": "BoxShape", "isTrigger": True, "size": [2.8, 1, 2.2], "center": [0, 0.5, 0]},
                      {"type": "JumpPlatform", "jumpForce": round(PAD_SPEED / STEP)}], [
        obj("Plate", [renderer("RoundedBox", [1, 0.62, 0.15, 1], texture="stripes", textureTiling=[1, 3],
                               floats={"_Emission": 0.3})], transform=place([0, 0.06, 0], None, [2.8, 0.12, 2.2])),
        obj("Arrow", [renderer("Cone", [1, 0.95, 0.6, 1], flatShading=True, floats={"_Emission": 0.5})],
            transform=place([0, 0.16, 0.1], [90, 0, 0], [0.9, 0.9, 0.12])),
        obj("Glow", [{"type": "Light", "lightType": "Point", "color": [1, 0.7, 0.3, 1], "intensity": 1.1, "range": 5}],
            transform=place([0, 1.2, 0]))], transform=place(position))


# --- the screens ----------------------------------------------------------------

def hud():
    return obj("HUD Canvas", [{"type": "Canvas", "sortOrder": 5}, {"type": "LayoutRect"},
                              {"type": "GameplayUI", "text": "HUD Canvas/Counter"}], [
        obj("Counter", [rect((0.5, 1), (0, -60), (340, 130), pivot=(0.5, 1)),
                        image([0.05, 0.12, 0.3, 0.55], cornerRadius=65),
                        text("0", 84, width=6, shadowOffset=[0, -5])], [
            obj("Icon", [rect((0, 0.5), (75, 0), (78, 78)), image([0.3, 0.85, 1.0, 1], sprite="rounded-rect")],
                transform=place(None, [0, 0, 45]))], active=False)])


def start_overlay(title, hint, on_tap):
    return obj("Start Canvas", [{"type": "Canvas", "sortOrder": 8}, {"type": "LayoutRect"}], [
        obj("Start Overlay", [rect(stretch=True), {"type": "Image", "color": [0.03, 0.08, 0.22, 0.4]},
                              {"type": "Button", "normalColor": [1, 1, 1, 1], "pressedColor": [1, 1, 1, 1],
                               "onClick": [{"target": "Start Canvas/Start Overlay", "component": "ActiveSwitch",
                                            "handler": "Deactivate"}] + on_tap},
                              {"type": "ActiveSwitch"}], [
            obj("Title", [rect(position=(0, 430), size=(1000, 170)),
                          text(title, 118, outline="#7A2E00", width=8, shadowOffset=[0, -8])]),
            obj("Hint", [rect(position=(0, -640), size=(1000, 220)), text(hint, 62, width=4)]),
            obj("Figure Eight", [rect(position=(0, -420), size=(10, 10)),
                                 {"type": "InfinityTutorial", "scale": 170, "speed": 2.4}], [
                obj("Glow", [rect(size=(150, 150)), image([1, 1, 1, 0.45], sprite="soft-circle")]),
                obj("Finger", [rect(position=(0, -50), size=(48, 120), pivot=(0.5, 1)),
                               image([1.0, 0.87, 0.74, 1], cornerRadius=24)], transform=place(None, [0, 0, -12]))])])])


def complete_panel():
    gold, shade = [1.0, 0.84, 0.2, 1], [0.85, 0.42, 0.05, 1]
    stars = []
    for i, (x, y, size) in enumerate([(-250, 30, 230), (0, 80, 280), (250, 30, 230)]):
        stars.append(obj(f"Star {i + 1}", [rect(position=(x, y), size=(size, size)), image(shade, sprite="star")], [
            obj("Face", [rect(size=(size * 0.8, size * 0.8)), image(gold, sprite="star")])],
            transform=place(None, None, [0, 0, 0])))
    return obj("Complete Canvas", [{"type": "Canvas", "sortOrder": 10}, {"type": "LayoutRect"},
                                   {"type": "CompleteUI", "background": "Complete Canvas/Panel",
                                    "next": "Complete Canvas/Next",
                                    "stars": [f"Complete Canvas/Star {i}" for i in range(1, STARS + 1)],
                                    "levelComplete": "Complete Canvas/Title", "starsQuantity": STARS,
                                    "confetti": ["Finish/Centre/Confetti L", "Finish/Centre/Confetti R"]}], [
        obj("Panel", [rect(position=(0, -20), size=(940, 1120)), image([0.06, 0.13, 0.34, 0.86], cornerRadius=70)],
            transform=place(None, None, [0, 0, 0])),
        obj("Title", [rect(position=(0, 400), size=(900, 200)), image("#FF8A3D", cornerRadius=70),
                      text("LEVEL COMPLETE!", 86, outline="#9C3A00", width=8, shadowOffset=[0, -7],
                           bestFit=True, minSize=50, maxSize=86)], transform=place(None, None, [0, 0, 0])),
        *stars,
        obj("Next", [rect(position=(0, -360), size=(540, 170)), {"type": "Image", "color": "#1E8449", "cornerRadius": 85},
                     {"type": "Button", "targetGraphic": "Complete Canvas/Next/Face",
                      "onClick": [{"target": "Complete Canvas", "component": "CompleteUI", "handler": "ButtonFunction"}]}], [
            obj("Face", [rect(position=(0, 7), size=(540, 156)), image("#2ECC71", cornerRadius=78)], [
                obj("Label", [rect(stretch=True), text("NEXT", 88, outline="#145A32", width=7)])])],
            transform=place(None, None, [0, 0, 0]))])


def touch_indicators():
    return obj("Touch Canvas", [{"type": "Canvas", "sortOrder": 20}, {"type": "LayoutRect"},
                                {"type": "FingerDirection", "externalCircle": "Touch Canvas/Outer",
                                 "internalCircle": "Touch Canvas/Outer/Inner", "maxLengthFromCenter": 80},
                                {"type": "Cursor", "cursor": "Touch Canvas/Pointer", "click": "Touch Canvas/Pointer/Mark",
                                 "fixPosOnFinger": [18, -26, 0]}], [
        obj("Outer", [rect(size=(250, 250)), image([0.08, 0.16, 0.42, 0.55], sprite="ring")], [
            obj("Inner", [rect(size=(110, 110)), image([0.08, 0.16, 0.42, 0.7], cornerRadius=55)])], active=False),
        obj("Pointer", [rect(size=(10, 10))], [
            obj("Mark", [rect(size=(120, 120)), image([1, 1, 1, 0.6], sprite="soft-circle")],
                transform=place(None, None, [0, 0, 0])),
            obj("Arrow", [rect(position=(0, -45), size=(44, 100), pivot=(0.5, 0)),
                          image([1, 1, 1, 0.95], cornerRadius=20)], transform=place(None, [0, 0, 25]))])])


def level_control(player_control, camera):
    return obj("Level", [{"type": "LevelControl", "cameraControl": camera, "playerControl": player_control,
                          "finish": "Finish", "gameplayUI": "HUD Canvas", "completeUI": "Complete Canvas"}])


def screens(title, hint, on_tap):
    return [hud(), start_overlay(title, hint, on_tap), complete_panel(), {"prefab": "TouchIndicators"}]


def ids_from(first):
    n = first
    while True:
        yield n
        n += 1


# --- the body runner ------------------------------------------------------------

def body_runner_scene():
    camera_at, camera_pitch = [0, 5.4, -7.8], 24
    player = obj("Player", [
        {"type": "PhysicsBody", "mass": 1, "useGravity": False,
         "constraints": {"freezeRotationX": True, "freezeRotationY": True, "freezeRotationZ": True}},
        {"type": "CapsuleShape", "radius": 0.45, "height": 1.3, "center": [0, 0.65, 0]},
        {"type": "PlayerControl", "playerRb": "Player", "motionForceVertical": round(RUN_SPEED / STEP),
         "motionForceHorizontal": 120, "gravityForce": -PULL, "sensMultiplicator": 1},
        {"type": "GravitationModifier", "rbToModifie": "Player", "addToGravForce": round(HEAVIER_FALL / STEP)},
        {"type": "PlayerResources"},
        {"type": "ResourceCollector", "playerResources": "Player", "gameplayUI": "HUD Canvas"}],
        [bean(), obj("Camera Target", transform=place([0, 1, 0], [camera_pitch, 0, 0]))],
        tag="Player", layer=2, transform=place([0, 0, 0]))
    camera = obj("Main Camera", [{"type": "Camera", "fieldOfView": 60},
                                 {"type": "CameraControl", "followTarget": "Player/Camera Target"}],
                 tag="MainCamera", transform=place(camera_at, [camera_pitch, 0, 0]))
    road = obj("Road", [road_look(150), {"type": "BoxShape"}],
               transform=place([0, -0.1, 60], None, [ROAD_WIDTH, 0.2, 150]))
    gems = []
    # Lines to steer onto, an arc over each launch pad, and a last row.
    rows = [(-1.9, 1.0, z) for z in (12, 15, 18)] + [(2.2, 1.0, z) for z in (28, 31, 34)] \
        + [(0, 2.3, 47.5), (0, 2.0, 50.5)] + [(-2.2, 1.0, z) for z in (60, 63, 66)] \
        + [(2.2, 2.3, 79.5), (2.2, 2.0, 82.5)] + [(0, 1.0, z) for z in (92, 95, 98)]
    for i, p in enumerate(rows):
        gems.append(gem(f"Gem {i + 1}", p))
    ids = ids_from(1000)
    objects = core() + backdrop(60) + [
        river(-12.5, -20, 150),
        tree_template(),
        trees("Trees Left", [-30, 0, -10], 15, 2, 9, 1, ids),
        trees("Trees Right", [9, 0, -6], 15, 2, 9, 2, ids),
        road, player, camera,
        obj("Gems", children=gems),
        obj("Launch Pads", children=[launch_pad("Launch Pad 1", [0, 0, 43]), launch_pad("Launch Pad 2", [2.2, 0, 75])]),
        finish_gate([0, 0, 108], 0, "Level", 9),
        level_control("Player", "Main Camera"),
    ] + screens("RUN & COLLECT", "Swipe left and right to steer\nTap to start", [])
    return {"type": "Scene", "objects": objects}


# --- the path runner ------------------------------------------------------------

PATH_POINTS = [[0, 0, 0], [0, 0, 18], [6, 0, 42], [0, 0, 66], [-6, 0, 90], [0, 0, 114], [0, 0, 132]]


def road_along(curve, step=3.0):
    pieces = []
    s, i = -6.0, 0
    while s < curve.length + 6.0 - 1e-6:
        e = min(s + step, curve.length + 6.0)
        a, b = curve.point(s), curve.point(e)
        mid = [(x + y) / 2 for x, y in zip(a, b)]
        mid[1] -= 0.1
        pieces.append(obj(f"Road {i}", [road_look(step)],
                          transform=place(mid, [0, curve.yaw((s + e) / 2), 0],
                                          [ROAD_WIDTH, 0.2, ((b[0] - a[0]) ** 2 + (b[2] - a[2]) ** 2) ** 0.5 + 0.35])))
        s, i = e, i + 1
    return obj("Road", children=pieces)


def path_runner_scene():
    curve = PathCurve(PATH_POINTS)
    length = curve.length
    runner = obj("Runner", [
        {"type": "PathPositioner", "path": "Path"},
        {"type": "SplineMotion", "SplinePositionerComponent": "Runner", "CameraSplinePositionerComponent": "Camera Rig",
         "speedForward": RUN_SPEED, "speedHorizontal": 7, "offsetLimitX": 2.7, "isMotionEnabled": False}], [
        obj("Player", [
            {"type": "PhysicsBody", "isKinematic": True, "useGravity": False},
            {"type": "CapsuleShape", "radius": 0.45, "height": 1.3, "center": [0, 0.65, 0]},
            # The level loop switches a PlayerControl; the path moves this
            # runner, so its gains are 0.
            {"type": "PlayerControl", "playerRb": "Runner/Player"},
            {"type": "PlayerResources"},
            {"type": "ResourceCollector", "playerResources": "Runner/Player", "gameplayUI": "HUD Canvas"}],
            [bean([{"type": "PlayerRotation", "rotationSpeed": 8, "directionCoef": 260, "rightAngleLimit": 32,
                    "leftAngleLimit": 328}])], tag="Player", layer=2)])
    rig = obj("Camera Rig", [{"type": "PathPositioner", "path": "Path"}], [
        obj("Camera Anchor", transform=place([0, 5.4, -7.8], [24, 0, 0]))])
    camera = obj("Main Camera", [{"type": "Camera", "fieldOfView": 60},
                                 {"type": "CameraControl", "followTarget": "Camera Rig/Camera Anchor"}],
                 tag="MainCamera", transform=place([0, 5.4, -7.8], [24, 0, 0]))
    gems = []
    layout = [(s, -1.8) for s in (12, 15, 18)] + [(s, 1.9) for s in (32, 35, 38)] + [(s, 0.0) for s in (52, 55, 58)] \
        + [(s, -2.0) for s in (74, 77, 80)] + [(s, 1.8) for s in (96, 99, 102)]
    for i, (s, offset) in enumerate(layout):
        gems.append(gem(f"Gem {i + 1}", curve.side(s, offset, 1.0)))
    finish_s = length - 10
    finish = finish_gate(curve.point(finish_s), curve.yaw(finish_s), "Level", 0)
    # The runner stops where the path ends: the finish centre.
    finish["children"][0]["transform"] = place([0, 0, 10])
    ids = ids_from(1000)
    objects = core() + backdrop(60) + [
        obj("Path", [{"type": "LevelPath", "points": PATH_POINTS}]),
        river(-19, -20, 150),
        tree_template(),
        trees("Trees Left", [-36, 0, -10], 15, 2, 9, 3, ids),
        trees("Trees Right", [13, 0, -6], 15, 2, 9, 4, ids),
        road_along(curve), runner, rig, camera,
        obj("Gems", children=gems),
        finish,
        level_control("Runner/Player", "Main Camera"),
    ] + screens("PATH RUN", "Drag left and right to steer\nTap to start",
                [{"target": "Runner", "component": "SplineMotion", "handler": "MovementState", "argument": True}])
    return {"type": "Scene", "objects": objects}


def write(name, scene):
    path = os.path.join(ROOT, "assets", "scenes", name + ".json")
    with open(path, "w") as out:
        json.dump(scene, out, indent=1)
        out.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


def main():
    sky = {"type": "Material", "shader": "Sky",
           "colors": {"_TopColor": [0.36, 0.55, 0.95, 1], "_HorizonColor": [1.0, 0.84, 0.72, 1],
                      "_BottomColor": [0.95, 0.8, 0.72, 1]}}
    with open(os.path.join(ROOT, "assets", "materials", "TemplateSky.json"), "w") as out:
        json.dump(sky, out)
        out.write("\n")
    with open(os.path.join(ROOT, "assets", "prefabs", "TouchIndicators.json"), "w") as out:
        json.dump({"type": "Prefab", "objects": [touch_indicators()]}, out, indent=1)
        out.write("\n")
    write("Template", body_runner_scene())
    write("TemplateSpline", path_runner_scene())


if __name__ == "__main__":
    main()
