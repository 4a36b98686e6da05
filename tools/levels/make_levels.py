#!/usr/bin/env python3
"""Writes assets/levels/Level1..N.json from the designs in level_designs.py
and lists them, in order, in GameConfig's Levels; each configuration variant
keeps its own order of the levels it lists and gets the new ones after them.

The JSON files are the shipped assets (--check-assets validates them); this
script only keeps them consistent: roads laid along the curve, the finish
gate across the path 2 m before its end, trees clear of the road, walls only
where the road is level. Run from anywhere: python3 tools/levels/make_levels.py"""
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from level_designs import DESIGNS  # noqa: E402
from path_curve import PathCurve  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ROAD_WIDTH = 4.2
ROAD_STEP = 1.25         # metres of path per road piece: short enough to keep bends smooth
FINISH_BEFORE_END = 2.0  # the runner enters the gate's trigger before the path ends
TREE_STEP = 5.0
CRATE_COLORS = [[1.0, 0.75, 0.2, 1], [0.7, 0.45, 1.0, 1], [0.3, 0.85, 0.75, 1], [1.0, 0.45, 0.4, 1]]


def r3(v):
    return [round(x, 3) for x in v]


def renderer(mesh, color, **extra):
    return dict({"type": "MeshRenderer", "mesh": mesh, "color": color}, **extra)


def road(curve):
    pieces = []
    start, end = -4.0, curve.length + 4.0
    s, i = start, 0
    while s < end - 1e-6:
        e = min(s + ROAD_STEP, end)
        a, b = curve.point(s), curve.point(e)
        d = [y - x for x, y in zip(a, b)]
        flat = math.hypot(d[0], d[2])
        yaw = math.degrees(math.atan2(d[0], d[2]))
        pitch = -math.degrees(math.atan2(d[1], flat))
        mid = [(x + y) / 2 for x, y in zip(a, b)]
        mid[1] -= 0.1
        pieces.append({"name": f"Road {i}", "transform": {"position": r3(mid), "rotation": r3([pitch, yaw, 0.0]),
                                                          "scale": r3([ROAD_WIDTH, 0.2, math.dist(a, b) + 0.3])},
                       "components": [renderer("Cube", [1, 1, 1, 1], materialName="Road"), {"type": "BoxShape"}]})
        s, i = e, i + 1
    return {"name": "Road", "children": pieces}


def finish(curve):
    s = curve.length - FINISH_BEFORE_END
    return {"name": "Finish", "tag": "Finish", "layer": 2,
            "transform": {"position": r3(curve.point(s)), "rotation": r3([0.0, curve.yaw(s), 0.0])},
            "components": [{"type": "BoxShape", "isTrigger": True, "size": [6, 3, 1], "center": [0, 1.5, 0]}],
            "children": [
                {"name": "Post L", "transform": {"position": [-2.3, 1.6, 0.0], "scale": [0.25, 1.6, 0.25]},
                 "components": [renderer("Cylinder", [1, 1, 1, 1])]},
                {"name": "Post R", "transform": {"position": [2.3, 1.6, 0.0], "scale": [0.25, 1.6, 0.25]},
                 "components": [renderer("Cylinder", [1, 1, 1, 1])]},
                {"name": "Banner", "transform": {"position": [0.0, 3.2, 0.0], "scale": [5.0, 0.7, 0.2]},
                 "components": [renderer("RoundedBox", [1, 1, 1, 1], texture="checker", textureTiling=[6, 1])]},
                {"name": "Glow", "transform": {"position": [0.0, 2.2, -1.5]},
                 "components": [{"type": "Light", "lightType": "Point", "color": [1.0, 0.5, 0.8, 1],
                                 "intensity": 1.2, "range": 6}]}]}


def clear_of_road(curve, p, margin):
    # The inside of a bend brings other parts of the road close: check them all.
    s = 0.0
    while s <= curve.length:
        q = curve.point(s)
        if math.hypot(p[0] - q[0], p[2] - q[2]) < ROAD_WIDTH / 2 + margin:
            return False
        s += 1.0
    return True


def hides_the_road(curve, s, p):
    # Inside a bend a tree stands between the camera and the road further on.
    t = 0.0
    while t <= curve.length:
        q = curve.point(t)
        if abs(t - s) > 8.0 and q[2] > p[2] and math.hypot(p[0] - q[0], p[2] - q[2]) < 7.0:
            return True
        t += 1.0
    return False


