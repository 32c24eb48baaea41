#!/usr/bin/env python3
"""Plants includes in a small tree that uses the checkout's scripts/layers.txt and expects
scripts/check-layers to refuse the forbidden ones, naming the file, the line and the arrow."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECKOUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CHECKER = os.path.join(CHECKOUT, "scripts", "check-layers")
LAYERS = os.path.join(CHECKOUT, "scripts", "layers.txt")

# One empty header in each folder a planted include may name.
HEADERS = [
    "src/platform/Node.h", "src/platform/sdl/SdlAudio.h", "src/config/Record.h", "src/data/Save.h",
    "src/services/Sound.h", "src/flow/Dialog.h", "src/kitchen/Kitchen.h", "src/screens/Home.h",
    "src/game/Startup.h", "tests/support/World.h", "tests/game/services/Fixture.h",
]

# (file planted, its include line, the arrow the failure names, or None when it is allowed)
CASES = [
    ("src/services/sound/Music.h", '#include "flow/Dialog.h"', "src/services -> src/flow"),
    ("src/platform/Engine.cpp", '#include "config/Record.h"', "src/platform -> src/config"),
    ("src/platform/Engine.cpp", '#include "platform/sdl/SdlAudio.h"', "src/platform -> src/platform/sdl"),
    ("src/kitchen/Seat.cpp", '#include "screens/Home.h"', "src/kitchen -> src/screens"),
    ("src/flow/Scene.cpp", '#include "../kitchen/Kitchen.h"', "src/flow -> src/kitchen"),
    ("src/flow/Scene.cpp", "#include <game/Startup.h>", "src/flow -> src/game"),
    ("src/data/Wallet.cpp", '#include "services/Sound.h"', "src/data -> src/services"),
    ("tests/platform/NodeTest.cpp", '#include "data/Save.h"', "tests/platform -> src/data"),
    ("src/lobby/Lobby.cpp", '#include "platform/Node.h"', "has no layer"),
    ("src/kitchen/Seat.cpp", '#include "flow/Dialog.h"', None),
    ("src/screens/Map.cpp", '#include "kitchen/Kitchen.h"', None),
    ("src/flow/Scene.cpp", '#include "Dialog.h"', None),
    ("src/game/Run.cpp", '#include "screens/Home.h"', None),
    ("tests/game/services/AdsTest.cpp", '#include "game/services/Fixture.h"', None),
    ("tests/platform/NodeTest.cpp", '#include "support/World.h"', None),
    ("src/config/Record.cpp", "#include <nlohmann/json.hpp>", None),
]


def write(root, path, text=""):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


class PlantedIncludes(unittest.TestCase):
    def test_each_planted_include_is_judged_by_the_arrows(self):
        for path, include, arrow in CASES:
            with self.subTest(file=path, include=include), tempfile.TemporaryDirectory() as root:
                os.makedirs(os.path.join(root, "scripts"))
                shutil.copy(LAYERS, os.path.join(root, "scripts"))
                for header in HEADERS:
                    write(root, header, "#pragma once\n")
                write(root, path, "#pragma once\n\n" + include + "\n")
                run = subprocess.run([sys.executable, CHECKER, "--root", root], capture_output=True, text=True)
                if arrow is None:
                    self.assertEqual(run.returncode, 0, run.stderr)
                else:
                    self.assertEqual(run.returncode, 1, "the checker let it pass")
                    self.assertIn(path, run.stderr)
                    self.assertIn(arrow, run.stderr)
                    if arrow != "has no layer":
                        self.assertIn(f"{path}:3: includes {include.split(None, 1)[1]}", run.stderr)

    def test_a_malformed_allow_list_line_is_refused_with_its_place(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, "scripts/layers.txt", "src/platform:\nsrc/config src/platform\n")
            write(root, "src/platform/Node.h", "#pragma once\n")
            run = subprocess.run([sys.executable, CHECKER, "--root", root], capture_output=True, text=True)
            self.assertNotEqual(run.returncode, 0)
            self.assertIn("layers.txt:2:", run.stderr)


if __name__ == "__main__":
    unittest.main()
