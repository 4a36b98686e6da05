"""The twelve levels, easiest first. Distances are metres along the path
(`s`); offsets are metres right of it (negative: left). Hazards are
(kind, s, offset) with kind one of enemy (standing), chaser (wakes on its
trigger 10 m ahead of it and runs at the player), blocker (a loose barrel the
stream pushes aside), wall (a wall with a button to hit), cube (breakable)."""

DESIGNS = [
    # 1: straight, one standing enemy halfway.
    {"points": [[0, 0, 0], [0, 0, 15], [0, 0, 30], [0, 0, 45]],
     "drops": [8, 32],
     "crates": [(12, -1.4, 2), (12, 1.4, 1), (30, 1.4, 2), (36, -1.4, 1)],
     "hazards": [("enemy", 22, 0.0)]},
    # 2: a gentle bend, two standing enemies.
    {"points": [[0, 0, 0], [0, 0, 12], [2.5, 0, 26], [3.5, 0, 40], [2, 0, 54]],
     "drops": [7, 30, 44],
     "crates": [(10, 1.4, 2), (24, -1.4, 1), (38, 1.4, 1)],
     "hazards": [("enemy", 19, 0.0), ("enemy", 36, 0.0)]},
    # 3: a wider S, three enemies, one standing off the lane.
    {"points": [[0, 0, 0], [-3, 0, 12], [0, 0, 24], [3.5, 0, 36], [1, 0, 48], [-2, 0, 60]],
     "drops": [6, 28, 48],
     "crates": [(10, 1.5, 2), (34, -1.5, 1), (52, 1.4, 2)],
     "hazards": [("enemy", 16, 0.0), ("enemy", 31, 1.2), ("enemy", 45, -0.3)]},
    # 4: curves, the first chasing enemy.
    {"points": [[0, 0, 0], [4, 0, 12], [8, 0, 26], [6, 0, 40], [0, 0, 52], [-4, 0, 64], [-4, 0, 74]],
     "drops": [8, 30, 50, 66],
     "crates": [(14, -1.5, 2), (36, 1.5, 1), (58, -1.5, 2)],
     "hazards": [("enemy", 18, 0.0), ("enemy", 33, -0.4), ("chaser", 50, 0.0), ("enemy", 62, 0.3)]},
    # 5: a straight with a barrel on it, then a long curve, two chasers, the first loose blocker.
    {"points": [[0, 0, 0], [0, 0, 12], [0, 0, 26], [-4, 0, 38], [-8, 0, 50], [-6, 0, 62], [0, 0, 72], [3, 0, 82]],
     "drops": [6, 24, 46, 70],
     "crates": [(12, 1.5, 1), (40, -1.5, 2), (62, 1.5, 1)],
     "hazards": [("enemy", 10, 0.0), ("blocker", 21, 0.0), ("chaser", 40, 0.0), ("enemy", 55, 0.5),
                 ("chaser", 70, 0.0)]},
    # 6: an S with a tighter second bend, more of everything.
    {"points": [[0, 0, 0], [3, 0, 12], [7, 0, 24], [7, 0, 36], [7, 0, 48], [2, 0, 60], [-3, 0, 72], [-3, 0, 86]],
     "drops": [7, 26, 44, 62, 76],
     "crates": [(14, -1.5, 2), (34, 1.5, 1), (56, -1.5, 2), (74, 1.5, 1)],
     "hazards": [("enemy", 14, 0.0), ("enemy", 24, 1.0), ("blocker", 40, 0.0), ("chaser", 54, 0.0),
                 ("enemy", 65, -0.3), ("chaser", 78, 0.0)]},
    # 7: a zigzag, the first wall with a button, breakable cubes.
    {"points": [[0, 0, 0], [0, 0, 8], [-3, 0, 18], [3, 0, 30], [-3, 0, 42], [3, 0, 54], [0, 0, 66], [0, 0, 80]],
     "drops": [5, 25, 48, 70],
     "crates": [(10, 1.5, 1), (60, -1.5, 2)],
     "hazards": [("cube", 12, 0.0), ("enemy", 20, 0.0), ("wall", 34, 0.0), ("cube", 44, 0.8), ("cube", 44, -0.8),
                 ("enemy", 52, 0.0), ("enemy", 66, 0.4)]},
    # 8: a climb onto a raised run, a wall at its top, a chaser coming down.
    {"points": [[0, 0, 0], [0, 0, 10], [2, 0.8, 20], [3, 1.6, 30], [2, 1.6, 42], [-2, 1.6, 54], [-3, 0.8, 66],
                [-2, 0, 76], [0, 0, 88]],
     "drops": [6, 26, 46, 70],
     "crates": [(8, 1.5, 2), (40, -1.5, 1), (78, 1.5, 1)],
     "hazards": [("enemy", 16, 0.0), ("cube", 24, 0.0), ("wall", 36, 0.0), ("enemy", 47, -0.4), ("chaser", 60, 0.0),
                 ("cube", 70, 0.6), ("enemy", 80, 0.0)]},
    # 9: zigzag and climb together, two walls.
    {"points": [[0, 0, 0], [-2.5, 0, 10], [2.5, 0.6, 22], [-2.5, 1.4, 34], [2.5, 1.8, 46], [-2, 1.8, 58], [2, 1.0, 70],
                [-2, 0, 82], [0, 0, 94]],
     "drops": [5, 20, 40, 58, 78],
     "crates": [(12, 1.5, 1), (52, -1.5, 2), (86, 1.5, 1)],
     "hazards": [("enemy", 14, 0.0), ("cube", 22, 0.0), ("wall", 30, 0.0), ("enemy", 42, 0.0), ("chaser", 54, 0.0),
                 ("wall", 66, 0.0), ("cube", 76, -0.7), ("enemy", 86, 0.0)]},
    # 10: long and mixed: bends, a blocker, a wall, chasers.
    {"points": [[0, 0, 0], [3, 0, 14], [6, 0, 26], [6, 0, 38], [6, 0, 48], [0, 0, 58], [-5, 0, 70], [-3, 0.8, 82], [2, 1.2, 94],
                [3, 1.2, 104]],
     "drops": [6, 24, 44, 62, 82, 96],
     "crates": [(10, -1.5, 2), (40, 1.5, 1), (70, -1.5, 2), (92, 1.5, 1)],
     "hazards": [("enemy", 14, 0.0), ("chaser", 26, 0.0), ("blocker", 40, 0.0), ("enemy", 48, -0.4),
                 ("wall", 58, 0.0), ("cube", 66, 0.0), ("chaser", 78, 0.0), ("enemy", 90, 0.3), ("enemy", 100, -0.3)]},
    # 11: long zigzag with a climb in the middle.
    {"points": [[0, 0, 0], [0, 0, 10], [-3.5, 0, 22], [2.5, 0, 34], [-2.5, 0.8, 46], [3, 1.6, 58], [3, 1.6, 70],
                [3, 1.6, 80], [-1, 0.8, 92], [0, 0, 108]],
     "drops": [5, 22, 42, 60, 78, 96],
     "crates": [(8, 1.5, 2), (54, -1.5, 1), (90, 1.5, 2)],
     "hazards": [("enemy", 13, 0.0), ("cube", 20, 0.0), ("enemy", 28, 0.5), ("chaser", 40, 0.0), ("wall", 52, 0.0),
                 ("enemy", 62, 0.0), ("blocker", 74, 0.0), ("chaser", 86, 0.0), ("cube", 94, 0.7),
                 ("enemy", 102, 0.0)]},
    # 12: the longest: every kind, the closest spacing.
    {"points": [[0, 0, 0], [2, 0, 12], [6, 0, 24], [3, 0.8, 36], [-3, 1.6, 48], [-5, 1.6, 58], [-5, 1.6, 70],
                [0, 0.8, 82], [4, 0, 94], [0, 0, 104], [-1, 0, 112]],
     "drops": [5, 20, 36, 52, 68, 84, 100],
     "crates": [(9, -1.5, 2), (45, 1.5, 1), (80, -1.5, 2), (108, 1.5, 1)],
     "hazards": [("enemy", 12, 0.0), ("enemy", 22, -0.5), ("chaser", 32, 0.0), ("wall", 42, 0.0), ("cube", 50, 0.0),
                 ("enemy", 58, 0.4), ("blocker", 66, 0.0), ("chaser", 76, 0.0), ("wall", 86, 0.0),
                 ("cube", 94, -0.7), ("enemy", 102, 0.0), ("chaser", 110, 0.0)]},
]
