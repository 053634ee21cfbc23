#!/usr/bin/python3
"""Draws every picture of the game into assets/ (needs python3-pil).

Usage: tools/art/make_pictures.py [--only PATH ...] [--assets DIR]

Every path of tools/art/picture-names.txt has a recipe below, and every shop item of "shopItems.json"
gets a picture at its "image" path. Drawing is deterministic (fixed seeds). The kit's description,
assets/Interface/UI/README.md, is written from the recipes' notes and the files' sizes.
"""

import argparse
import functools
import os
import sys

from PIL import Image

import asset_names
import items
import kit
import scenery
from draw import P, save

HERE = os.path.dirname(os.path.abspath(__file__))

OPAQUE = {"opaque": True}


def recipes():
    """path: (draw function, save options, note for the kit's README or None)."""
    r = {}
    for n, place in ((1, scenery.meadow), (2, scenery.desert), (3, scenery.snowfield)):
        r["Interface/background%d.png" % n] = (place, OPAQUE, None)
    for n in range(1, 5):
        r["Interface/LoadingScreens/%d.png" % n] = (functools.partial(scenery.loading, n), OPAQUE, None)
    for lang in ("en", "ru"):
        r["Interface/MainMenu/%s.png" % lang] = (functools.partial(items.title, lang), {}, None)
        r["Interface/Settings/%s.png" % lang] = (functools.partial(items.language_plate, lang), {}, None)
    for n in range(1, 4):
        r["Interface/Popups/Gold%d.png" % n] = (functools.partial(items.gold_pack, n), {}, None)
        r["Interface/Popups/Money%d.png" % n] = (functools.partial(items.money_pack, n), {}, None)
        r["Interface/Weapons/Stone%d.png" % n] = (functools.partial(items.stone_sprite, n), {}, None)
    for n in range(1, 6):
        r["Interface/Popups/Daily/%d.png" % n] = (functools.partial(items.daily, n), {}, None)
    for n in range(1, 5):
        r["Interface/Popups/Training/character-%d.png" % n] = (functools.partial(items.portrait, n), {}, None)
        r["Interface/Popups/Training/character-%d-sa.png" % n] = (functools.partial(items.sa_picture, n), {},
                                                                   None)
    r["Interface/Weapons/Fire/fire1.png"] = (items.fire_sprite, {}, None)
    r["Interface/Shooting/shoot_line.png"] = (items.shoot_line, {}, None)

    ui = "Interface/UI/"
    r[ui + "Backgrounds/splash.png"] = (scenery.splash, OPAQUE, "splash screen background (rays)")
    r[ui + "Backgrounds/menu.png"] = (scenery.menu_background, OPAQUE, "main menu background (fortress at dusk)")
    r[ui + "Backgrounds/shop.png"] = (scenery.shop_background, OPAQUE, "shop background (armoury wall)")
    for colour in ("green", "blue", "orange", "red"):
        r[ui + "btn_%s.png" % colour] = (functools.partial(kit.button, colour), {},
                                         "wide %s button, normal state (title drawn by the layout)" % colour)
        r[ui + "btn_%s_pressed.png" % colour] = (functools.partial(kit.button, colour, pressed=True), {},
                                                 "wide %s button, pressed state" % colour)
    r[ui + "btn_grey.png"] = (functools.partial(kit.button, "grey"), {}, "wide button, disabled state")
    r[ui + "btn_small_green.png"] = (functools.partial(kit.button, "green", 220, 90), {},
                                     "small buy button (price and currency icon on top)")
    r[ui + "btn_small_green_pressed.png"] = (functools.partial(kit.button, "green", 220, 90, True), {},
                                             "small buy button, pressed")
    for name, (colour, glyph, size) in kit.ROUND_BUTTONS.items():
        r[ui + "btn_%s.png" % name] = (functools.partial(kit.round_button, colour, glyph, size), {},
                                       "round %s button" % name)
        r[ui + "btn_%s_pressed.png" % name] = (functools.partial(kit.round_button, colour, glyph, size, True),
                                               {}, "round %s button, pressed" % name)
    r[ui + "tab_active.png"] = (functools.partial(kit.tab, True), {}, "shop tab, selected")
    r[ui + "tab_inactive.png"] = (functools.partial(kit.tab, False), {}, "shop tab, not selected")
    r[ui + "panel_large.png"] = (functools.partial(kit.panel, 1280, 820), {}, "popup body: game over, shop")
    r[ui + "panel_medium.png"] = (functools.partial(kit.panel, 960, 640), {}, "popup body: pause, energy, settings")
    r[ui + "panel_small.png"] = (functools.partial(kit.panel, 720, 440), {}, "popup body: simple question")
    r[ui + "panel_title.png"] = (kit.title_ribbon, {}, "title ribbon on top of a popup")
    r[ui + "panel_row.png"] = (kit.row_panel, {}, "shop item row (\"ShopItemBg\"), picture well at the left")
    r[ui + "panel_inner.png"] = (kit.inner_panel, {}, "translucent inner panel for text or a group")
    r[ui + "frame_item.png"] = (kit.frame_item, {}, "frame around a pack, gift or item picture")
    r[ui + "frame_hero.png"] = (kit.frame_hero, {}, "round frame around a hero")
    r[ui + "overlay_dim.png"] = (kit.overlay_dim, {}, "dimming overlay, stretch over the screen (\"touchBoxOutPopup\")")
    r[ui + "bar_bg.png"] = (functools.partial(kit.bar_bg, 420, 44), {}, "bar background")
    for colour, use in (("green", "health"), ("red", "enemy health"), ("yellow", "holder, energy"),
                        ("blue", "recharge, super attack")):
        col = {"green": kit.P["green"], "red": kit.P["red"], "yellow": kit.P["gold"], "blue": kit.P["cyan"]}[colour]
        r[ui + "bar_fill_%s.png" % colour] = (functools.partial(kit.bar_fill, 412, 36, col), {},
                                              "bar fill (%s); sits 4 px inside bar_bg" % use)
        if colour != "green":
            r[ui + "bar_small_fill_%s.png" % colour] = (functools.partial(kit.bar_fill, 152, 12, col), {},
                                                        "small bar fill (%s); sits 4 px inside bar_small_bg" % use)
    r[ui + "bar_fill_safe_hero.png"] = (functools.partial(kit.bar_fill, 412, 36, kit.SAFE["blue"]), {},
                                        "hero health in the colour-blind-safe palette: plain blue")
    r[ui + "bar_fill_safe_enemy.png"] = (functools.partial(kit.bar_fill_hatched, 412, 36, kit.SAFE["vermilion"], 40),
                                         {}, "boss health in the colour-blind-safe palette: hatched vermilion")
    r[ui + "bar_small_fill_safe_enemy.png"] = (functools.partial(kit.bar_fill_hatched, 152, 12, kit.SAFE["vermilion"],
                                                                 16), {},
                                               "enemy health in the colour-blind-safe palette: hatched vermilion")
    for kind in ("bullet", "blade", "stone", "water"):
        r[ui + "Battle/type_%s.png" % kind] = (functools.partial(kit.damage_glyph, kind), {},
                                               "damage type %s, shown by the health bars in the safe palette" % kind)
    r[ui + "bar_long_bg.png"] = (functools.partial(kit.bar_bg, 1200, 56), {}, "long bar background: loading, level progress")
    r[ui + "bar_long_fill.png"] = (functools.partial(kit.bar_fill, 1188, 44, kit.P["gold"]), {},
                                   "long bar fill; sits 6 px inside bar_long_bg")
    r[ui + "bar_small_bg.png"] = (functools.partial(kit.bar_bg, 160, 20), {}, "small bar background (over a hero or enemy)")
    r[ui + "res_bg.png"] = (kit.res_bg, {}, "resource bar background (\"bgGold\", \"bgMoney\"); stretch in width")
    r[ui + "icon_gold.png"] = (functools.partial(kit.icon, items.coin), {}, "gold icon")
    r[ui + "icon_money.png"] = (functools.partial(kit.icon, items.gem), {}, "money icon")
    r[ui + "icon_energy.png"] = (functools.partial(kit.icon, items.bolt), {}, "energy icon")
    r[ui + "icon_plus.png"] = (functools.partial(kit.icon, items.plus, 64), {}, "plus (\"imagePlus\")")
    r[ui + "icon_lock.png"] = (functools.partial(kit.icon, items.lock), {}, "locked")
    r[ui + "icon_check.png"] = (functools.partial(kit.icon, items.check), {}, "done, bought")
    r[ui + "star_full.png"] = (functools.partial(kit.icon, items.star), {}, "star, earned")
    r[ui + "star_empty.png"] = (functools.partial(kit.icon, functools.partial(items.star, empty=True)), {},
                                "star, not earned")
    r[ui + "shine.png"] = (kit.shine, {}, "rays behind the gift of the day (\"shineNode\"); spin it")
    r[ui + "arrow.png"] = (kit.arrow, {}, "training and tutorial arrow, points down (\"arrow\")")
    b = ui + "Battle/"
    r[b + "wall.png"] = (kit.wall, {}, "defence line of sandbags in front of the heroes")
    r[b + "shadow.png"] = (kit.shadow, {}, "shadow under a hero or an enemy")
    r[b + "mine.png"] = (functools.partial(kit.battle_piece, items.mine, 160, 110), {}, "helper: mine")
    r[b + "spikes.png"] = (functools.partial(kit.battle_piece, items.spikes, 220, 130), {}, "helper: spikes")
    r[b + "barrier.png"] = (functools.partial(kit.battle_piece, items.barrier, 220, 170), {},
                            "helper: barbed wire that slows enemies")
    r[b + "blockage_place.png"] = (kit.blockage_place, {}, "faint marker of a free helper place")
    for n in range(1, 5):
        r[b + "bonus_drop%d.png" % n] = (functools.partial(kit.bonus_drop, n), {},
                                         "dropped super-attack bonus of hero %d (\"btnBonus\")" % n)
        r[b + "sa_button%d.png" % n] = (functools.partial(kit.sa_button, n), {},
                                        "super-attack button of hero %d (\"btnSa\")" % n)
    r[b + "hero_slot.png"] = (kit.hero_slot, {}, "stone plinth a hero stands on")
    m = ui + "Map/"
    for n in sorted(scenery.CHAPTERS):
        r[m + "chapter%d.png" % n] = (functools.partial(scenery.map_chapter, n), OPAQUE,
                                      "map chapter %d, place side by side in the map layer" % n)
    for kind, note in (("open", "open level (number drawn over it)"), ("closed", "locked level"),
                       ("completed", "won level, three stars below the number"),
                       ("boss", "boss level"), ("bonus", "bonus level")):
        r[m + "node_%s.png" % kind] = (functools.partial(kit.map_node, kind), {}, note)
    for kind in ("boss", "bonus"):
        for state, note in (("completed", "won %s level, three stars below" % kind),
                            ("closed", "locked %s level, greyed with a lock" % kind)):
            r[m + "node_%s_%s.png" % (kind, state)] = (functools.partial(kit.map_node, kind, state), {}, note)
    r[m + "node_hard.png"] = (kit.hard_node, {}, "hard-mode replay button (\"btnHardLvl\")")
    r[m + "path_dot.png"] = (kit.path_dot, {}, "dot of the path between level nodes")
    return r


