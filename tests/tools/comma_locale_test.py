"""Under a locale that writes numbers with a decimal comma, the app stores exactly what it stores elsewhere.

Plays the same script, on the same seed and date, once under C.UTF-8 and once under de_DE.UTF-8, and compares what each
run kept: the settings file byte for byte, the records row for row (the file holds the same rows either way, but its
pages need not lie alike), a saved test's trace and an exported ball-maze map byte for byte.
Usage: comma_locale_test.py BUILD_FOLDER
"""

import os
import sqlite3
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()

# The settings changed, a tower game played to its table (its time is stored with a fraction), a static test saved for
# a new local user, and a map painted and exported in the ball maze.
SCRIPT = """
start board
tap Games
wait 1
tap NextGame
tap NextGame
tap NextGame
tap NextGame
tap NextGame
wait 0.5
tap Tower
until scene TowerMenu
tap PlayGame
until scene TowerGame
wait 0.5
tap TutorialOk
until scene TowerHighScore
wait 1
open MainMenu
wait 1
tap Settings
wait 1
tap 25°
drag 800 122 1000 122
wait 1
tap Back
until scene MainMenu
tap Tests
wait 1
tap Static
tap BothFeet
tap ChooseLevel
wait 1
tap Easy
tap StartTest
until scene TrainingGame
tilt 3.5 1.25
wait 12
tilt -2.75 0.5
until text Total score
wait 3
tap Save
until scene Login
wait 1
tap NewUser
wait 1
tap YourName
type Zoë
tap YearOfBirth
type 1950
tap Register
wait 1
tap Login
wait 2
tap Continue
until scene TrainingGame
wait 3
open BallMaze
wait 2
profile 1 Ada
tap EditorButton
wait 1
tap FloorButton
drag 500 400 900 400
tap StartButton
touch 520 400
tap GoalButton
touch 880 400
editor export
tap Save
wait 0.1
wait 1
errors
"""


def locales(folder):
    """A private copy of the German locale, so that none needs installing on the machine."""
    made = folder / "de_DE.UTF-8"
    folder.mkdir(parents=True, exist_ok=True)
    # It warns, and says so in its exit status, about things that do not matter here.
    subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", made], capture_output=True, check=False)
    if not made.exists():
        raise unittest.SkipTest("localedef could not make the German locale")
    return folder


def play(locale, data, locale_folder):
    environment = dict(os.environ, LC_ALL=locale, LOCPATH=str(locale_folder), QT_QPA_PLATFORM="offscreen")
    environment.pop("LANG", None)
    answers = subprocess.run(
        [BUILD / "vimo-drive", "--data", data, "--seed", "5"],
        input=SCRIPT,
        text=True,
        capture_output=True,
        cwd=data,
        env=environment,
        check=False,
    ).stdout
    failures = [line for line in answers.splitlines() if line.startswith("error")]
    return failures


def rows(database):
    with sqlite3.connect(database) as connection:
        return list(connection.iterdump())


class CommaLocale(unittest.TestCase):
    def test_what_is_stored_does_not_depend_on_the_locale(self):
        with tempfile.TemporaryDirectory() as scratch:
            scratch = Path(scratch)
            locale_folder = locales(scratch / "locales")
            runs = {}
            for locale in ("C.UTF-8", "de_DE.UTF-8"):
                data = scratch / locale
                data.mkdir()
                self.assertEqual(play(locale, data, locale_folder), [], locale)
                runs[locale] = data
            plain, comma = runs["C.UTF-8"], runs["de_DE.UTF-8"]

            settings = (plain / "settings.txt").read_bytes()
            self.assertRegex(settings, rb"float\t\w+\t\d+\.\d", "no number with a fraction was stored")
            self.assertEqual((comma / "settings.txt").read_bytes(), settings)
            stored = rows(plain / "vimoDB.db")
            self.assertTrue(any("INSERT INTO \"tasks\"" in row and "|" in row for row in stored), "no trace was saved")
            self.assertEqual(rows(comma / "vimoDB.db"), stored)
            self.assertEqual((comma / "export.txt").read_bytes(), (plain / "export.txt").read_bytes())
            self.assertIn(b".", (plain / "export.txt").read_bytes())


if __name__ == "__main__":
    unittest.main()
