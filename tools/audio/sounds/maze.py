"""Sounds of the tilt maze: a wooden knock on the walls, the flag's chime, and a calm theme."""

from audio.recipe import *


@effect(quieter=6)
def bump():
    return mix(knock(420, 0.07), 0.5 * thud(160, 0.12))


@effect
def finish():
    return flourish(bell, "G5 C6 E6 G6", 0.08, 0.8, 0.5)


@music
def theme():
    song = Song(84, "C G Am F | C F G C")
    song.chords("x . . .", pad, gain=0.3)
    song.bass("0 . . 2", gain=0.4)
    song.melody("""E5 - G5 . | A5 - E5 . | C5 - D5 E5 | D5 - - .
                   E5 - G5 . | A5 - C6 . | B5 - G5 D5 | C5 - - .""", flute, gain=0.5)
    return song.loop()
