#!/usr/bin/python3
"""Tiles every PNG under the asset root into one contact sheet, each with its path and size.

Usage: tools/art/contact_sheet.py OUT.png [--assets DIR] [--under FOLDER] [--columns N]

Transparent pictures sit on a checkerboard so their edges show.
"""

import argparse
import os
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
CELL_W, CELL_H, LABEL_H = 300, 230, 34


def checkerboard(w, h, step=12):
    board = Image.new("RGB", (w, h), (205, 205, 210))
    d = ImageDraw.Draw(board)
    for y in range(0, h, step):
        for x in range((y // step) % 2 * step, w, step * 2):
            d.rectangle([x, y, x + step - 1, y + step - 1], fill=(235, 235, 240))
    return board


def pictures(root, under):
    base = os.path.join(root, under)
    found = []
    for folder, _, files in os.walk(base):
        found += [os.path.relpath(os.path.join(folder, f), root) for f in files if f.endswith(".png")]
    return sorted(found)


def sheet(root, paths, columns):
    rows = (len(paths) + columns - 1) // columns
    out = Image.new("RGB", (columns * CELL_W, rows * CELL_H), (40, 44, 52))
    label_font = ImageFont.truetype(os.path.join(root, "fonts", "DejaVuSans.ttf"), 11)
    board = checkerboard(CELL_W - 10, CELL_H - LABEL_H - 10)
    d = ImageDraw.Draw(out)
    for i, path in enumerate(paths):
        x, y = (i % columns) * CELL_W, (i // columns) * CELL_H
        out.paste(board, (x + 5, y + 5))
        with Image.open(os.path.join(root, path)) as img:
            img = img.convert("RGBA")
            size = img.size
            img.thumbnail((CELL_W - 14, CELL_H - LABEL_H - 14), Image.LANCZOS)
            ox = x + (CELL_W - img.width) // 2
            oy = y + 5 + (CELL_H - LABEL_H - 10 - img.height) // 2
            out.paste(img, (ox, oy), img)
        name = path.replace("Interface/", "")
        d.text((x + 6, y + CELL_H - LABEL_H + 2), name, font=label_font, fill=(240, 240, 240))
        d.text((x + 6, y + CELL_H - LABEL_H + 17), "%d × %d" % size, font=label_font, fill=(170, 180, 190))
    return out


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--assets", default=os.path.join(HERE, "..", "..", "assets"))
    parser.add_argument("--under", default="Interface")
    parser.add_argument("--columns", type=int, default=10)
    args = parser.parse_args(argv)
    paths = pictures(args.assets, args.under)
    sheet(args.assets, paths, args.columns).save(args.out, optimize=True)
    print("%d pictures -> %s" % (len(paths), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
