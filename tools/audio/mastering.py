"""Brings every clip to the level of its kind and encodes it."""

import subprocess
from dataclasses import dataclass

import numpy as np

from .synth import RATE, fade, samples

_PEAK = 0.7  # Leaves room for the encoder's overshoot.
_LOUDNESS_WINDOW = 0.2
RAW_FORMAT = ["-t", "f32", "-r", str(RATE), "-c", "1"]


@dataclass(frozen=True)
class Kind:
    decibels: float  # Of its loudest fifth of a second, against full scale.
    loops: bool = False


VOICE = Kind(-15)
EFFECT = Kind(-19)
AMBIENCE = Kind(-26, loops=True)
MUSIC = Kind(-26, loops=True)


def _loudness(sound):
    window = samples(_LOUDNESS_WINDOW)
    energy = np.cumsum(np.pad(sound**2, window))
    return np.sqrt((energy[window:] - energy[:-window]).max() / window)


def levelled(sound, kind, quieter=0):
    if not np.isfinite(sound).all():
        raise ValueError("the sound has samples that are not numbers")
    sound = sound - sound.mean() if kind.loops else fade(sound, 0.002, 0.01)
    if not sound.any():
        return sound
    gain = min(10 ** (kind.decibels / 20) / _loudness(sound), _PEAK / abs(sound).max())
    return sound * gain * 10 ** (-quieter / 20)


def ogg(sound):
    command = ["sox", "-R", "-D", *RAW_FORMAT, "-", "-t", "ogg", "-C", "4", "-"]
    return subprocess.run(command, input=sound.astype(np.float32).tobytes(), stdout=subprocess.PIPE, check=True).stdout
