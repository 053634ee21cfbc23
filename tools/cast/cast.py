"""Generates every skeleton of the cast under assets/ (deterministic: the same files every run) and
checks it against skeletons.json, the list of every skeleton path and animation name the game asks
for, which the game's tests read too.

  /usr/bin/python3 tools/cast/cast.py [ASSET_DIR]
"""

import json
import os
import sys

import bosses
import effects
import heroes
import machines
import troopers
from rig import write

HERE = os.path.dirname(os.path.abspath(__file__))


def builders():
    out = {}
    for group in (heroes.HEROES, troopers.TROOPERS, machines.MACHINES, bosses.BOSSES, effects.EFFECTS):
        out.update(group)
    return out


def wanted():
    with open(os.path.join(HERE, "skeletons.json")) as f:
        return json.load(f)


def contact_entries():
    """What the contact sheet shows of each skeleton: the first, a middle and the last name asked for."""
    entries = []
    for path, names in wanted().items():
        picks = [names[0]] if len(names) < 3 else [names[0], names[len(names) // 2], names[-1]]
        entries.append((path, picks))
    return entries


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets")
    made = builders()
    problems = []
    for path, names in wanted().items():
        if path not in made:
            problems.append(f"{path}: no builder")
            continue
        rig = made[path]()
        missing = [n for n in names if n not in rig.animations]
        if missing:
            problems.append(f"{path}: no animation {missing}")
        write(rig, assets, path + "/skeleton")
    if problems:
        sys.exit("\n".join(problems))


if __name__ == "__main__":
    main()
