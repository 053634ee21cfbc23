#!/usr/bin/python3
"""Draws the information popup's hero portraits from the heroes' own skeletons.

Usage: tools/cast/portraits.py PREVIEW [ASSET_DIR]

PREVIEW is the built `skeleton-preview` (build/release/tools/cast/skeleton-preview). Each hero is drawn
in its first idle pose, cut from the preview's flat background, and set as a bust in the round frame
of "Interface/Popups/Training/character-N.png" (420 x 420). The same cast gives the same pictures.
"""

import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
IDLE = {1: "Pulemet_idle", 2: "idle1", 3: "idle", 4: "idle_W1"}
SIZE = 420
RING = (31, 39, 64, 255)
WELL = (183, 189, 145, 255)


def bust(preview, assets, index, work):
    shot = os.path.join(work, "hero-%d.png" % index)
    subprocess.run([preview, "Interface/Characters/character-%d/skeleton" % index, "--animation", IDLE[index],
                    "--screenshot", shot], check=True, cwd=os.path.dirname(assets), stdout=subprocess.DEVNULL)
    picture = Image.open(shot).convert("RGBA")
    background = picture.getpixel((0, 0))
    picture.putdata([(0, 0, 0, 0) if p == background else p for p in picture.getdata()])
    left, top, right, bottom = picture.getbbox()
    height = bottom - top
    # head and shoulders: the upper 55 % of the figure, as wide as it is tall
    side = int(height * 0.55)
    centre = (left + right) // 2 if index != 1 else left + (right - left) // 3
    return picture.crop((centre - side // 2, top - side // 10, centre + side // 2, top - side // 10 + side))


def portrait(figure):
    out = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(out)
    draw.ellipse((8, 8, SIZE - 8, SIZE - 8), fill=RING)
    draw.ellipse((24, 24, SIZE - 24, SIZE - 24), fill=WELL)
    inner = SIZE - 48
    figure = figure.resize((inner, inner), Image.LANCZOS)
    mask = Image.new("L", (inner, inner), 0)
    ImageDraw.Draw(mask).ellipse((0, 0, inner - 1, inner - 1), fill=255)
    clipped = Image.new("RGBA", (inner, inner), (0, 0, 0, 0))
    clipped.paste(figure, (0, 0), Image.composite(figure, clipped, mask).split()[3])
    out.alpha_composite(clipped, (24, 24))
    return out


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    preview = os.path.abspath(argv[0])
    assets = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(HERE, "..", "..", "assets"))
    with tempfile.TemporaryDirectory() as work:
        for index in IDLE:
            path = os.path.join(assets, "Interface", "Popups", "Training", "character-%d.png" % index)
            portrait(bust(preview, assets, index, work)).save(path, optimize=True)
            print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
