"""Music and effects of the ball maze."""
from audio.recipe import *


@music
def menu():
    song = Song(84, "F C Dm Bb | F C Bb C")
    song.chords(gain=0.3)
    song.bass("0 - 2 -", gain=0.4)
    song.arpeggio("0 1 2 1 0 1 2 1", marimba, gain=0.25)
    song.melody("""A5 - C6 A5 | G5 - E5 - | F5 - A5 - | D5 - - .
                   A5 - C6 D6 | C6 - G5 - | F5 - D5 E5 | F5 - - .""", flute, gain=0.45)
    return song.loop()


@music
def play():
    song = Song(100, "C G Am F | C G F G")
    song.chords("x . x .", pluck, gain=0.3)
    song.bass("0 . 2 .", gain=0.45)
    song.drums("k h s h", gain=0.2)
    song.melody("""E5 G5 C6 G5 | D5 G5 B5 G5 | C5 E5 A5 E5 | F5 A5 C6 - |
                   E5 G5 C6 E6 | D6 B5 G5 - | A5 F5 C5 F5 | G5 - - .""", marimba, gain=0.45)
    return song.loop()


@effect
def win():
    return flourish(bell, "G4 C5 E5 G5 C6", 0.12, 1.0, 0.6)


@effect(quieter=3)
def spring():
    return mix(chip("C5", 0.08), after(0.06, chip("G5", 0.12)), 0.3 * whoosh(0.2, (600, 2400, 900)))


@effect(quieter=3)
def mine():
    return chain(knock(500), knock(700), knock(900))


@effect
def boom():
    return mix(thud(70, 0.5), 0.5 * lowpass(noise(0.6), 900))


@effect(quieter=4)
def switch():
    return mix(knock(1200), after(0.05, marimba("E6", 0.15)))


@effect(quieter=3)
def spikes():
    return mix(0.6 * highpass(noise(0.15), 3000), tone("A6", 0.1, "triangle"))


@effect(quieter=2)
def teleport():
    return reverb(mix(tone("C5", 0.4, "sine", vibrato=0.5, vibrato_rate=12), 0.5 * whoosh(0.4, (300, 3000, 600))), 0.5)


@effect(quieter=3)
def crack():
    return mix(knock(300, 0.1), after(0.05, 0.6 * highpass(noise(0.12, seed=3), 1500)))


@effect(quieter=6)
def bump():
    return thud(180, 0.12)


@effect(quieter=4)
def boost():
    return mix(whoosh(0.35, (500, 2600, 1200)), 0.4 * chip("E6", 0.1))


@effect(quieter=6)
def sand():
    return lowpass(noise(0.3, seed=5), 1400)


@effect(quieter=2)
def ouch():
    return mix(phrase(pluck, "E5 C5", 0.07, 0.25, last=0.35), 0.3 * thud(150, 0.15))


@effect(quieter=3)
def fall():
    return fade(tone(["G5", "C4"], 0.6, "triangle"), 0.01, 0.2)
