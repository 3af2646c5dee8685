"""Ready-made sounds. Those with a pitch are called as (pitch, seconds), so that any of them can play in a `Song`."""

from .synth import bandpass, decay, envelope, fade, hertz, highpass, lowpass, mix, noise, reverb, staggered, tone


def _struck(pitch, seconds, partials):
    """Each partial is (multiple of the pitch, strength, share of the length that it rings for)."""
    return mix(*(strength * decay(tone(hertz(pitch) * multiple, seconds * share))
                 for multiple, strength, share in partials if hertz(pitch) * multiple < 12000))


def bell(pitch, seconds=1.0):
    return _struck(pitch, seconds, [(1, 1, 1), (2, 0.3, 0.7), (3.01, 0.12, 0.45), (4.2, 0.06, 0.25)])


def marimba(pitch, seconds=0.5):
    return _struck(pitch, seconds, [(1, 1, 1), (4, 0.2, 0.3), (9.2, 0.04, 0.1)])


def pluck(pitch, seconds=0.8):
    return _struck(pitch, seconds, [(n, 0.7 / n**1.4, n**-0.6) for n in range(1, 8)])


def flute(pitch, seconds=0.5):
    return fade(tone(pitch, seconds, "flute", vibrato=0.1), 0.04, seconds / 2) * 0.5


def chip(pitch, seconds=0.2):
    """A soft arcade beep."""
    return fade(envelope(tone(pitch, seconds, "square"), [0.5, 0.3, 0.1]))


def pad(pitch, seconds=2.0):
    """A slow, warm tone for chords."""
    pair = tone(hertz(pitch) * 0.999, seconds, "flute") + 0.5 * tone(hertz(pitch) * 1.002, seconds, "triangle")
    return fade(pair, seconds / 4, seconds / 2) * 0.3


def bass(pitch, seconds=0.6):
    """Has enough overtones to be heard on a tablet's small speaker."""
    return _struck(pitch, seconds * 1.5, [(1, 1, 1), (2, 0.5, 0.8), (3, 0.2, 0.5)])


def thud(pitch=110, seconds=0.25):
    """Something soft and heavy landing; also the bass drum."""
    return decay(tone([hertz(pitch) * 1.8, hertz(pitch) * 0.7, hertz(pitch) * 0.5], seconds, "flute"))


def knock(pitch=700, seconds=0.08):
    """Wood on wood."""
    return mix(_struck(pitch, seconds, [(1, 1, 1), (2.4, 0.3, 0.5)]), 0.5 * decay(bandpass(noise(0.02), pitch), 0.001))


def whoosh(seconds=0.4, centre=(400, 2200, 700)):
    return fade(bandpass(noise(seconds), centre), seconds * 0.4, seconds * 0.6) * 3


def snare(seconds=0.2):
    return mix(decay(bandpass(noise(seconds), 2200, 0.7)), 0.3 * decay(tone(190, seconds / 2)))


def hat(seconds=0.07):
    return 0.4 * decay(lowpass(highpass(noise(seconds), 6000), 10000), 0.002)


def phrase(instrument, pitches, gap, seconds, last=None):
    """The pitches, given as "E6 B6", one after another `gap` seconds apart. Each rings `seconds`, the last one `last`
    if it is given: a short call that ends on a longer note, as when something is picked up."""
    pitches = pitches.split()
    lengths = [seconds] * (len(pitches) - 1) + [seconds if last is None else last]
    return staggered(gap, [instrument(pitch, length) for pitch, length in zip(pitches, lengths)])


def flourish(instrument, pitches, gap, seconds, ring):
    """A `phrase` of even notes that rings on for `ring` seconds in a room: a level done, a prize won."""
    return reverb(phrase(instrument, pitches, gap, seconds), ring)
