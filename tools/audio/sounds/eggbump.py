"""The egg-bump game, out on the ice."""

from audio.recipe import *


@effect(quieter=3)
def bump():
    return mix(knock(900, 0.1), 0.7 * reverb(staggered(0.05, [bell("A5", 0.4), bell("E6", 0.5)]), 0.3))


@effect
def level():
    return reverb(staggered(0.08, [bell(note, 0.7) for note in ("D5", "F5", "A5", "D6")]), 0.5)


@effect(quieter=4)
def splash():
    return mix(fade(lowpass(noise(0.5), 1400), 0.01, 0.4), 0.5 * thud(120, 0.3))


@effect
def win():
    return reverb(staggered(0.12, [bell(note, 1.0) for note in ("C5", "E5", "G5", "C6", "G5", "C6")]), 0.6)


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
