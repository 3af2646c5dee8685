"""Sounds of the practice screen and the toys: a pop for each target, and a calm loop."""

from audio.recipe import *


@effect(quieter=4)
def pop():
    return reverb(mix(marimba("C6", 0.2), 0.5 * marimba("G6", 0.15)), 0.3)


@music
def calm():
    song = Song(70, "Fmaj7 C Dm7 Bb | Fmaj7 C Bb C")
    song.chords("x . . .", pad, gain=0.3)
    song.bass("0 . . .", gain=0.35)
    song.arpeggio("0 - 2 - 1 - 2 -", gain=0.2)
    return song.loop()