def trees(curve):
    out = []
    s, i = 0.0, 0
    while s < curve.length + 3.0:
        for side, label in ((-1, "L"), (1, "R")):
            offset = side * (4.6 + 0.9 * ((i * 7 + (side > 0) * 3) % 5) / 4)
            p = curve.side(s, offset)
            p = (p[0], curve.point(s)[1] if abs(curve.point(s)[1]) > 0.01 else 0.0, p[2])
            if clear_of_road(curve, p, 2.2) and not hides_the_road(curve, s, p):
                out.append({"name": f"Tree {i}{label}", "transform": {"position": r3(p),
                                                                      "rotation": [0.0, float((i * 94) % 360), 0.0]},
                            "components": [renderer("meshes/Tree.json", [1, 1, 1, 1])]})
        s, i = s + TREE_STEP, i + 1
    return {"name": "Trees", "children": out}


def crates(curve, design):
    out = []
    for n, (s, offset, stack) in enumerate(design.get("crates", [])):
        for level in range(stack):
            p = curve.side(s, offset, 0.4 + 0.8 * level)
            out.append({"name": f"Crate {len(out)}", "transform": {"position": r3(p), "rotation": [0.0, round(curve.yaw(s), 3), 0.0],
                                                                 "scale": [0.8, 0.8, 0.8]},
                        "components": [renderer("RoundedBox", CRATE_COLORS[(n + level) % len(CRATE_COLORS)]),
                                       {"type": "PhysicsBody", "mass": 1.0}, {"type": "BoxShape"}]})
    return {"name": "Crates", "children": out}


def drops(curve, design):
    out = []
    for i, s in enumerate(design.get("drops", [])):
        out.append({"name": f"Water Drop {i}", "tag": "Collectable", "layer": 2,
                    "transform": {"position": r3(curve.side(s, 0.0, 0.8)), "scale": [0.45, 0.45, 0.45]},
                    "components": [renderer("Sphere", [0.35, 0.7, 1.0, 1], floats={"_Emission": 0.25, "_Specular": 0.8}),
                                   {"type": "SphereShape", "isTrigger": True, "radius": 0.8},
                                   {"type": "Rotation", "movementVector": [0, 0.3, 0], "period": 1.5}]})
    return {"name": "Water Drops", "children": out}


LIGHT_BARREL = 1.5  # kg
HEAVY_BARREL = [0.35, 0.4, 0.48, 1]  # a steel barrel reads heavier than the painted one


def blocker(name, at, yaw, mass):
    # A loose barrel across the lane: touching it loses, the stream pushes it
    # off the road; a heavier one needs a longer push. Its origin is on the
    # ground like every hazard's, so aiming a little above it hits its middle.
    body = [0.95, 0.35, 0.15, 1] if mass <= LIGHT_BARREL else HEAVY_BARREL
    return {"name": name, "tag": "Obstacle", "transform": {"position": r3(at), "rotation": [0.0, round(yaw, 3), 0.0]},
            "components": [{"type": "PhysicsBody", "mass": mass},
                           {"type": "CapsuleShape", "radius": 0.45, "height": 1.6, "center": [0, 0.8, 0]}],
            "children": [{"name": "Barrel", "transform": {"position": [0.0, 0.8, 0.0], "scale": [0.9, 0.8, 0.9]},
                          "components": [renderer("Cylinder", body, floats={"_Specular": 0.6})]},
                         {"name": "Stripe", "transform": {"position": [0.0, 0.9, 0.0], "scale": [0.95, 0.2, 0.95]},
                          "components": [renderer("Cylinder", [1.0, 0.92, 0.3, 1])]}]}


HAZARD_PREFABS = {"enemy": "Enemy", "chaser": "ChasingEnemy", "wall": "WallWithButton",
                  "closing": "ClosingWallWithButton", "cube": "BreakableCube"}
HAZARD_NAMES = {"enemy": "Enemy", "chaser": "Chasing Enemy", "wall": "Wall", "closing": "Closing Wall",
                "cube": "Breakable Cube"}
WALLS = ("wall", "closing")
LEVEL_WITHIN = 0.05  # metres of height change over a wall's width of road


def overrides(kind, extras):
    if kind == "chaser" and "speed" in extras:
        return {"EnemyMover": {"moveSpeed": extras["speed"]}}
    if kind == "closing" and "open" in extras:
        return {"ClosingWall": {"openSeconds": extras["open"]}}
    return None


