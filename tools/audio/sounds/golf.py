"""Golf: the ball's knocks and hazards, the hole, and a light tune for the greens."""
from audio.recipe import *


@effect
def hole():
    """The ball rattles into the cup."""
    return mix(knock(520, 0.1), after(0.08, knock(380, 0.12)), after(0.2, reverb(bell("G5", 0.7), 0.5)))


@effect(quieter=6)
def bump():
    return knock(900, 0.07)


@effect(quieter=2)
def splash():
    """A ring sends the ball back to the start."""
    return mix(fade(lowpass(noise(0.35, seed=3), [1800, 500]), 0.01, 0.15), 0.5 * phrase(pluck, "E5 B4", 0.08, 0.3, last=0.4))


@effect(quieter=3)
def zap():
    """Spikes stun the ball."""
    return mix(fade(tremolo(tone("A4", 0.4, "triangle"), 18, 0.8), 0.01, 0.1), 0.3 * fade(highpass(noise(0.2, seed=7), 2500), 0.01, 0.1))


@effect(quieter=4)
def switch():
    return marimba("C6", 0.3)


@effect
def gate():
    """The last diamond opens the gates."""
    return flourish(marimba, "C5 E5 G5 C6", 0.07, 0.4, 0.4)


@effect
def cheer():
    return flourish(bell, "E5 G5 C6", 0.1, 0.8, 0.5)


@effect
def fanfare():
    return flourish(bell, "C5 E5 G5 C6 E6", 0.12, 1.0, 0.6)


@music
def theme():
    song = Song(92, "C Am Dm G | C F G C")
    song.chords(gain=0.3)
    song.bass("0 . 2 .", gain=0.45)
    song.drums("k h w h", gain=0.2)
    song.melody("""E5 . G5 . | A5 - G5 . | F5 . A5 . | G5 - - .
                   E5 G5 C6 . | A5 - F5 . | D5 . B4 . | C5 - - .""", flute, gain=0.6)
    return song.loop()
