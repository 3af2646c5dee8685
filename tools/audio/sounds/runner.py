"""The lane runner, on a causeway over a lagoon."""

from audio.recipe import *


@effect(quieter=4)
def coin():
    return reverb(phrase(bell, "B5 E6", 0.05, 0.2, last=0.35), 0.3)


@effect(quieter=3)
def turn():
    return mix(0.6 * whoosh(0.9, (300, 1400, 500)), 0.3 * phrase(pluck, "G4 D5", 0.2, 0.5, last=0.6))


@effect(quieter=4)
def shrink():
    return mix(0.5 * whoosh(0.35, (900, 400, 200)), 0.4 * phrase(marimba, "E5 B4", 0.08, 0.12, last=0.2))


@effect(quieter=2)
def hit():
    return mix(thud(100, 0.35), 0.7 * knock(420, 0.12))


@effect(quieter=3)
def fall():
    return mix(0.5 * whoosh(0.6, (1200, 500, 150)), 0.6 * phrase(chip, "E5 C5 A4", 0.16, 0.18))


@music
def theme():
    song = Song(112, "Cmaj7 Am7 Fmaj7 G7 | Cmaj7 Em7 Fmaj7 G7")
    song.chords(gain=0.28)
    song.bass("0 - 0 2", gain=0.4)
    song.arpeggio("0 1 2 1", instrument=marimba, octave=5, gain=0.16)
    song.drums("k h s h", gain=0.14)
    song.melody("""E5 - G5 - | A5 - G5 E5 | F5 - A5 - | G5 - - .
                   E5 - G5 C6 | B5 - G5 - | A5 - F5 - | D5 - - .""", flute, gain=0.45)
    return song.loop()
