"""Sounds of the paddle games: a bright hit, a goal, and a bouncy theme."""

from audio.recipe import *


@effect(quieter=4)
def hit():
    return mix(chip("A5", 0.08), 0.4 * knock(900, 0.05))


@effect
def goal():
    return flourish(chip, "C6 G5 C6 E6", 0.07, 0.12, 0.3)


@music
def theme():
    song = Song(112, "C Am F G | C Am Dm G")
    song.chords("x . x .", pluck, gain=0.25)
    song.bass("0 . 2 .", gain=0.45)
    song.drums("k h s h", gain=0.2)
    song.melody("""E5 G5 C6 G5 | E5 - C5 . | F5 A5 C6 A5 | G5 - - .
                   E5 G5 C6 E6 | D6 C6 A5 . | F5 A5 D6 C6 | B5 - G5 .""", chip, gain=0.35)
    return song.loop()
