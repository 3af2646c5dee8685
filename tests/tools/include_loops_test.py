"""The include check passes a tree whose includes point one way, and fails, naming them, on a loop of headers and on
two folders that include each other, unless that pair is kept, with a reason, in the file it is given."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).parents[2] / "tools" / "check" / "include_loops.py"


def including(*names):
    return "".join(f'#include "{name}"\n' for name in names)


# Two folders that include each other only through their source files, so that no header loop shows as well.
AREA_PAIR = {"src/app/low/key.h": "", "src/app/low/key.cpp": including("app/high/menu.h"),
             "src/app/high/menu.h": "", "src/app/high/menu.cpp": including("app/low/key.h")}


class IncludeLoops(unittest.TestCase):
    def check(self, files, kept=None):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text, encoding="utf-8")
            allow = []
            if kept is not None:
                (root / "kept.txt").write_text(kept, encoding="utf-8")
                allow = ["--allow", str(root / "kept.txt")]
            return subprocess.run([sys.executable, "-B", str(CHECK), *allow, str(root)], capture_output=True,
                                  text=True)

    def test_faults_fail_the_check_and_name_the_files(self):
        for files, found in [
            # One folder, so only the headers' loop: each header beside the other, or found below src/.
            ({"src/app/core/one.h": including("two.h"), "src/app/core/two.h": including("app/core/three.h"),
              "src/app/core/three.h": including("one.h")},
             "headers that include each other: src/app/core/one.h, src/app/core/three.h, src/app/core/two.h\n"),
            (AREA_PAIR,
             "areas that include each other: src/app/high <-> src/app/low (for example "
             "src/app/high/menu.cpp -> src/app/low/key.h and src/app/low/key.cpp -> src/app/high/menu.h)\n"),
        ]:
            with self.subTest(found):
                result = self.check(files)
                self.assertEqual((result.returncode, result.stdout), (1, found))

    def test_a_tree_whose_includes_point_one_way_passes(self):
        result = self.check({
            "src/app/low/key.h": "#include <string>\n",
            "src/app/high/menu.h": including("app/low/key.h", "missing/elsewhere.h"),
            "src/app/high/menu.cpp": including("menu.h", "app/low/key.h"),
            "tests/app/menu_test.cpp": including("app/high/menu.h"),
        })
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_a_pair_kept_with_its_reason_passes_until_it_is_broken(self):
        kept = "# Kept on purpose.\nsrc/app/low <-> src/app/high: the menu and its key are one thing\n"
        self.assertEqual(self.check(AREA_PAIR, kept).returncode, 0)
        broken = {**AREA_PAIR, "src/app/low/key.cpp": ""}
        result = self.check(broken, kept)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stdout, r"^kept, but no longer including each other: src/app/high <-> src/app/low")
        result = self.check(AREA_PAIR, "src/app/low <-> src/app/high\n")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("kept.txt:1: write a kept pair as", result.stderr)


if __name__ == "__main__":
    unittest.main()
