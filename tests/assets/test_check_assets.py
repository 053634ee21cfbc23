"""The asset checker finds what is missing: run on a copy of the assets with one thing taken away."""

import io
import json
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import check_assets  # noqa: E402
from check_assets import asset_names  # noqa: E402

ASSETS = os.environ.get("OSTREVAN_ASSET_DIR", os.path.join(check_assets.REPO, "assets"))


class CopiedAssets(unittest.TestCase):
    """A temporary asset root whose files are links to the shipped ones."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="ostrevan-assets-")
        for folder, _, files in os.walk(ASSETS):
            rel = os.path.relpath(folder, ASSETS)
            os.makedirs(os.path.join(self.root, rel), exist_ok=True)
            for name in files:
                os.symlink(os.path.join(folder, name), os.path.join(self.root, rel, name))

    def tearDown(self):
        shutil.rmtree(self.root)

    def run_checker(self):
        out = io.StringIO()
        with redirect_stdout(out):
            code = check_assets.main(["--assets", self.root])
        return code, out.getvalue()

    def remove(self, path):
        os.remove(os.path.join(self.root, path))

    def write(self, path, data):
        full = os.path.join(self.root, path)
        if os.path.lexists(full):
            os.remove(full)
        with open(full, "wb" if isinstance(data, bytes) else "w") as f:
            f.write(data)

    def test_complete_copy_passes(self):
        code, out = self.run_checker()
        self.assertEqual(code, 0, out)

    def test_missing_background_fails(self):
        self.remove("Interface/background2.png")
        code, out = self.run_checker()
        self.assertEqual(code, 1)
        self.assertIn("missing: Interface/background2.png", out)
        self.assertIn("1 problems", out)

    def test_missing_sound_fails(self):
        self.remove("Sounds/shot_pulemet2.mp3")
        code, out = self.run_checker()
        self.assertEqual(code, 1)
        self.assertIn("missing: Sounds/shot_pulemet2.mp3", out)

    def test_missing_font_fails(self):
        self.remove("fonts/DejaVuSans-Bold.ttf")
        code, out = self.run_checker()
        self.assertEqual(code, 1)
        self.assertIn("missing: fonts/DejaVuSans-Bold.ttf", out)

    def test_every_missing_file_is_listed(self):
        self.remove("Sounds/click.mp3")
        self.remove("Interface/UI/btn_close.png")
        code, out = self.run_checker()
        self.assertEqual(code, 1)
        self.assertIn("missing: Sounds/click.mp3", out)
        self.assertIn("missing: Interface/UI/btn_close.png", out)

    def test_picture_that_is_not_png_fails(self):
        self.write("Interface/Popups/Gold1.png", "not a picture")
        code, out = self.run_checker()
        self.assertEqual(code, 1)
        self.assertIn("not a PNG: Interface/Popups/Gold1.png", out)

    def test_missing_or_foreign_video_fails(self):
        self.remove("Videos/2.mp4")
        self.write("Videos/1.mp4", b"\x00\x00\x00\x20ftypisom" + bytes(64))
        code, out = self.run_checker()
        self.assertEqual(code, 1)
        self.assertIn("missing: Videos/2.mp4", out)
        self.assertIn("not a H.264 MP4: Videos/1.mp4", out)

    def test_weapon_in_hero_catalog_needs_its_shot_sound(self):
        catalog = {"characters": [{"name": "character-3", "weapons": [{"name": "Laser7"}]},
                                  {"name": "character-1", "weapons": [{"name": "Laser7"}]}]}
        # comments are allowed in the catalogs
        self.write("characters.json", "// heroes\n" + json.dumps(catalog))
        code, out = self.run_checker()
        self.assertEqual(code, 1)
        self.assertIn("missing: Sounds/shot_laser.mp3", out)
        self.assertIn("missing: Sounds/shot_laser7.mp3", out)

    def test_new_hero_in_catalog_needs_its_sounds(self):
        self.write("characters.json", json.dumps({"characters": [{"name": "character-9"}]}))
        code, out = self.run_checker()
        self.assertEqual(code, 1)
        self.assertIn("missing: Sounds/character-9_sa.mp3", out)
        self.assertIn("missing: Sounds/character-9_death.mp3", out)

    def test_shop_item_needs_its_picture(self):
        shop = {"helpers": [{"name": "net", "image": "Interface/Shop/net.png"},
                            {"name": "wall", "image": "Interface/Shop/wall"}]}
        self.write("shopItems.json", json.dumps(shop))
        code, out = self.run_checker()
        self.assertEqual(code, 1)
        self.assertIn("missing: Interface/Shop/net.png", out)
        self.assertIn("missing: Interface/Shop/wall.png", out)


class SoundNameRules(unittest.TestCase):
    def test_first_hero_keeps_the_whole_weapon_name(self):
        self.assertEqual(asset_names.hero_shot_sound("character-1", "AK47"), "shot_ak47")

    def test_other_heroes_drop_the_last_character(self):
        self.assertEqual(asset_names.hero_shot_sound("character-2", "Stone1"), "shot_stone")
        self.assertEqual(asset_names.hero_shot_sound("character-4", "Waterball3"), "shot_waterball")

    def test_only_ascii_letters_are_lowered(self):
        self.assertEqual(asset_names.enemy_shot_sound("Rocket_Ü"), "shot_rocket_Ü")

    def test_comments_outside_strings_are_ignored(self):
        text = '{"a": "//kept", /* gone */ "b": 1 // gone\n}'
        self.assertEqual(json.loads(asset_names._strip_json_comments(text)), {"a": "//kept", "b": 1})


if __name__ == "__main__":
    unittest.main()
