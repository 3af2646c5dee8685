"""Sounds of the tower game: a soft landing, a floor passed, the star's rush, and a light theme."""

from audio.recipe import *


@effect(quieter=6)
def land():
    return mix(thud(140, 0.18), 0.4 * knock(520, 0.06))


@effect(quieter=8)
def point():
    return marimba("E6", 0.16)


@effect
def star():
    return reverb(mix(whoosh(0.5, (300, 2600, 900)), 0.5 * phrase(chip, "C6 E6 G6 C7", 0.05, 0.1)), 0.4)


@music
def theme():
    song = Song(96, "Am F C G | Am F G E")
    song.chords("x . x .", pluck, gain=0.28)
    song.bass("0 . 0 2", gain=0.45)
    song.drums("k h s h", gain=0.2)
    song.melody("""A5 - C6 B5 | A5 - E5 . | G5 - E5 C5 | D5 - - .
                   A5 - C6 E6 | D6 C6 A5 . | B5 - G5 D5 | E5 - - .""", marimba)
    return song.loop()


@effect(quieter=3)
def over():
    return flourish(pluck, "E5 C5 A4", 0.14, 0.5, 0.5)
