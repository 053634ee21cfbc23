#!/usr/bin/python3
"""Writes the campaign map's layer, "Layers/MapLayer.csb", from "level_map.json".

Usage: tools/layouts/make_map_layer.py [--assets DIR]

Each group of the catalog is one chapter of the map, drawn with its chapter picture repeated side by
side (one copy per ten levels). The levels of a chapter stand along one winding road in the order of
play; a gallery branches off the level that opens it. Every level gets a node named exactly as the
level, with the level button ("btnLevel"), its number ("labelNumber") and the hard-mode button
("btnHardLvl", hidden until the map shows it). Deterministic: the same catalog gives the same file.
"""

import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
LAYER = "Layers/MapLayer.csb"
MAP = "Interface/UI/Map/"
TILE_WIDTH, HEIGHT = 1920, 1080
LEVELS_PER_TILE = 10
# The road stays inside the band that every screen shape shows below the top panel.
ROAD_MIDDLE, ROAD_SWING = 385, 190
ROAD_TURN = 0.8        # radians of the road's swing from one level to the next
GALLERY_OFFSET = 250   # a gallery stands this far above or below its level, towards the middle
DOT_SPACING, DOT_CLEARANCE = 28, 78  # path dots between nodes, kept clear of the node pictures

# Button pictures per kind of level: open (normal), won (the highlighted look), locked (disabled).
PICTURES = {
    "level": ("node_open", "node_completed", "node_closed"),
    "boss": ("node_boss", "node_boss_completed", "node_boss_closed"),
    "bonus": ("node_bonus", "node_bonus_completed", "node_bonus_closed"),
}
NUMBER_COLOUR = [255, 246, 226]


def read_groups(asset_root):
    with open(os.path.join(asset_root, "level_map.json"), encoding="utf-8") as f:
        catalog = json.load(f)
    groups = []
    for name in sorted(catalog):
        records = catalog[name]
        records = records if isinstance(records, list) else list(records.values())
        groups.append(records)
    return groups


def kind_of(level):
    if level.get("isBonus"):
        return "bonus"
    return "boss" if level.get("boss", 0) else "level"


def place_levels(groups):
    """Centre of every level node, and the road: pairs of level names joined by dots."""
    places, road, tiles = {}, [], []
    left, turn = 0, 0
    for chapter, records in enumerate(groups, start=1):
        count = max(1, math.ceil(len(records) / LEVELS_PER_TILE))
        tiles += [chapter] * count
        width = count * TILE_WIDTH
        opener = {}  # gallery name -> the level whose way lists it
        for level in records:
            for target in level.get("way", []):
                opener[target] = level["name"]
        main = [l for l in records if not (l.get("isBonus") and l["name"] in opener)]
        main.sort(key=lambda l: (l.get("number", 0), l["name"]))
        step = width / len(main)
        for i, level in enumerate(main):
            x = left + step * (i + 0.5)
            y = ROAD_MIDDLE + ROAD_SWING * math.sin(turn * ROAD_TURN)
            places[level["name"]] = (round(x), round(y))
            if road or chapter > 1 or i > 0:
                road.append((previous, level["name"]))
            previous = level["name"]
            turn += 1
        for level in records:
            if level["name"] in places:
                continue
            x, y = places[opener[level["name"]]]
            y += GALLERY_OFFSET if y < ROAD_MIDDLE else -GALLERY_OFFSET
            places[level["name"]] = (x, y)
            road.append((opener[level["name"]], level["name"]))
        left += width
    return places, road, tiles


def dots_between(a, b):
    (ax, ay), (bx, by) = a, b
    length = math.hypot(bx - ax, by - ay)
    run = length - 2 * DOT_CLEARANCE
    if run <= 0:
        return []
    n = max(1, int(run // DOT_SPACING) + 1)
    gap = run / (n - 1) if n > 1 else 0
    start = DOT_CLEARANCE if n > 1 else length / 2
    return [(round(ax + (bx - ax) * (start + gap * i) / length), round(ay + (by - ay) * (start + gap * i) / length))
            for i in range(n)]


def level_node(level, place):
    normal, won, locked = PICTURES[kind_of(level)]
    return {
        "kind": "node", "name": level["name"], "position": list(place),
        "children": [
            {"kind": "button", "name": "btnLevel", "picture": MAP + normal + ".png",
             "pressedPicture": MAP + won + ".png", "disabledPicture": MAP + locked + ".png",
             "anchor": [0.5, 0.5], "touchEnabled": False},
            {"kind": "text", "name": "labelNumber", "text": str(level.get("number", 0)),
             "font": "fonts/DejaVuSans-Bold.ttf", "fontSize": 56, "colour": NUMBER_COLOUR,
             "anchor": [0.5, 0.5], "position": [0, 6]},
            {"kind": "button", "name": "btnHardLvl", "picture": MAP + "node_hard.png",
             "anchor": [0.5, 0.5], "position": [66, 66], "visible": False},
        ],
    }


def layer(groups):
    places, road, tiles = place_levels(groups)
    children = []
    for i, chapter in enumerate(tiles):
        tile = {"kind": "sprite", "picture": MAP + "chapter%d.png" % chapter, "position": [i * TILE_WIDTH, 0]}
        if i == 0 or tiles[i - 1] != chapter:
            tile["name"] = "chapter%d" % chapter  # where the chapter begins
        children.append(tile)
    dots = [d for a, b in road for d in dots_between(places[a], places[b])]
    children.append({"kind": "node", "name": "road", "children": [
        {"kind": "sprite", "picture": MAP + "path_dot.png", "anchor": [0.5, 0.5], "position": list(d)}
        for d in dots]})
    levels = sorted((l for records in groups for l in records), key=lambda l: places[l["name"]][0])
    children.append({"kind": "node", "name": "levels",
                     "children": [level_node(l, places[l["name"]]) for l in levels]})
    return {"version": 1,
            "root": {"kind": "node", "name": "MapLayer", "size": [len(tiles) * TILE_WIDTH, HEIGHT],
                     "children": children}}


def write(document, path):
    # One node per line keeps the file readable and its diffs small.
    def dump(node, depth):
        pad = "  " * depth
        kids = node.get("children")
        head = {k: v for k, v in node.items() if k != "children"}
        text = json.dumps(head, ensure_ascii=False)
        if not kids:
            return pad + text
        inner = ",\n".join(dump(k, depth + 1) for k in kids)
        return pad + text[:-1] + ', "children": [\n' + inner + "\n" + pad + "]}"
    body = dump(document["root"], 1)
    header = "// Written by tools/layouts/make_map_layer.py from level_map.json; do not edit by hand.\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(header + '{\n  "version": 1,\n  "root":\n' + body + "\n}\n")


def main(argv):
    parser = argparse.ArgumentParser(description="Writes the map layer from the level catalog.")
    parser.add_argument("--assets", default=os.path.join(HERE, "..", "..", "assets"))
    args = parser.parse_args(argv)
    path = os.path.join(args.assets, LAYER)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write(layer(read_groups(args.assets)), path)
    print(LAYER)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
