"""The pipe flight: a craft in a winding tube."""

from audio.recipe import *


@effect(quieter=4)
def crash():
    return mix(fade(lowpass(noise(0.9), 900), 0.01, 0.8), 0.8 * thud(70, 0.5))


@effect(quieter=3)
def shield():
    return flourish(bell, "E5 G#5 B5 E6", 0.06, 0.6, 0.4)


@effect(quieter=5)
def smash():
    return mix(knock(1400, 0.08), 0.5 * fade(lowpass(noise(0.25), 2500), 0.005, 0.2))


@effect
def best():
    return flourish(bell, "A4 C#5 E5 A5 E5 A5", 0.1, 0.9, 0.6)


@music
def theme():
    song = Song(84, "Am7 Fmaj7 Cmaj7 G | Am7 Fmaj7 Dm7 E7")
    song.chords(gain=0.28)
    song.bass("0 - - 2", gain=0.35)
    song.arpeggio("0 1 2 1", instrument=bell, octave=5, gain=0.14)
    song.drums("k . h h", gain=0.12)
    song.melody("""E5 - - G5 | A5 - G5 E5 | G5 - E5 D5 | D5 - - .
                   E5 - G5 A5 | C6 - A5 - | A5 - F5 - | G#5 - - .""", flute, gain=0.45)
    return song.loop()
