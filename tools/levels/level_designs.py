"""The thirty levels, easiest first. Distances are metres along the path
(`s`); offsets are metres right of it (negative: left). Hazards are
(kind, s, offset) or (kind, s, offset, extras) with kind one of
  enemy     standing; touching it loses
  chaser    wakes on its trigger 10 m ahead of it and runs at the player
            (extras "speed", m/s, default 8)
  blocker   a loose barrel the stream pushes aside (extras "mass", kg, default 1.5)
  wall      a wall whose button sinks it for good
  closing   a wall whose button sinks it for "open" seconds (default 1), then
            it rises again: pressed too early, it is up when the runner arrives
  cube      breakable, in the runner's way or beside it
The runner covers 10 m a second, so a gap of g metres between two things in
the lane leaves g / 10 s to react to the second and down it; a bot that takes
0.4 s to react needs about 5 m. The tank holds 200 frames of spray and each
drop adds 25: a level with many targets and few drops punishes wasted spray."""
import math


def winding(length, amplitude=0.0, wavelength=60.0, climbs=(), step=12.0, phase=0.0):
    """Path points every `step` metres of z, swinging `amplitude` metres to
    each side over `wavelength`; climbs are (z from, z to, height) ramps up
    to a raised run and back down over 10 m each."""
    points = []
    z = 0.0
    while True:
        x = amplitude * math.sin(2 * math.pi * z / wavelength + phase) - amplitude * math.sin(phase)
        y = 0.0
        for start, end, height in climbs:
            if start <= z <= end:
                y = height * min(1.0, (z - start) / 10.0, (end - z) / 10.0)
        points.append([round(x, 2), round(max(y, 0.0), 2), round(z, 2)])
        if z >= length:
            return points
        z = min(z + step, length)


def spaced(kind, start, count, gap, offsets=(0.0,), extras=None):
    """`count` hazards of one kind from `start`, `gap` metres apart, taking
    their offsets in turn."""
    out = []
    for i in range(count):
        hazard = (kind, start + i * gap, offsets[i % len(offsets)])
        out.append(hazard + (extras,) if extras else hazard)
    return out


def every(start, end, gap):
    return [round(start + i * gap, 1) for i in range(int((end - start) / gap) + 1)]


def crates_along(length, gap=28.0, first=14.0):
    out = []
    for i, s in enumerate(every(first, length - 10, gap)):
        out.append((s, 1.5 if i % 2 == 0 else -1.5, 1 + i % 2))
    return out


def level(length, hazards, drops, amplitude=0.0, wavelength=60.0, climbs=(), phase=0.0):
    return {"points": winding(length, amplitude, wavelength, climbs, phase=phase), "drops": drops,
            "crates": crates_along(length), "hazards": sorted(hazards, key=lambda h: h[1])}


HEAVY = {"mass": 5.0}
SWIFT = {"speed": 10.0}

