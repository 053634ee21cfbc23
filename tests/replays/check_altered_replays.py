#!/usr/bin/env python3
"""Replays of a recorded level, each changed in one way, and what the game says of each: a changed
recorded hash is named as the part that differs at that level's end, a changed touch of the
autoplayer as the frame where its touches went otherwise, and a damaged or foreign file is refused
before anything runs. Usage: check_altered_replays.py GAME RECORDED.replay"""

import os
import subprocess
import sys
import tempfile


def fnv1a(data):
    value = 0xCBF29CE484222325
    for byte in data:
        value = ((value ^ byte) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return value


def resummed(lines):
    """The file with its end line's sum made right again for the lines before it."""
    body = "".join(line + "\n" for line in lines[:-1]).encode()
    frames = lines[-1].split(" ")[1]
    return body + ("end %s %016x\n" % (frames, fnv1a(body))).encode()


def changed_hash(lines, part):
    for i, line in enumerate(lines):
        if line.startswith("check ") and " level " in line:
            words = line.split(" ")
            for w, word in enumerate(words):
                if word.startswith(part + "="):
                    words[w] = part + "=" + ("0" if word[-1] != "0" else "1").rjust(16, "0")
            lines[i] = " ".join(words)
            return words[1], words[3]
    raise SystemExit("no level check in the recording")


def main():
    game, recorded = sys.argv[1], sys.argv[2]
    with open(recorded, encoding="ascii") as file:
        original = file.read().splitlines()
    failures = []
    with tempfile.TemporaryDirectory() as folder:

        def replay(name, content, status, message):
            path = os.path.join(folder, name + ".replay")
            with open(path, "wb") as file:
                file.write(content)
            run = subprocess.run([game, "--replay", path, "--headless", "--fast"], capture_output=True,
                                 text=True, env=dict(os.environ, SDL_AUDIODRIVER="dummy"), check=False)
            said = run.stdout + run.stderr
            if run.returncode != status or message not in said:
                failures.append("%s: status %d, expected %d and %r in:\n%s" % (name, run.returncode, status,
                                                                                 message, said))

        lines = list(original)
        frame, level = changed_hash(lines, "enemies")
        replay("changed_hash", resummed(lines), 4,
               "replay mismatch at frame %s, %s end: enemies differ" % (frame, level))

        lines = list(original)
        touch = next(i for i, line in enumerate(lines) if line.startswith("auto ") and " moved " in line)
        words = lines[touch].split(" ")
        words[3] = str(float(words[3]) + 1)
        lines[touch] = " ".join(words)
        replay("changed_touch", resummed(lines), 4,
               "replay mismatch at frame %s, the autoplayer touched otherwise than recorded" % words[1])

        damaged = "\n".join(original).replace(" moved ", " ended ", 1) + "\n"
        replay("damaged", damaged.encode(), 2, "do not match its sum: it was damaged or changed")
        replay("foreign", b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 2, "not a replay file")
        replay("cut", ("\n".join(original[:len(original) // 2]) + "\n").encode(), 2, "it was cut short")
    for failure in failures:
        print(failure)
    print("%d of 5 altered replays said what was expected" % (5 - len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
