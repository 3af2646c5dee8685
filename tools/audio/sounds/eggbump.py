"""The egg-bump game, out on the ice."""

from audio.recipe import *


@effect(quieter=3)
def bump():
    return mix(knock(900, 0.1), 0.7 * reverb(phrase(bell, "A5 E6", 0.05, 0.4, last=0.5), 0.3))


@effect
def level():
    return flourish(bell, "D5 F5 A5 D6", 0.08, 0.7, 0.5)


@effect(quieter=4)
def splash():
    return mix(fade(lowpass(noise(0.5), 1400), 0.01, 0.4), 0.5 * thud(120, 0.3))


@effect
def win():
    return flourish(bell, "C5 E5 G5 C6 G5 C6", 0.12, 1.0, 0.6)


@music
def theme():
    song = Song(96, "Dm7 G7 Cmaj7 Am7 | Dm7 G7 Em7 A7")
    song.chords(gain=0.3)
    song.bass("0 - 2 -", gain=0.4)
    song.arpeggio("0 2 1 2", instrument=bell, octave=5, gain=0.18)
    song.drums("k . h .", gain=0.15)
    song.melody("""F5 - A5 G5 | F5 - D5 - | E5 - G5 B5 | A5 - - .
                   F5 - A5 C6 | B5 - G5 - | G5 - E5 - | E5 - - .""", flute, gain=0.5)
    return song.loop()
