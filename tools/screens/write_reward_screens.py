"""Writes the daily reward screen and the chest room prefabs:
python3 tools/screens/write_reward_screens.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import chest_room  # noqa: E402
import daily_rewards  # noqa: E402
import pictures  # noqa: E402
from ui import write_prefab  # noqa: E402

PREFABS = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "prefabs")

write_prefab(os.path.join(PREFABS, "DailyRewards.json"), daily_rewards.screen())
write_prefab(os.path.join(PREFABS, "ChestRoom.json"), chest_room.screen())
pictures.write_all(os.path.join(PREFABS, "..", "ui"))