def check_level_ground(curve, number, kind, s):
    heights = [curve.point(s + d)[1] for d in (-1.5, 0.0, 1.5)]
    if max(heights) - min(heights) > LEVEL_WITHIN:
        sys.exit(f"Level{number}: the {kind} at s={s} stands on a slope; move it onto level road")


def hazards(curve, design, number):
    out, counts = [], {}
    for kind, s, offset, *rest in design.get("hazards", []):
        extras = rest[0] if rest else {}
        n = counts.get(kind, 0)
        counts[kind] = n + 1
        yaw = curve.yaw(s)
        if kind == "blocker":
            out.append(blocker(f"Blocker {n}", curve.side(s, offset), yaw, extras.get("mass", LIGHT_BARREL)))
            continue
        if kind in WALLS:
            check_level_ground(curve, number, kind, s)
        lift = 0.6 if kind == "cube" else 0.0
        facing = yaw + 180.0 if kind in ("enemy", "chaser") else yaw
        hazard = {"prefab": HAZARD_PREFABS[kind], "name": f"{HAZARD_NAMES[kind]} {n}",
                  "transform": {"position": r3(curve.side(s, offset, lift)),
                                "rotation": r3([0.0, (facing + 180.0) % 360.0 - 180.0, 0.0])}}
        if changed := overrides(kind, extras):
            hazard["overrides"] = changed
        out.append(hazard)
    return {"name": "Hazards", "children": out}


def level(number, design):
    curve = PathCurve(design["points"])
    name = f"Level {number}"
    root = {"name": name, "components": [{"type": "LevelPrefab", "spline": f"{name}/Path"}], "children": [
        {"name": "Path", "components": [{"type": "LevelPath", "points": [r3(p) for p in design["points"]]}]},
        road(curve), finish(curve), trees(curve), crates(curve, design), drops(curve, design),
        hazards(curve, design, number)]}
    return {"type": "Prefab", "objects": [root]}, curve.length


def write(document, path):
    # One object per line below the top levels: readable diffs, small files.
    lines = ["{", ' "type": "Prefab",', ' "objects": [']
    root = document["objects"][0]
    head = {k: v for k, v in root.items() if k != "children"}
    lines.append("  " + json.dumps(head)[:-1] + ', "children": [')
    groups = []
    for child in root["children"]:
        if "children" in child and child["name"] != "Finish":
            top = {k: v for k, v in child.items() if k != "children"}
            inner = ",\n".join("      " + json.dumps(c) for c in child["children"])
            groups.append("    " + json.dumps(top)[:-1] + ', "children": [' + ("\n" + inner + "\n    " if inner else "") + "]}")
        else:
            groups.append("    " + json.dumps(child))
    lines.append(",\n".join(groups))
    lines += ["  ]}", " ]", "}", ""]
    with open(path, "w") as f:
        f.write("\n".join(lines))


def list_levels(path, count):
    # Only the LevelPrefabs line changes: the rest of the file stays as authored.
    with open(path) as f:
        text = f.read()
    found = re.findall(r'"LevelPrefabs": \[([^\]]*)\]', text)
    if len(found) != 1:
        sys.exit(f"{path}: expected one LevelPrefabs list")
    wanted = [f"Level{n}" for n in range(1, count + 1)]
    kept = [name for name in json.loads(f"[{found[0]}]") if name in wanted]
    names = ", ".join(f'"{name}"' for name in kept + [name for name in wanted if name not in kept])
    text = re.sub(r'"LevelPrefabs": \[[^\]]*\]', f'"LevelPrefabs": [{names}]', text)
    with open(path, "w") as f:
        f.write(text)


def list_in_configs(count):
    config = os.path.join(ROOT, "assets", "config")
    variants = os.path.join(config, "variants")
    for path in [os.path.join(config, "GameConfig.json")] + [os.path.join(variants, n) for n in sorted(os.listdir(variants))]:
        list_levels(path, count)


def main():
    folder = os.path.join(ROOT, "assets", "levels")
    for number, design in enumerate(DESIGNS, start=1):
        document, length = level(number, design)
        write(document, os.path.join(folder, f"Level{number}.json"))
        print(f"Level{number}: {length:.1f} m of path, {len(design.get('hazards', []))} hazards")
    # Levels beyond the designs would still be listed by nobody; leave none behind.
    for name in os.listdir(folder):
        match = re.fullmatch(r"Level(\d+)\.json", name)
        if match and int(match[1]) > len(DESIGNS):
            os.remove(os.path.join(folder, name))
    list_in_configs(len(DESIGNS))


if __name__ == "__main__":
    main()
