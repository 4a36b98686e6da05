#!/usr/bin/env python3
"""How hard each level is: the bot plays each level's first attempt at
several skills over several seeds, and the table shows the wins.

Each attempt starts from its own data directory whose store already holds
the level index, so every level is met fresh, with a full tank and an empty
wallet, the way a player meets it after winning the one before.

    python3 tools/levels/measure_skill.py [--skills 1,0.75,0.5] [--seeds 5] [--jobs 8]

Prints one row per level: its number, the bot's game seconds at the first
skill on the first seed (from the start of the run, so the menu's daily
reward and the start screen's tap are included), and wins/seeds per skill."""
import argparse
import concurrent.futures
import os
import re
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
LINE = re.compile(r"^level=(\d+) outcome=(win|loss) coins=-?\d+ wallet=-?\d+ game_seconds=(\d+\.\d)$", re.M)


def level_count():
    with open(os.path.join(ROOT, "assets", "config", "GameConfig.json")) as f:
        return len(re.search(r'"LevelPrefabs": \[([^\]]*)\]', f.read())[1].split(","))


def attempt(binary, level, skill, seed):
    with tempfile.TemporaryDirectory(prefix="splashrun-skill-") as temp:
        data = os.path.join(temp, "data")
        # One frame makes the data directory and its store (and draws the install's variant
        # from the seed); then the level index is set in it.
        subprocess.run([binary, "--headless", "--frames", "1", "--seed", str(seed), "--log-level", "off", "--data-dir", data],
                       check=True, stdout=subprocess.DEVNULL)
        with sqlite3.connect(os.path.join(data, "preferences.sqlite3")) as db:
            for key in ("HighScoreLevelIndex", "LevelIndexSortKey"):
                db.execute("INSERT INTO prefs (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                           (key, level - 1))
        run = subprocess.run([binary, "--headless", "--autoplay", "--levels", "1", "--seed", str(seed), "--bot-skill",
                              str(skill), "--log-level", "off", "--data-dir", data],
                             capture_output=True, text=True, timeout=600)
        found = LINE.search(run.stdout)
        if run.returncode != 0 or not found or int(found[1]) != level:
            sys.exit(f"level {level} skill {skill} seed {seed}: exit {run.returncode}\n{run.stdout}{run.stderr}")
        return found[2] == "win", float(found[3])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "default", "splashrun"))
    parser.add_argument("--skills", default="1,0.75,0.5")
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--levels", default="", help="first-last, e.g. 1-10 (default: every level)")
    parser.add_argument("--jobs", type=int, default=8)
    args = parser.parse_args()
    skills = [float(s) for s in args.skills.split(",")]
    first, last = (1, level_count()) if not args.levels else map(int, args.levels.split("-"))
    levels = range(first, last + 1)
    runs = [(level, skill, seed) for level in levels for skill in skills for seed in range(1, args.seeds + 1)]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = dict(zip(runs, pool.map(lambda r: attempt(args.binary, *r), runs)))
    print(f"level  seconds@{skills[0]:<4g} " + "  ".join(f"skill {s:<4g}" for s in skills))
    totals = {s: 0 for s in skills}
    for level in levels:
        cells = []
        for skill in skills:
            wins = sum(results[(level, skill, seed)][0] for seed in range(1, args.seeds + 1))
            totals[skill] += wins
            cells.append(f"{wins:>4}/{args.seeds:<5}")
        print(f"{level:>5}  {results[(level, skills[0], 1)][1]:>9.1f}  " + "  ".join(cells))
    print("total             " + "  ".join(f"{totals[s]:>4}/{args.seeds * len(levels):<5}" for s in skills))


if __name__ == "__main__":
    main()