def shop_recipes(asset_root):
    """A picture per shop item; a weapon item named after a hero shows that hero's first weapon."""
    first_weapon = {}
    for hero, weapon in asset_names.catalog_hero_weapons(asset_root):
        first_weapon.setdefault(hero, weapon)
    table = {}
    for cat, item in asset_names.shop_items(asset_root):
        if not item.get("image"):
            continue
        name, path = item.get("name", ""), asset_names.shop_picture_path(item["image"])
        if cat.startswith("weapons") and name in first_weapon:
            name = first_weapon[name]
        table[path] = (functools.partial(items.shop_item, name, cat), {}, None)
    return table


def hex_colour(colour):
    return "#%02x%02x%02x" % colour


def write_kit_readme(asset_root, table):
    lines = ["# Interface kit", "",
             "Pictures for the layouts, drawn by `tools/art/make_pictures.py` (do not edit by hand; change",
             "the generator and run it again). Paths are relative to the asset root. Buttons come in a normal",
             "and a `_pressed` state; the dimmed state of a switch is the engine's. Bar fills are as long as",
             "the inside of their background, for the loading-bar widget to cut by percent. The map chapters",
             "tile horizontally (one per group of \"level_map.json\"); level numbers are the game's text over",
             "the nodes. Text colours that match the art: ink %s for dark text and outlines, cream %s"
             % (hex_colour(P["ink"]), hex_colour(P["cream"])),
             "on dark panels, gold %s for amounts." % hex_colour(P["gold"]), "",
             "| file | size | use |", "|---|---|---|"]
    for path, (_, _, note) in table.items():
        if note is None:
            continue
        with Image.open(os.path.join(asset_root, path)) as img:
            size = "%d × %d" % img.size
        lines.append("| `%s` | %s | %s |" % (path, size, note))
    with open(os.path.join(asset_root, "Interface", "UI", "README.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# The information popup's portraits come from the heroes' own skeletons (tools/cast/portraits.py); the
# drawn ones stay as recipes for a tree without a build.
CAST_PORTRAITS = {"Interface/Popups/Training/character-%d.png" % n for n in range(1, 5)}


def main(argv):
    parser = argparse.ArgumentParser(description="Draws the game's pictures.")
    parser.add_argument("--assets", default=os.path.join(HERE, "..", "..", "assets"))
    parser.add_argument("--only", nargs="*", help="paths to draw (default: all)")
    args = parser.parse_args(argv)
    table = recipes()
    missing = [p for p in asset_names.read_manifest(asset_names.PICTURE_MANIFEST) if p not in table]
    if missing:
        sys.exit("no recipe for: " + ", ".join(missing))
    table.update(shop_recipes(args.assets))
    for path in args.only or table:
        if path in CAST_PORTRAITS and not args.only:
            continue  # drawn from the heroes' skeletons by tools/cast/portraits.py
        fn, options, _ = table[path]
        save(fn(), os.path.join(args.assets, path), **options)
        print(path)
    if not args.only:
        write_kit_readme(args.assets, table)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
