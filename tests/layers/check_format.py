#!/usr/bin/env python3
"""Fails when a C++ source of the tree is not as clang-format (with the tree's .clang-format) writes it."""

import argparse
import os
import subprocess
import sys

FOLDERS = ("engine", "game", "tests", "bench", "tools")


def sources(root):
    for folder in FOLDERS:
        for here, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if d not in ("fixtures", "build"))
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    yield os.path.join(here, name)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", required=True)
    parser.add_argument("--clang-format", default="clang-format")
    args = parser.parse_args()
    files = list(sources(args.root))
    result = subprocess.run([args.clang_format, "--dry-run", "--Werror", *files], cwd=args.root,
                            capture_output=True, text=True)
    unformatted = sorted({line.split(":")[0] for line in result.stderr.splitlines() if ": error:" in line})
    for path in unformatted:
        print(f"not clang-formatted: {os.path.relpath(path, args.root)}")
    if result.returncode != 0:
        print(f"format: {len(unformatted)} of {len(files)} files differ; run clang-format -i on them")
        return 1
    print(f"format: {len(files)} files as clang-format writes them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
