"""The catch game: a chick in a sunny meadow."""

from audio.recipe import *


@effect(quieter=4)
def eat1():
    return phrase(marimba, "E6 B6", 0.06, 0.12, last=0.2)


@effect(quieter=4)
def eat2():
    return phrase(marimba, "G6 D7", 0.06, 0.12, last=0.2)


@effect(quieter=4)
def eat3():
    return phrase(marimba, "C6 G6 C7", 0.05, 0.1, last=0.2)


@effect(quieter=3)
def ouch():
    return mix(thud(140, 0.3), 0.6 * phrase(chip, "E5 C5", 0.09, 0.12, last=0.22))


@effect(quieter=6)
def miss():
    """A coin dropping into the grass: soft, so that missing never feels harsh."""
    return mix(0.7 * knock(520, 0.1), 0.4 * fade(bandpass(noise(0.12), 1800), 0.005, 0.1))


@effect(quieter=2)
def crash():
    return mix(thud(90, 0.4), 0.3 * whoosh(0.25, (300, 900, 300)))


@effect
def level():
    return flourish(bell, "C5 E5 G5 C6 E6", 0.1, 0.8, 0.5)


@music
def theme():
    song = Song(112, "C G Am F | C G F G")
    song.chords("x . x .", pluck, gain=0.28)
    song.bass("0 . 2 .", gain=0.45)
    song.drums("k h s h", gain=0.22)
    song.melody("""E5 G5 C6 G5 | D5 G5 B5 G5 | C5 E5 A5 E5 | F5 A5 C6 -
                   E5 G5 C6 E6 | D6 B5 G5 - | A5 F5 C5 F5 | G5 - D5 .""", marimba, step=0.5, gain=0.6)
    return song.loop()


@music
def menu():
    song = Song(92, "F C G C")
    song.chords(gain=0.35)
    song.arpeggio("0 1 2 1", gain=0.3)
    song.melody("A5 - G5 E5 | G5 - - . | D5 E5 G5 - | C5 - - .", flute, gain=0.5)
    return song.loop()
