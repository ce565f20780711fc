#!/usr/bin/env python3
"""Writes every mission's scene and state machine (and whatever pictures its module makes).

Each module beside this one (other than this file) describes one or more missions in a table
MISSIONS = {scene id: (scene function, state-machine function, note)}, and may offer
write_assets() for its pictures. The output under content/ is committed; rerun after a change.

  python3 tools/missions/generate.py              # every mission
  python3 tools/missions/generate.py t2_airport   # these missions only
"""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from kit.output import write  # noqa: E402

GENERATOR = "tools/missions/generate.py"


def mission_modules():
    for name in sorted(os.listdir(HERE)):
        if name.endswith(".py") and name != "generate.py" and not name.startswith("_"):
            yield importlib.import_module(name[:-3])


def main(wanted):
    known = set()
    for module in mission_modules():
        missions = getattr(module, "MISSIONS", {})
        chosen = [m for m in missions if not wanted or m in wanted]
        known.update(missions)
        if chosen and hasattr(module, "write_assets"):
            module.write_assets()
        for mission in chosen:
            scene, machine, note = missions[mission]
            write("scenes/%s.json" % mission, scene(), note, GENERATOR)
            write("anim/%s.controller.json" % mission, machine(), "The scenario of " + mission + ".",
                  GENERATOR)
    unknown = sorted(set(wanted) - known)
    if unknown:
        sys.exit("no generator describes: " + ", ".join(unknown))


if __name__ == "__main__":
    main(sys.argv[1:])
