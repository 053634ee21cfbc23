"""The desktop icon in the hicolor theme's sizes: the first hero's shield on the battle field's sky and
grass, drawn from the same shapes as the game's pictures at every size (no scaled copies).

    /usr/bin/python3 tools/art/make_icons.py    # writes packaging/icons/NxN/org.ostrevan.Ostrevan.png
"""

import os
import sys

from draw import P, Canvas, rgba, save
from items import INK, shield_emblem

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
APP_ID = "org.ostrevan.Ostrevan"
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def icon(size):
    k = size / 512  # the drawing is laid out on 512 px
    c = Canvas(size, size, ss=8 if size < 64 else 4)
    margin, radius, edge = 24 * k, 96 * k, max(1.0, 14 * k)
    c.rect(margin, margin, size - margin, size - margin, INK, r=radius)
    inner = margin + edge
    c.rect(inner, inner, size - inner, size - inner, rgba(P["sky"]), r=radius - edge)
    c.rect(inner, 330 * k, size - inner, size - inner, rgba(P["grass"]), r=radius - edge)
    c.rect(inner, 330 * k, size - inner, 440 * k, rgba(P["grass"]))
    c.rect(inner, 330 * k, size - inner, 346 * k, rgba(P["grass2"]))
    shield_emblem(c, 256 * k, 250 * k, 170 * k, 1)
    return c.image()


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(ROOT, "packaging", "icons")
    for size in SIZES:
        save(icon(size), os.path.join(out, f"{size}x{size}", f"{APP_ID}.png"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
