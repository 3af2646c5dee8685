"""The reaping game."""

from audio.recipe import *


@effect(quieter=6)
def reap():
    """A soft swish with a crisp top, heard many times a minute."""
    return mix(whoosh(0.18, (1800, 5200, 2600)), 0.25 * decay(highpass(noise(0.08, seed=4), 3000)))


@effect(quieter=2)
def bang():
    return mix(thud(90, 0.3), 0.6 * knock(420, 0.12), 0.3 * decay(bandpass(noise(0.25, seed=9), 1200)))


@effect(quieter=8)
def scrape():
    return decay(bandpass(noise(0.3, seed=2), 2500, 3))


@effect
def harvest_done():
    return flourish(marimba, "G4 C5 E5 G5 C6", 0.11, 0.6, 0.5)


@music
def theme():
    song = Song(100, "G C G D | G C D G")
    song.chords("x . x x", pluck, gain=0.28)
    song.bass("0 . 4 .", gain=0.45)
    song.drums("k . h . k h . h", gain=0.2)
    song.melody("""G4 B4 D5 B4 | C5 E5 G5 - | D5 B4 G4 B4 | A4 - D5 .
                   B4 D5 G5 D5 | E5 C5 E5 - | D5 C5 A4 F#4 | G4 - - .""", flute)
    return song.loop()
