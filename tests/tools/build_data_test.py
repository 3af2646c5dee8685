import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "tools"))

import build_data
from audio import mastering, recipe, speech
from text_tables import DataError


class DataPipeline(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.target = folder / "data", folder / "built"

    def build(self, files):
        contents = {Path(name): json.dumps(value).encode() for name, value in files.items()}
        build_data.mirror(contents, self.source)
        build_data.build(self.source, self.target)

    def test_texts_are_merged_and_removed_files_go(self):
        self.build({"old/table.json": [], "texts/fr/a.json": {"Yes": "Oui"}})
        self.assertTrue((self.target / "old/table.json").exists())
        self.build({"texts/fr/a.json": {"Yes": "Oui"}, "texts/fr/b.json": {"Summer": "Été"}})
        self.assertFalse((self.target / "old").exists())
        self.assertEqual(json.loads((self.target / "texts/localizedText_fr.json").read_bytes()),
                         {"items": [{"key": "Yes", "value": "Oui"}, {"key": "Summer", "value": "Été"}]})

    def test_faults_name_their_files(self):
        voices = {"voices/gym.json": {"keys": ["Rest"]}}
        for files, message in [
            ({"texts/en/a.json": {"Go": "Go"}, "texts/en/b.json": {"Go": "Run"}}, r"b\.json.*Go.*a\.json"),
            ({"texts/en/a.json": {"Go": 3}}, r"a\.json.*Go"),
            (voices, r"gym\.json.*Rest"),
            ({**voices, "texts/jp/a.json": {"Rest": "休憩"}}, r"gym\.json.*Rest.*kana"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(DataError, message):
                self.build(files)

    def test_voices_follow_their_texts(self):
        files = {"voices/gym.json": {"keys": ["Rest", "Go"], "readings": {"jp": {"Rest": "きゅうけい"}}},
                 "texts/en/a.json": {"Rest": "Rest", "Go": "Go"},
                 "texts/fr/a.json": {"Rest": "Repos"},
                 "texts/jp/a.json": {"Rest": "休憩"}}
        self.build(files)
        voices = self.target / "audio/voice"
        self.assertEqual(sorted(str(file.relative_to(voices)) for file in voices.rglob("*.ogg")),
                         ["en/Go.ogg", "en/Rest.ogg", "fr/Rest.ogg", "jp/Rest.ogg"])
        before = (voices / "fr/Rest.ogg").stat().st_size
        self.build({**files, "texts/fr/a.json": {"Rest": "Reposez-vous un instant avant de continuer"}})
        self.assertGreater((voices / "fr/Rest.ogg").stat().st_size, before)

    def test_music_sits_well_under_a_voice(self):
        song = recipe.Song(120, "C G7")
        song.chords()
        song.drums()
        music = mastering.levelled(100 * song.loop(), mastering.MUSIC)
        self.assertEqual(len(music), 4 * recipe.RATE)
        self.assertLess(2 * music.std(), speech.spoken("en", "Keep the ball in the circle").std())


if __name__ == "__main__":
    unittest.main()
