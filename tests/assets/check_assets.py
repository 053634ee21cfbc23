#!/usr/bin/env python3
"""Fails when a picture, sound, font or video the game can ask for is missing under the asset root.

The names come from tools/art/asset_names.py: the manifests plus what the catalogs
("characters.json", "shopItems.json") imply. Every missing or malformed file is listed, not only the
first one.
"""

import argparse
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tools", "art"))

import asset_names  # noqa: E402

FONT_NAMES = ["fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf", "fonts/LICENSE-DejaVu.txt"]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# The videos are H.264 in MP4 with their index first ("faststart"), so the codec tag is near the start.
VIDEO_HEAD = 64 * 1024


def is_png(data):
    return data.startswith(PNG_SIGNATURE)


def is_mp3(data):
    """An ID3 tag or an MPEG audio frame header at the start."""
    return data.startswith(b"ID3") or (len(data) > 1 and data[0] == 0xFF and data[1] & 0xE0 == 0xE0)


def is_h264_mp4(data):
    """An MP4 file type box first, and the H.264 sample entry in the index that follows it."""
    return data[4:8] == b"ftyp" and b"avc1" in data


KINDS = {is_png: "PNG", is_mp3: "MP3", is_h264_mp4: "H.264 MP4"}


def problems(asset_root):
    """One line per missing or malformed asset, empty when everything is there."""
    wanted = [(path, is_png) for path in asset_names.picture_names(asset_root)]
    wanted += [(asset_names.sound_path(n), is_mp3) for n in asset_names.sound_names(asset_root)]
    wanted += [(path, None) for path in FONT_NAMES]
    wanted += [(path, is_h264_mp4) for path in asset_names.video_names()]
    found = []
    for path, valid in wanted:
        full = os.path.join(asset_root, path)
        if not os.path.isfile(full):
            found.append("missing: " + path)
            continue
        with open(full, "rb") as f:
            head = f.read(VIDEO_HEAD if valid is is_h264_mp4 else 16)
        if not head:
            found.append("empty: " + path)
        elif valid is not None and not valid(head):
            found.append("not a " + KINDS[valid] + ": " + path)
    return found, len(wanted)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", default=os.path.join(REPO, "assets"), help="the asset root")
    args = parser.parse_args(argv)
    found, count = problems(args.assets)
    for line in found:
        print(line)
    print("%d assets checked, %d problems" % (count, len(found)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
