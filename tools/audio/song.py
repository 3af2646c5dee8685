"""A small sequencer for music that loops without a seam."""

import functools
import itertools
import re

from . import instruments
from .synth import after, hertz, mix, reverb, samples, silence, wrapped

_CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
           "6": (0, 4, 7, 9), "sus2": (0, 2, 7), "sus4": (0, 5, 7), "dim": (0, 3, 6)}
_RING_ON = 1.5  # A note sounds this many times its written length, so that it joins the next.


def _chord_pitches(name, octave):
    chord = re.fullmatch(r"([A-G][#b]?)(.*)", name)
    if not chord or chord[2] not in _CHORDS:
        raise ValueError(f'"{name}" is not a chord')
    return [hertz(f"{chord[1]}{octave}") * 2 ** (semitones / 12) for semitones in _CHORDS[chord[2]]]


@functools.cache
def _played(instrument, pitch, seconds):
    return instrument(pitch, seconds)


class Song:
    """One chord a bar, such as Song(84, "C Am F G7"); add parts, then return `loop()`.

    A pattern is a row of steps, each `step` beats long: "-" holds the note before, "." rests, and "|" only helps the
    eye. It repeats until the song is full.
    """

    def __init__(self, tempo, chords, beats_per_bar=4):
        self._beat = 60 / tempo
        self._bar = self._beat * beats_per_bar
        self._chords = chords.replace("|", " ").split()
        self.seconds = self._bar * len(self._chords)
        self._track = silence(self.seconds)

    def melody(self, pattern, instrument=instruments.bell, step=1, gain=1):
        """Steps are notes: "E5 - G5 . | C6 - - -"."""
        for start, seconds, note in self._notes(pattern, step):
            self.add(start, gain * _played(instrument, note, seconds * _RING_ON))

    def arpeggio(self, pattern, instrument=instruments.pluck, octave=4, step=0.5, gain=0.5):
        """Steps count up through the bar's chord from its root, 0, and on into the next octave: "0 1 2 3 2 1"."""
        for start, seconds, number in self._notes(pattern, step):
            pitches = self._pitches_at(start, octave)
            octaves, index = divmod(int(number), len(pitches))
            self.add(start, gain * _played(instrument, pitches[index] * 2**octaves, seconds * _RING_ON))

    def bass(self, pattern="0 - 2 -", instrument=instruments.bass, octave=2, step=1, gain=0.6):
        self.arpeggio(pattern, instrument, octave, step, gain)

    def chords(self, pattern=None, instrument=instruments.pad, octave=3, step=1, gain=0.4):
        """Holds each chord for its bar, or strikes it at each "x" of a pattern."""
        notes = self._notes(pattern, step) if pattern else self._notes("x", self._bar / self._beat)
        for start, seconds, _ in notes:
            for pitch in self._pitches_at(start, octave):
                self.add(start, gain * _played(instrument, pitch, seconds * _RING_ON))

    def drums(self, pattern="k h s h", step=0.5, gain=0.4):
        """Steps are k (kick), s (snare), h (hat) and w (wood block), or several at once: "kh h sh h"."""
        kit = {"k": instruments.thud(80), "s": instruments.snare(), "h": instruments.hat(), "w": instruments.knock()}
        for start, _, letters in self._notes(pattern, step):
            self.add(start, gain * mix(*(kit[letter] for letter in letters)))

    def add(self, start, sound):
        """Any sound, `start` seconds in."""
        first = samples(start)
        if first + len(sound) <= len(self._track):
            self._track[first : first + len(sound)] += sound
        else:
            self._track = mix(self._track, after(start, sound))

    def loop(self, room=0.3):
        return wrapped(reverb(self._track, 1.6, room), self.seconds)

    def _pitches_at(self, moment, octave):
        return _chord_pitches(self._chords[int(moment / self._bar + 1e-6)], octave)

    def _notes(self, pattern, step):
        """(start, seconds, step's text) for each note."""
        seconds = step * self._beat
        steps = list(itertools.islice(itertools.cycle(pattern.replace("|", " ").split()), round(self.seconds / seconds)))
        for index, text in enumerate(steps):
            if text not in ("-", "."):
                holds = list(itertools.takewhile("-".__eq__, steps[index + 1 :]))
                yield index * seconds, (1 + len(holds)) * seconds, text
