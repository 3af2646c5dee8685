"""Speaks texts. data/voices/<area>.json lists the text keys to speak:

    {"keys": ["WellDone", "Rest"], "readings": {"jp": {"Rest": "きゅうけい"}}}

Each becomes the clip "voice/<language code>/<key>" in every language that has the text. A reading is spoken in place of
the text; a Japanese text with kanji needs one, in kana.
"""

import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from text_tables import DataError, read_json

from . import mastering
from .synth import highpass, samples

# Each is followed by the sound file to write, and reads the text from the file "text".
_SPEAKERS = {
    "en": ["flite", "-voice", "slt", "--setf", "duration_stretch=1.1", "-f", "text", "-o"],
    "fr": ["espeak-ng", "-v", "fr+f3", "-s", "145", "-a", "70", "-b", "1", "-f", "text", "-w"],
    "jp": ["espeak-ng", "-v", "ja+f3", "-s", "145", "-a", "70", "-b", "1", "-f", "text", "-w"],
}
_KANJI = re.compile("[\u4e00-\u9fff]")


def lines(file, texts):
    """(language code, key, words to speak) for each clip that a file of data/voices/ asks for."""
    table = read_json(file)
    if not isinstance(table, dict) or not isinstance(table.get("keys"), list):
        raise DataError(f'{file}: expected {{"keys": [...]}}')
    for key in table["keys"]:
        if not any(key in language for language in texts.values()):
            raise DataError(f'{file}: no language has a text "{key}"')
        for code in _SPEAKERS:
            if not texts.get(code, {}).get(key, "").strip():
                continue
            words = table.get("readings", {}).get(code, {}).get(key, texts[code][key])
            if _KANJI.search(words):
                raise DataError(f'{file}: "{key}" needs a reading in kana under readings.{code}')
            yield code, key, " ".join(words.split())


def _trimmed(sound):
    audible = np.flatnonzero(abs(sound) > 0.01 * abs(sound).max())
    return sound[max(0, audible[0] - samples(0.03)) : audible[-1] + samples(0.08)]


def spoken(code, words):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "text").write_text(words + "\n", encoding="utf-8")
        subprocess.run([*_SPEAKERS[code], "speech.wav"], cwd=folder, check=True)
        resample = ["sox", "-R", "-v", "0.5", "speech.wav", *mastering.RAW_FORMAT, "-"]
        raw = subprocess.run(resample, cwd=folder, stdout=subprocess.PIPE, check=True).stdout
    sound = np.frombuffer(raw, np.float32).astype(float)
    if not sound.any():
        raise ValueError(f'"{words}" cannot be spoken')
    return mastering.levelled(_trimmed(highpass(sound, 70)), mastering.VOICE)