DESIGNS = [
    # 1: a gentle straight: four standing enemies far apart, water to spare.
    level(150, spaced("enemy", 28, 4, 30), [45, 105]),
    # 2: a slow bend, five enemies, one beside the lane.
    level(160, spaced("enemy", 26, 5, 26, (0.0, 0.0, 1.2)), [40, 90, 130], amplitude=2.0, wavelength=110),
    # 3: an S, six enemies, the first pair close together.
    level(165, spaced("enemy", 24, 2, 12) + spaced("enemy", 62, 4, 22, (0.3, -0.3)), [40, 95, 140],
          amplitude=3.0, wavelength=90),
    # 4: the first chaser, with a clear run up to it.
    level(170, spaced("enemy", 24, 3, 20) + [("chaser", 100, 0.0)] + spaced("enemy", 128, 2, 18),
          [50, 90, 140], amplitude=3.0, wavelength=80),
    # 5: two chasers, an enemy beside the lane.
    level(175, spaced("enemy", 22, 2, 18) + [("enemy", 70, 0.0), ("chaser", 92, 0.0), ("enemy", 118, 1.2),
                                            ("chaser", 150, 0.0)], [45, 100, 140], amplitude=3.5, wavelength=90),
    # 6: the first wall with a button; climbs onto a raised run; two chasers.
    level(180, spaced("enemy", 20, 2, 14) + [("wall", 50, 0.0), ("chaser", 78, 0.0), ("enemy", 104, -0.3), ("chaser", 132, 0.0),
                                            ("cube", 150, 0.8), ("enemy", 160, 0.0)],
          [35, 90, 120, 150], amplitude=2.5, wavelength=70, climbs=((60, 110, 1.6),)),
    # 7: a zigzag with a wall and breakable cubes.
    level(185, spaced("enemy", 20, 2, 10) + [("cube", 44, 0.0), ("wall", 62, 0.0), ("enemy", 80, 0.3),
                                            ("enemy", 88, -0.3), ("cube", 112, 0.6), ("enemy", 120, 0.0),
                                            ("chaser", 140, 0.0), ("enemy", 164, 0.0)],
          [35, 70, 100, 130, 170], amplitude=3.0, wavelength=55),
    # 8: the first closing wall, after a calm stretch; the first loose barrel.
    level(185, spaced("enemy", 22, 3, 16) + [("closing", 90, 0.0, {"open": 2.0}), ("enemy", 112, 0.0), ("blocker", 135, 0.0),
                                            ("chaser", 160, 0.0)], [40, 80, 125, 150], amplitude=3.0, wavelength=100),
    # 9: pairs of enemies 8 m apart, a chaser between pairs.
    level(190, spaced("enemy", 20, 2, 8) + spaced("enemy", 60, 2, 8, (0.4, -0.4)) + [("chaser", 95, 0.0)]
          + spaced("enemy", 120, 2, 8) + [("wall", 150, 0.0), ("enemy", 172, 0.0)],
          [40, 85, 110, 140, 165], amplitude=3.5, wavelength=60),
    # 10: long and mixed: a heavier barrel, a climb, a closing wall.
    level(200, spaced("enemy", 20, 3, 9) + [("blocker", 62, 0.0, HEAVY), ("chaser", 90, 0.0), ("closing", 118, 0.0, {"open": 2.0}),
                                           ("enemy", 138, 0.3), ("enemy", 146, -0.3), ("chaser", 175, 0.0)],
          [40, 80, 110, 130, 160], amplitude=3.0, wavelength=70, climbs=((100, 150, 1.6),)),
    # 11: a row of four enemies 6 m apart.
    level(200, spaced("enemy", 24, 4, 6, (0.0, 0.3, -0.3)) + [("chaser", 80, 0.0), ("wall", 108, 0.0)]
          + spaced("enemy", 130, 3, 7) + [("chaser", 178, 0.0)], [20, 60, 95, 125, 160], amplitude=3.0, wavelength=80),
    # 12: chasers that wake while the runner deals with a pair.
    level(205, spaced("enemy", 22, 2, 10) + [("enemy", 60, 0.0), ("enemy", 66, 0.3), ("chaser", 76, 0.0),
                                            ("enemy", 110, 0.0), ("enemy", 116, -0.3), ("chaser", 126, 0.0),
                                            ("closing", 160, 0.0, {"open": 1.8}), ("enemy", 185, 0.0)],
          [40, 90, 140, 170], amplitude=3.5, wavelength=65),
    # 13: water runs short: twelve enemies, three drops.
    level(210, spaced("enemy", 20, 12, 15, (0.0, 0.4, -0.4)), [60, 110, 160], amplitude=3.0, wavelength=90),
    # 14: two heavy barrels and a closing wall between them.
    level(210, spaced("enemy", 20, 2, 9) + [("blocker", 50, 0.0, HEAVY), ("enemy", 72, 0.0), ("closing", 98, 0.0, {"open": 1.6}),
                                           ("enemy", 118, 0.3), ("blocker", 140, 0.0, HEAVY), ("chaser", 170, 0.0),
                                           ("enemy", 195, 0.0)],
          [38, 85, 130, 160, 185], amplitude=2.5, wavelength=75, climbs=((120, 170, 1.6),)),
    # 15: a row of five, 5 m apart, then swift chasers.
    level(215, spaced("enemy", 26, 5, 5, (0.0, 0.3, -0.3)) + [("chaser", 90, 0.0, SWIFT), ("wall", 118, 0.0),
                                                             ("chaser", 150, 0.0, SWIFT), ("enemy", 175, 0.0),
                                                             ("enemy", 181, 0.3)],
          [20, 65, 105, 140, 165], amplitude=3.5, wavelength=55),
    # 16: closing walls one after another.
    level(215, spaced("enemy", 20, 2, 10) + [("closing", 58, 0.0, {"open": 1.6}), ("enemy", 78, 0.0), ("closing", 100, 0.0, {"open": 1.5}),
                                            ("enemy", 120, 0.3), ("closing", 142, 0.0, {"open": 1.4}), ("chaser", 175, 0.0),
                                            ("enemy", 198, 0.0)],
          [40, 90, 130, 160, 190], amplitude=3.0, wavelength=80),
    # 17: an ambush: a row, then a chaser close behind it.
    level(220, spaced("enemy", 22, 3, 6) + [("chaser", 46, 0.0)] + spaced("enemy", 90, 3, 6, (0.3, -0.3))
          + [("chaser", 114, 0.0), ("blocker", 145, 0.0, HEAVY), ("enemy", 170, 0.0), ("chaser", 190, 0.0, SWIFT)],
          [70, 100, 135, 160, 180], amplitude=3.0, wavelength=60, climbs=((130, 185, 1.8),)),
    # 18: water runs short again: fourteen enemies, many in pairs.
    level(225, spaced("enemy", 20, 7, 28) + spaced("enemy", 27, 7, 28, (0.5, -0.5)), [70, 130, 185],
          amplitude=3.5, wavelength=70),
    # 19: rows of four, 4.5 m apart.
    level(225, spaced("enemy", 24, 4, 4.5) + [("wall", 64, 0.0)] + spaced("enemy", 90, 4, 4.5, (0.3, -0.3))
          + [("chaser", 135, 0.0), ("closing", 165, 0.0, {"open": 1.5}), ("enemy", 190, 0.0), ("enemy", 196, -0.3)],
          [15, 75, 120, 150, 180], amplitude=3.0, wavelength=85),
    # 20: everything at once on a climb.
    level(230, spaced("enemy", 20, 3, 6) + [("blocker", 50, 0.0, HEAVY), ("chaser", 74, 0.0, SWIFT),
                                           ("closing", 116, 0.0, {"open": 1.4}), ("enemy", 128, 0.0), ("enemy", 133, 0.3),
                                           ("wall", 162, 0.0), ("chaser", 170, 0.0, SWIFT), ("enemy", 196, 0.0),
                                           ("enemy", 201, -0.3)],
          [40, 90, 135, 160, 185, 210], amplitude=3.0, wavelength=65, climbs=((90, 150, 1.8),)),
    # 21: a row of six, 4 m apart.
    level(230, spaced("enemy", 26, 6, 4, (0.0, 0.3, -0.3)) + [("chaser", 90, 0.0, SWIFT), ("closing", 120, 0.0, {"open": 1.4})]
          + spaced("enemy", 145, 4, 5) + [("chaser", 200, 0.0, SWIFT)],
          [15, 70, 110, 135, 175, 195], amplitude=3.5, wavelength=70),
    # 22: swift chasers in pairs.
    level(235, spaced("enemy", 20, 2, 8) + [("chaser", 50, 0.0, SWIFT), ("chaser", 56, 0.4, SWIFT),
                                           ("wall", 90, 0.0), ("chaser", 120, 0.0, SWIFT), ("chaser", 126, -0.4, SWIFT),
                                           ("blocker", 155, 0.0, HEAVY), ("chaser", 185, 0.0, SWIFT),
                                           ("enemy", 210, 0.0)],
          [38, 75, 105, 140, 170, 200], amplitude=3.0, wavelength=55),
    # 23: water runs short: eighteen enemies, three drops.
    level(240, spaced("enemy", 20, 18, 11, (0.0, 0.4, -0.4)), [70, 130, 190], amplitude=3.0, wavelength=80,
          climbs=((100, 160, 1.6),)),
    # 24: closing walls with enemies just before them.
    level(240, spaced("enemy", 20, 2, 8) + [("enemy", 56, 0.0), ("closing", 66, 0.0, {"open": 1.3}), ("enemy", 96, 0.3),
                                           ("closing", 106, 0.0, {"open": 1.3}), ("enemy", 138, 0.0), ("enemy", 143, -0.3),
                                           ("closing", 153, 0.0, {"open": 1.3}), ("chaser", 190, 0.0, SWIFT), ("enemy", 215, 0.0)],
          [40, 85, 125, 170, 200], amplitude=3.0, wavelength=90),
    # 25: rows of seven, 3.5 m apart.
    level(245, spaced("enemy", 26, 7, 3.5, (0.0, 0.3, -0.3)) + [("wall", 80, 0.0)]
          + spaced("enemy", 110, 7, 3.5, (0.3, -0.3)) + [("chaser", 170, 0.0, SWIFT), ("enemy", 200, 0.0),
                                                      ("enemy", 205, 0.3)],
          [15, 70, 100, 150, 185, 215], amplitude=3.5, wavelength=75),
    # 26: ambushes on a zigzag.
    level(245, spaced("enemy", 20, 3, 5) + [("chaser", 40, 0.0, SWIFT)] + spaced("enemy", 80, 3, 5, (0.3, -0.3))
          + [("chaser", 100, 0.0, SWIFT), ("closing", 135, 0.0, {"open": 1.3})] + spaced("enemy", 160, 3, 5)
          + [("chaser", 180, 0.0, SWIFT), ("enemy", 220, 0.0)],
          [60, 120, 150, 200, 230], amplitude=3.0, wavelength=45),
    # 27: heavy barrels behind enemies, a closing wall behind a barrel.
    level(250, spaced("enemy", 20, 2, 6) + [("blocker", 36, 0.0, HEAVY)] + spaced("enemy", 70, 3, 5)
          + [("blocker", 90, 0.0, HEAVY), ("closing", 112, 0.0, {"open": 1.3}), ("chaser", 140, 0.0, SWIFT)]
          + spaced("enemy", 170, 4, 4.5) + [("blocker", 200, 0.0, HEAVY), ("chaser", 225, 0.0, SWIFT)],
          [55, 100, 125, 160, 190, 215], amplitude=3.0, wavelength=80, climbs=((150, 210, 1.8),)),
    # 28: twenty enemies in close pairs, four drops.
    level(255, spaced("enemy", 20, 10, 22) + spaced("enemy", 24, 10, 22, (0.5, -0.5)), [60, 110, 160, 210],
          amplitude=3.5, wavelength=65),
    # 29: a row of eight, then swift chasers and closing walls.
    level(255, spaced("enemy", 24, 8, 3.5, (0.0, 0.3, -0.3)) + [("chaser", 80, 0.0, SWIFT), ("closing", 108, 0.0, {"open": 1.2}),
                                                               ("chaser", 135, 0.0, SWIFT), ("chaser", 141, 0.4, SWIFT)]
          + spaced("enemy", 170, 5, 4) + [("closing", 205, 0.0, {"open": 1.2}), ("chaser", 235, 0.0, SWIFT)],
          [15, 65, 100, 125, 160, 195, 225], amplitude=3.0, wavelength=70),
    # 30: the last: every kind, the closest spacing.
    level(260, spaced("enemy", 22, 6, 3.5, (0.0, 0.3, -0.3)) + [("chaser", 52, 0.0, SWIFT),
                                                               ("blocker", 75, 0.0, HEAVY), ("closing", 98, 0.0, {"open": 1.2})]
          + spaced("enemy", 120, 5, 4, (0.3, -0.3)) + [("chaser", 146, 0.0, SWIFT), ("chaser", 152, -0.4, SWIFT),
                                                     ("closing", 188, 0.0, {"open": 1.2}), ("blocker", 200, 0.0, HEAVY)]
          + spaced("enemy", 215, 4, 3.5) + [("chaser", 245, 0.0, SWIFT)],
          [14, 65, 90, 112, 138, 170, 195, 208, 235], amplitude=3.5, wavelength=60, climbs=((160, 215, 1.8),)),
]
