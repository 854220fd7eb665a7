#!/usr/bin/env python3
"""Runs scripts/check-layers on the fixture trees beside this file and on one-include trees."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
SCRIPT = HERE.parent.parent / "scripts" / "check-layers"

TOP = "(order: engine < sdk < framework < services < gameplay < screens < template < app)"

# (file, include, what the script must say; None when the arrow is allowed)
CASES = [
    ("sdk/ads/Ads.cpp", '"framework/pool/Pool.h"', f"sdk/ may not include framework/ {TOP}"),
    ("gameplay/level/Edge.cpp", '"framework/pool/Pool.h"', None),
    ("screens/play/PlayBox.cpp", '"app/Scenes.h"', f"screens/ may not include app/ {TOP}"),
    ("services/ads/Ads.cpp", '"template/records/UserDataMgr.h"', None),
    ("gameplay/data/Stars.cpp", '"template/records/UserDataMgr.h"', None),
    ("services/ads/Ads.cpp", '"template/dev/Cheats.h"', f"services/ may not include template/ {TOP}"),
    (
        "template/records/UserDataMgr.cpp",
        '"services/ads/Ads.h"',
        "template/records/ includes only framework/ and below, not services/",
    ),
    ("template/records/UserDataMgr.cpp", '"framework/pool/Pool.h"', None),
    ("template/dev/Cheats.cpp", '"screens/play/PlayBox.h"', None),
    (
        "engine/core/World.cpp",
        '"engine/time/Time.h"',
        "engine/core/ may not include engine/time/ (order: base < core < time < render < tween < audio"
        " < ui < anim < prefs < device < backend)",
    ),
    ("engine/device/Application.cpp", '"engine/prefs/PlayerPrefs.h"', None),
    ("engine/prefs/PlayerPrefs.cpp", '"engine/device/Application.h"', "engine/prefs/ may not include engine/device/"),
    ("engine/ui/Label.cpp", '"engine/render/Sprite.h"', None),
    (
        "engine/backend/headless/HeadlessBackend.cpp",
        '"engine/backend/sdl/SdlDrawListRenderer.h"',
        "engine/backend/headless/ may not include engine/backend/sdl/",
    ),
    (
        "engine/backend/sdl/SdlWindowBackend.cpp",
        '"engine/backend/headless/HeadlessBackend.h"',
        "engine/backend/sdl/ may not include engine/backend/headless/",
    ),
    ("engine/backend/sdl/SdlWindowBackend.cpp", '"engine/backend/raster/Raster.h"', None),
    ("engine/backend/headless/HeadlessBackend.cpp", '"engine/backend/Input.h"', None),
    ("engine/render/Texture.cpp", "<SDL.h>", "SDL is included only under engine/backend/"),
    ("engine/ui/Font.cpp", "<SDL2/SDL_ttf.h>", "SDL is included only under engine/backend/"),
    ("screens/play/PlayBox.cpp", '"SDL_mixer.h"', "SDL is included only under engine/backend/"),
    ("tools/levels/LevelPreview.cpp", "<SDL_image.h>", "SDL is included only under engine/backend/"),
    ("tests/engine/render/SpriteTest.cpp", "<SDL.h>", "SDL is included only under engine/backend/"),
    ("engine/backend/sdl/SdlFonts.cpp", "<SDL_ttf.h>", None),
    ("tests/engine/backend/InputTest.cpp", "<SDL.h>", None),
    ("tests/gameplay/EdgeTest.cpp", '"app/Scenes.h"', None),
    ("bench/FrameBench.cpp", '"app/Scenes.h"', None),
    ("engine/render/Sprite.cpp", "<vector>", None),
]


def run(root):
    result = subprocess.run(
        [sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True, check=False
    )
    return result.returncode, result.stdout.splitlines()


class CheckLayersTest(unittest.TestCase):
    def test_fixture_with_one_upward_include_fails_naming_its_line(self):
        code, lines = run(HERE / "layers" / "upward")
        self.assertEqual(code, 1)
        self.assertEqual(lines, [f"framework/pool/Pool.h:4: framework/ may not include gameplay/ {TOP}"])

    def test_fixture_that_keeps_the_order_passes(self):
        code, lines = run(HERE / "layers" / "clean")
        self.assertEqual((code, lines), (0, ["check-layers: clean"]))

    def test_each_rule_on_a_single_include(self):
        for source, include, rule in CASES:
            with self.subTest(source=source, include=include), tempfile.TemporaryDirectory() as tmp:
                path = pathlib.Path(tmp) / source
                path.parent.mkdir(parents=True)
                path.write_text(f"#pragma once\n\n#include {include}\n")
                code, lines = run(tmp)
                if rule is None:
                    self.assertEqual((code, lines), (0, ["check-layers: clean"]))
                else:
                    self.assertEqual(code, 1)
                    self.assertEqual(len(lines), 1, lines)
                    self.assertTrue(lines[0].startswith(f"{source}:3: {rule}"), lines[0])

    def test_include_beside_the_file_is_checked_where_it_lands(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            (root / "engine/core").mkdir(parents=True)
            (root / "engine/time").mkdir(parents=True)
            (root / "engine/time/Time.h").write_text("#pragma once\n")
            (root / "engine/core/World.cpp").write_text('#include "../time/Time.h"\n')
            code, lines = run(root)
            self.assertEqual(code, 1)
            self.assertEqual(len(lines), 1, lines)
            self.assertTrue(lines[0].startswith("engine/core/World.cpp:1: engine/core/ may not include engine/time/"))


if __name__ == "__main__":
    unittest.main()
