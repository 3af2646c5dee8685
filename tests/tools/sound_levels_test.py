"""Every clip that the build makes is level with the others of its kind, and none clips once it has been encoded.

Usage: sound_levels_test.py BUILD_FOLDER
"""

import subprocess
import sys
import unittest
from pathlib import Path

import numpy as np

AUDIO = Path(sys.argv.pop(1)).resolve() / "data" / "audio"
RATE = 44100
WINDOW = 0.2  # Seconds: loudness is that of the loudest fifth of a second, as the mastering measures it.
SILENT = {"ui/blank"}  # Played where a clip must be named but nothing heard.

# Decibels against full scale, by kind. Music and ambience stay well under the voice.
VOICE = (-19, -13)
EVERYTHING_ELSE = (-31, -17)
HIGHEST_PEAK = 0.9


def decoded(clip):
    raw = subprocess.run(
        ["sox", "-D", clip, "-t", "f32", "-c", "1", "-r", str(RATE), "-"], capture_output=True, check=True
    ).stdout
    return np.frombuffer(raw, np.float32).astype(float)


def loudness(sound):
    window = int(WINDOW * RATE)
    energy = np.cumsum(np.pad(sound**2, window))
    return 20 * np.log10(np.sqrt((energy[window:] - energy[:-window]).max() / window) + 1e-12)


class SoundLevels(unittest.TestCase):
    def test_every_clip_is_level_and_none_clips(self):
        clips = sorted(AUDIO.rglob("*.ogg"))
        self.assertGreater(len(clips), 100)
        faults = []
        for clip in clips:
            name = clip.relative_to(AUDIO).with_suffix("").as_posix()
            if name in SILENT:
                continue
            sound = decoded(clip)
            low, high = VOICE if name.startswith("voice/") else EVERYTHING_ELSE
            level = loudness(sound)
            if not low <= level <= high:
                faults.append(f"{name}: {level:.1f} dB, outside {low} to {high}")
            if abs(sound).max() > HIGHEST_PEAK:
                faults.append(f"{name}: peaks at {abs(sound).max():.2f}")
        self.assertEqual(faults, [])


if __name__ == "__main__":
    unittest.main()
