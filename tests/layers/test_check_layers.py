"""The layer check finds an include planted in a small tree, and passes a clean one."""

import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import check_layers  # noqa: E402


class PlantedIncludes(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="ostrevan-layers-")
        self.write("game/battle/model/Level.cpp",
                   '#include "game/battle/model/Level.h"\n#include "engine/base/Log.h"\n'
                   '#include "game/app/GameCore.h"\n#include "game/data/Stash.h"\n#include <vector>\n')
        self.write("game/data/Stash.cpp", '#include "game/services/notification/LocalNotification.h"\n')
        # Only the model's folders are read: a screen may include what it likes.
        self.write("game/screens/Menu.cpp", '#include "engine/ui/Button.h"\n#include <SDL.h>\n')

    def write(self, rel, text):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "a", encoding="utf-8") as out:
            out.write(text)

    def test_a_clean_tree_passes(self):
        self.assertEqual(check_layers.check(self.root), [])

    def test_each_planted_include_is_named_with_its_file_and_line(self):
        cases = [
            ("game/core/Timer.h", "#include <SDL2/SDL.h>", "SDL"),
            ("game/data/Store.cpp", '#include "engine/ui/Button.h"', "an engine widget header"),
            ("game/battle/model/Enemy.cpp", '#include "engine/skeleton/SkeletonAnimation.h"',
             "an engine skeleton header"),
            ("game/battle/model/Level.cpp", '#include "engine/render/Renderer.h"', "an engine render header"),
            ("game/data/Stash.cpp", '#include "game/media/SoundHelper.h"', "the sound or skeleton cache"),
            ("game/core/Localization.cpp", '#  include "game/screens/MapScene.h"', "a screen"),
            ("game/data/Stash.cpp", '#include "game/app/DesktopLaunch.h"', "the composition root"),
        ]
        for rel, line, what in cases:
            with self.subTest(rel=rel, line=line):
                self.setUp()
                self.write(rel, line + "\n")
                problems = check_layers.check(self.root)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(rel + ":", problems[0])
                self.assertIn("includes " + what, problems[0])


if __name__ == "__main__":
    unittest.main()
