"""The motion games: a canoe on a river, a small plane in the sky, a sled in the snow."""

from audio.recipe import *


@effect(quieter=4)
def river_collect():
    return phrase(marimba, "G5 D6 G6", 0.05, 0.12, last=0.25)


@effect(quieter=6)
def river_chime():
    return marimba("B6", 0.15)


@effect(quieter=3)
def river_hit():
    """A bump on a rock with a splash after it."""
    return mix(thud(120, 0.3), 0.4 * fade(bandpass(noise(0.35), 1400), 0.01, 0.25))


@effect(quieter=4)
def sky_collect():
    return reverb(phrase(bell, "E6 B6", 0.05, 0.3, last=0.4), 0.4)


@effect(quieter=6)
def sky_chime():
    return bell("E7", 0.2)


@effect(quieter=3)
def sky_hit():
    """A gust and a rumble of the storm."""
    return mix(0.6 * whoosh(0.4, (200, 700, 200)), thud(70, 0.45))


@effect(quieter=4)
def snow_collect():
    return phrase(chip, "C6 E6 G6", 0.06, 0.1, last=0.22)


@effect(quieter=6)
def snow_chime():
    return chip("C7", 0.12)


@effect(quieter=3)
def snow_hit():
    """A soft crunch into the snow."""
    return mix(0.8 * fade(bandpass(noise(0.3, seed=3), 900), 0.005, 0.25), thud(100, 0.25))


@effect
def level():
    return flourish(bell, "D5 F#5 A5 D6", 0.09, 0.7, 0.5)


@music
def river():
    song = Song(96, "D A Bm G")
    song.chords("x . x .", pluck, gain=0.28)
    song.bass("0 . 2 .", gain=0.4)
    song.melody("F#5 - A5 F#5 | E5 - C#5 . | D5 F#5 B5 - | G5 - - .", flute, gain=0.5)
    return song.loop()


@music
def sky():
    song = Song(104, "C F Am G")
    song.chords(gain=0.3)
    song.arpeggio("0 1 2 1", gain=0.28)
    song.melody("E5 G5 C6 - | A5 - F5 . | E5 A5 C6 - | B5 - G5 .", flute, gain=0.5)
    return song.loop()


@music
def snow():
    song = Song(88, "G Em C D")
    song.chords("x . x .", pluck, gain=0.3)
    song.bass("0 . . .", gain=0.4)
    song.melody("B5 - D6 B5 | G5 - E5 . | C6 - E6 C6 | D6 - - .", bell, gain=0.45)
    return song.loop()
