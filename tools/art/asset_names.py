"""The names of every picture, sound and video the game can ask for.

One source for the generators (tools/art/make_pictures.py, tools/sound/make_sounds.py,
tools/video/make_videos.py) and the checker (tests/assets/check_assets.py): the fixed names come from
the manifests beside the generators, the rest is derived from the catalogs under the asset root when
they exist.
"""

import json
import os
import re

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PICTURE_MANIFEST = os.path.join(TOOLS_DIR, "art", "picture-names.txt")
SOUND_MANIFEST = os.path.join(TOOLS_DIR, "sound", "sound-names.txt")
VIDEO_MANIFEST = os.path.join(TOOLS_DIR, "video", "video-names.txt")

# The first hero keeps the whole weapon name in its shot sound; every other hero drops the last
# character (its weapon names end in a level digit that the sound does not depend on).
FULL_NAME_HERO = "character-1"


def read_manifest(path):
    """Non-empty lines of a manifest, without comments, in file order."""
    names = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#"):
                names.append(line)
    return names


def _strip_json_comments(text):
    """Removes // and /* */ comments outside strings (the game's JSON reader allows them)."""
    out = []
    i, n = 0, len(text)
    in_string = False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < n:
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def load_catalog(asset_root, name):
    """The parsed catalog, or None when the file is absent."""
    path = os.path.join(asset_root, name)
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as f:
        return json.loads(_strip_json_comments(f.read()))


def ascii_lower(text):
    return re.sub(r"[A-Z]", lambda m: m.group(0).lower(), text)


def hero_shot_sound(hero, weapon):
    """Sound name of a hero's volley with a weapon."""
    w = ascii_lower(weapon)
    if hero != FULL_NAME_HERO:
        w = w[:-1]
    return "shot_" + w


def enemy_shot_sound(shot):
    """Sound name of an enemy's shot (also the detonation sound of an exploding enemy)."""
    return "shot_" + ascii_lower(shot)


def catalog_sound_names(asset_root):
    """Sounds that follow from "characters.json": each hero's super attack, death and weapon shots."""
    names = []
    catalog = load_catalog(asset_root, "characters.json")
    if catalog is None:
        return names
    for hero in catalog.get("characters", []):
        hero_name = hero.get("name", "")
        names += [hero_name + "_sa", hero_name + "_death"]
        for weapon in hero.get("weapons", []):
            names.append(hero_shot_sound(hero_name, weapon.get("name", "")))
    return names


def catalog_hero_weapons(asset_root):
    """(hero, weapon name) pairs of "characters.json", empty when it is absent."""
    catalog = load_catalog(asset_root, "characters.json") or {}
    return [(h.get("name", ""), w.get("name", ""))
            for h in catalog.get("characters", []) for w in h.get("weapons", [])]


def shop_picture_path(image):
    """Asset path of a shop item's "image" field (".png" added when it has no extension)."""
    return image if os.path.splitext(image)[1] else image + ".png"


def shop_items(asset_root):
    """(category, item record) pairs of "shopItems.json", empty when it is absent."""
    catalog = load_catalog(asset_root, "shopItems.json") or {}
    return [(category, item) for category in sorted(catalog) for item in catalog[category]]


def catalog_picture_names(asset_root):
    """Pictures that follow from "shopItems.json": every item's image."""
    return [shop_picture_path(item["image"]) for _, item in shop_items(asset_root) if item.get("image")]


def _unique(names):
    return list(dict.fromkeys(names))


def picture_names(asset_root):
    """Every picture path (relative to the asset root) the game or its layouts can ask for."""
    return _unique(read_manifest(PICTURE_MANIFEST) + catalog_picture_names(asset_root))


def sound_names(asset_root):
    """Every sound name (without "Sounds/" and ".mp3") the game can ask for."""
    return _unique(read_manifest(SOUND_MANIFEST) + catalog_sound_names(asset_root))


def video_names():
    """Every video path (relative to the asset root) the game plays."""
    return read_manifest(VIDEO_MANIFEST)


def sound_path(name):
    return "Sounds/" + name + ".mp3"
