#!/usr/bin/env python3
"""Fails when the engine-free model includes what draws or plays.

The build's link rules cannot see includes (the include root is the whole tree), so this reads them:
files under game/core, game/data and game/battle/model may include the standard library, jsoncpp,
engine/base, each other, the notification wrapper and the composition root's GameCore.h (through which
the model reaches the long-lived objects) — never an engine scene, widget, skeleton, audio, render or
platform header, SDL, or the game's screens, popups, media, battle scene or services.
"""

import argparse
import os
import re
import sys

MODEL_FOLDERS = ("game/core", "game/data", "game/battle/model")
FORBIDDEN = (
    ("engine/scene/", "an engine scene header"),
    ("engine/ui/", "an engine widget header"),
    ("engine/skeleton/", "an engine skeleton header"),
    ("engine/audio/", "an engine audio header"),
    ("engine/render/", "an engine render header"),
    ("engine/platform/", "an engine platform header"),
    ("engine/video/", "an engine video header"),
    ("engine/testing/", "the test harness"),
    ("SDL", "SDL"),
    ("game/media/", "the sound or skeleton cache"),
    ("game/popup/", "the popup base"),
    ("game/screens/", "a screen"),
    ("game/battle/scene/", "the battle scene"),
    ("game/services/", "a service wrapper"),
    ("game/app/", "the composition root"),
)
ALLOWED = ("game/services/notification/", "game/app/GameCore.h")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def offence(header):
    if header.startswith(ALLOWED):
        return None
    for prefix, what in FORBIDDEN:
        if header.startswith(prefix):
            return what
    return None


def check(root):
    problems = []
    for folder in MODEL_FOLDERS:
        top = os.path.join(root, folder)
        for here, dirs, files in os.walk(top):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(here, name)
                with open(path, encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        what = match and offence(match.group(1))
                        if what:
                            rel = os.path.relpath(path, root)
                            problems.append(f"{rel}:{number}: includes {what} ({match.group(1)})")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the source tree")
    args = parser.parse_args()
    problems = check(args.root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"layers: {len(problems)} include(s) reach above the engine-free model")
        return 1
    print("layers: the engine-free model includes nothing that draws or plays")
    return 0


if __name__ == "__main__":
    sys.exit(main())
