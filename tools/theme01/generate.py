#!/usr/bin/env python3
"""Writes the home theme's room scene, the reward items' state machine and the reward stickers.
The home missions themselves are written by tools/missions/generate.py.

Run from anywhere:  python3 tools/theme01/generate.py
The output is committed; rerun after changing these scripts.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "missions"))

import room  # noqa: E402
from kit.output import content_path, write  # noqa: E402
from stickers import write_icon, write_sticker  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from emoji import render  # noqa: E402

GENERATOR = "tools/theme01/generate.py"


def main():
    write("scenes/theme01.json", room.room_scene(), "The home theme's room.", GENERATOR)
    write("anim/reward_item.controller.json", room.reward_item_controller(),
          "A reward item on the shelf: its arrival and its reaction to a tap.", GENERATOR)
    for item, code in room.STICKERS.items():
        write_sticker("pictures/rewards/" + item + ".png", code)
    for mission, code in room.ICONS.items():
        write_icon("pictures/missions/icon_%s.png" % mission, code)
    # The guide's pointing hand, shown on every theme screen with mission icons.
    render("1f446", room.GUIDE_HAND, 140)


if __name__ == "__main__":
    main()
