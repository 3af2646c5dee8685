"""Every language has every English text, in a file of the same area, with the same placeholders and line breaks."""

import re
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools"))

from text_tables import read_json

TEXTS = Path(__file__).parents[2] / "data" / "texts"

LANGUAGES = sorted(folder.name for folder in TEXTS.iterdir() if folder.is_dir() and folder.name != "en")

_MARKS = re.compile(r"\{\d*\}|%\d|\n")


def faults(texts, code):
    """Every way in which one language's tables fall short of the English ones, one line each."""
    found = []
    english = {file.name: read_json(file) for file in sorted((texts / "en").glob("*.json"))}
    own = {file.name: read_json(file) for file in sorted((texts / code).glob("*.json"))}
    for name in sorted(own.keys() - english.keys()):
        found.append(f"{code}/{name}: no such area in English")
    for name, table in english.items():
        translated = own.get(name, {})
        for key in table.keys() - translated.keys():
            found.append(f'{code}/{name}: "{key}" is missing')
        for key in translated.keys() - table.keys():
            found.append(f'{code}/{name}: "{key}" is not an English key')
        for key in table.keys() & translated.keys():
            text = translated[key]
            if not text.strip():
                found.append(f'{code}/{name}: "{key}" is empty')
            elif sorted(_MARKS.findall(text)) != sorted(_MARKS.findall(table[key])):
                found.append(f'{code}/{name}: "{key}" does not keep the placeholders and line breaks of English')
    return sorted(found)


class Translations(unittest.TestCase):
    def test_every_language_has_every_text(self):
        self.assertEqual(len(LANGUAGES), 11)
        for code in LANGUAGES:
            with self.subTest(code):
                self.assertEqual(faults(TEXTS, code), [])

    def test_a_gap_is_named_by_file_and_key(self):
        with tempfile.TemporaryDirectory() as folder:
            texts = Path(folder)
            (texts / "en").mkdir()
            (texts / "xx").mkdir()
            (texts / "en/menu.json").write_text('{"Go": "Go", "Minutes": "{0} min", "Two": "One\\nTwo", "Yes": "Yes"}')
            (texts / "xx/menu.json").write_text('{"Minutes": "min", "Two": "One Two", "Yes": " ", "Typo": "Oops"}')
            (texts / "xx/extra.json").write_text("{}")
            self.assertEqual(faults(texts, "xx"), [
                'xx/extra.json: no such area in English',
                'xx/menu.json: "Go" is missing',
                'xx/menu.json: "Minutes" does not keep the placeholders and line breaks of English',
                'xx/menu.json: "Two" does not keep the placeholders and line breaks of English',
                'xx/menu.json: "Typo" is not an English key',
                'xx/menu.json: "Yes" is empty',
            ])


if __name__ == "__main__":
    unittest.main()
