"""Draws skeletons of the cast to PNG with the PIL poser.

  preview.py ASSETS OUT.png PATH [ANIMATION ...]   a strip of one skeleton: each animation at four moments
  preview.py ASSETS OUT.png --sheet                the contact sheet of the whole cast
"""

import os
import sys

from PIL import Image, ImageDraw

from pose import Posed, draw

BACKGROUND = (236, 232, 222, 255)
SS = 2  # supersampling


def posed_at(path, animation, fraction):
    posed = Posed(path)
    if animation:
        duration = posed.apply(animation, 0)
        posed.setup()
        posed.apply(animation, fraction * duration)
    return posed


def bounds(poses):
    xs = [x for p in poses for pts, *_ in p.shapes() for x, _ in pts]
    ys = [y for p in poses for pts, *_ in p.shapes() for _, y in pts]
    return min(xs), min(ys), max(xs), max(ys)


def render(posed, box, size):
    """Draws `posed` so that the skeleton-space rectangle `box` fits a square cell of `size`."""
    x0, y0, x1, y1 = box
    scale = size * SS * 0.9 / max(x1 - x0, y1 - y0, 1)
    origin = (size * SS / 2 - (x0 + x1) / 2 * scale, size * SS / 2 + (y0 + y1) / 2 * scale)
    image = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    draw(image, posed, origin, scale)
    return image.resize((size, size), Image.LANCZOS)


def strip(assets, out, path, animations, size=220):
    base = os.path.join(assets, path, "skeleton.json")
    if not animations:
        animations = sorted(Posed(base).doc["animations"])
    fractions = (0.0, 0.3, 0.6, 1.0)
    sheet = Image.new("RGBA", (size * len(fractions), (size + 20) * len(animations)), BACKGROUND)
    d = ImageDraw.Draw(sheet)
    poses = {(name, fr): posed_at(base, name, fr) for name in animations for fr in fractions}
    box = bounds(poses.values())
    for row, name in enumerate(animations):
        for col, fr in enumerate(fractions):
            cell = render(poses[(name, fr)], box, size)
            sheet.alpha_composite(cell, (col * size, row * (size + 20) + 20))
        d.text((4, row * (size + 20) + 4), f"{path}  {name}", fill=(30, 30, 40, 255))
    sheet.save(out)


def contact_sheet(assets, out, entries, size=200, columns=8):
    """`entries`: (path, [animations to show]); each skeleton gets one cell per animation shown."""
    cells = [(path, name) for path, names in entries for name in names]
    rows = (len(cells) + columns - 1) // columns
    sheet = Image.new("RGBA", (size * columns, (size + 16) * rows), BACKGROUND)
    d = ImageDraw.Draw(sheet)
    for i, (path, name) in enumerate(cells):
        x, y = (i % columns) * size, (i // columns) * (size + 16)
        posed = posed_at(os.path.join(assets, path, "skeleton.json"), name, 0.45)
        cell = render(posed, bounds([posed]), size)
        sheet.alpha_composite(cell, (x, y + 16))
        label = path.replace("Interface/", "").replace("/skeleton", "")
        d.text((x + 4, y + 2), f"{label} {name}", fill=(30, 30, 40, 255))
    sheet.save(out)


if __name__ == "__main__":
    assets, out = sys.argv[1], sys.argv[2]
    if sys.argv[3] == "--sheet":
        from cast import contact_entries
        contact_sheet(assets, out, contact_entries())
    else:
        strip(assets, out, sys.argv[3], sys.argv[4:])
