"""Every finished language has each English text, in the same area file, with the same placeholders and line breaks."""

import re
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools"))

from text_tables import read_json

TEXTS = Path(__file__).parents[2] / "data" / "texts"

# A language joins this list once its tables are whole; until then it shows English where a text is missing.
FINISHED = ["fr", "sp", "it", "po", "ge", "fl"]

# {0}, {1}, {} and %1, as the code fills them in.
PLACEHOLDER = re.compile(r"\{\d*\}|%\d")


def areas(code):
    return {file.stem: read_json(file) for file in sorted((TEXTS / code).glob("*.json"))}


class CompleteTexts(unittest.TestCase):
    def test_finished_languages_have_every_english_text(self):
        english = areas("en")
        for code in FINISHED:
            tables = areas(code)
            for area, texts in english.items():
                with self.subTest(language=code, area=area):
                    table = tables.get(area, {})
                    self.assertEqual(sorted(set(texts) - set(table)), [], "missing")
                    self.assertEqual(sorted(set(table) - set(texts)), [], "not in English")
            self.assertEqual(sorted(set(tables) - set(english)), [], f"{code} has areas that English lacks")

    def test_translations_keep_placeholders_and_line_breaks(self):
        english = {key: text for texts in areas("en").values() for key, text in texts.items()}
        for code in FINISHED:
            for texts in areas(code).values():
                for key, text in texts.items():
                    if key not in english:
                        continue
                    with self.subTest(language=code, key=key):
                        self.assertEqual(sorted(PLACEHOLDER.findall(text)), sorted(PLACEHOLDER.findall(english[key])))
                        self.assertEqual(text.count("\n"), english[key].count("\n"))


if __name__ == "__main__":
    unittest.main()
