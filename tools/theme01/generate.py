#!/usr/bin/env python3
"""Writes the home theme's content: the room scene, its three mission scenes with their state
machines, the reward items' state machine and the reward stickers.

Run from anywhere:  python3 tools/theme01/generate.py
The output is committed; rerun after changing these scripts.
"""
import json
import os

import missions
import room
from stickers import write_sticker

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def write(relative, document, note):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("// " + note + " Written by tools/theme01/generate.py.\n")
        json.dump(document, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("scenes/theme01.json", room.room_scene(), "The home theme's room.")
    write("anim/reward_item.controller.json", room.reward_item_controller(),
          "A reward item on the shelf: its arrival and its reaction to a tap.")
    for name, scene, machine, note in (
            ("t1_tidy", missions.tidy_scene, missions.tidy_controller,
             "Tidy up: drag the toys into the box, then tap the drum until the gauge is full."),
            ("t1_tv", missions.tv_scene, missions.tv_controller,
             "The home television: one of three shows, a different one after each visit."),
            ("t1_laundry", missions.laundry_scene, missions.laundry_controller,
             "The laundry: drag each thing onto its own shelf.")):
        write("scenes/%s.json" % name, scene(), note)
        write("anim/%s.controller.json" % name, machine(), "The scenario of " + name + ".")
    os.makedirs(os.path.join(ROOT, "pictures", "rewards"), exist_ok=True)
    for item, _mission, kind, main_colour, accent in room.REWARDS:
        write_sticker(os.path.join(ROOT, "pictures", "rewards", item + ".png"), kind, main_colour,
                      accent)


if __name__ == "__main__":
    main()
