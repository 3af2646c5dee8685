"""Sounds that every screen shares."""

from audio.recipe import *


@effect(quieter=6)
def click():
    return marimba("A5", 0.09)


@effect(quieter=6)
def toggle():
    return phrase(marimba, "E5 B5", 0.05, 0.08, last=0.12)


@effect
def success():
    return flourish(bell, "C5 E5 G5 C6", 0.09, 0.9, 0.5)


@effect(quieter=2)
def error():
    return phrase(pluck, "E4 C4", 0.15, 0.4, last=0.6)


@effect(quieter=3)
def tick():
    return marimba("G5", 0.25)


@effect
def go():
    return reverb(mix(bell("C6", 0.9), 0.6 * bell("G5", 0.9), 0.5 * pluck("C5")), 0.4)


@effect(quieter=2)
def alarm():
    """Ends in a rest, so that it can also be looped."""
    return chain(*(fade(tone(note, 0.18, "triangle"), 0.015, 0.08) for note in ("A5", "F5")), silence(0.3))


@effect
def blank():
    return silence(0.5)


@music
def menu():
    song = Song(76, "C Am7 Fmaj7 G | C Em7 Fmaj7 Gsus4 | Am7 Em7 Fmaj7 C | Dm7 Fmaj7 Gsus4 G")
    song.chords()
    song.bass("0 - - 2", gain=0.4)
    song.arpeggio("0 - 2 - 1 - 2 -", gain=0.3)
    song.melody("""E5 - G5 -  | A5 - G5 E5 | C5 - E5 -  | D5 - - .
                   E5 - G5 C6 | B5 - G5 -  | A5 - E5 F5 | G5 - - .
                   C6 - A5 -  | B5 - G5 E5 | A5 - G5 F5 | E5 - - .
                   F5 - A5 -  | E5 - C5 -  | D5 - C5 -  | D5 - - .""", gain=0.55)
    return song.loop()
