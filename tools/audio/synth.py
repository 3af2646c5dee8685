"""Building blocks for sounds. A sound is a numpy array of mono samples: scale it with `*`, combine it with `mix`.

Times are seconds. A pitch is hertz or a note name such as "C5", "F#4" or "Bb3". Where a pitch, a cutoff or a level may
change over the sound, give a list: it moves through those values at an even pace.
"""

import re

import numpy as np

RATE = 44100

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# The strengths of the first few harmonics. Leaving out the rest keeps every wave soft and free of aliasing.
_WAVES = {
    "sine": [1],
    "triangle": [1, 0, -1 / 9, 0, 1 / 25, 0, -1 / 49],
    "square": [1, 0, 1 / 3, 0, 1 / 5, 0, 1 / 7],
    "saw": [1 / n for n in range(1, 11)],
    "flute": [1, 0.25, 0.08],
}
_SILENT = 6.9  # e to the minus this is 60 dB down.


def hertz(pitch):
    if not isinstance(pitch, str):
        return pitch
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not note:
        raise ValueError(f'"{pitch}" is not a note')
    letter, accidental, octave = note.groups()
    semitone = _SEMITONES[letter] + {"": 0, "#": 1, "b": -1}[accidental] + 12 * int(octave)
    return 440 * 2 ** ((semitone - 57) / 12)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    """The moment of each sample, for formulas of your own."""
    return np.arange(samples(seconds)) / RATE


def _course(values, count):
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, len(values) - 1, count), np.arange(len(values)), values)


def _pitch_course(pitch, count):
    pitches = pitch if isinstance(pitch, (list, tuple)) else [pitch]
    return np.exp(_course(np.log([hertz(each) for each in pitches]), count))


def silence(seconds):
    return np.zeros(samples(seconds))


def tone(pitch, seconds, wave="sine", vibrato=0, vibrato_rate=5.5):
    """A steady tone, or a sweep for a list of pitches: sine, triangle, square, saw or flute. Vibrato is in semitones."""
    wobble = 2 ** (vibrato / 12 * np.sin(2 * np.pi * vibrato_rate * times(seconds)))
    frequency = _pitch_course(pitch, samples(seconds)) * wobble
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(strength * np.sin(n * phase) for n, strength in enumerate(_WAVES[wave], 1)
               if strength and n * frequency.max() < RATE / 2)


def noise(seconds, seed=0):
    """White noise, the same on every build."""
    return np.random.default_rng(seed).uniform(-1, 1, samples(seconds))


def fade(sound, attack=0.005, release=0.02):
    """Eases the sound in and out."""
    moment = np.arange(len(sound)) / RATE
    edges = np.minimum(moment / attack, 1) * np.minimum(moment[::-1] / release, 1)
    return sound * np.sin(edges * np.pi / 2) ** 2


def decay(sound, attack=0.003):
    """Strikes the sound and lets it die away over its length."""
    return fade(sound * np.exp(np.linspace(0, -_SILENT, len(sound))), attack, 0.005)


def envelope(sound, levels):
    """Moves the sound's level through a list such as [0, 1, 0.4, 0]."""
    return sound * _course(levels, len(sound))


def tremolo(sound, rate, depth=0.5):
    return sound * (1 - depth * np.sin(np.pi * rate * np.arange(len(sound)) / RATE) ** 2)


def _filtered(sound, cutoff, response):
    size = 1 << (len(sound) + samples(0.05)).bit_length()
    spectrum, frequencies = np.fft.rfft(sound, size), np.fft.rfftfreq(size, 1 / RATE)

    def at(frequency):
        return np.fft.irfft(spectrum * response(frequencies / frequency))[: len(sound)]

    if not isinstance(cutoff, (list, tuple)):
        return at(hertz(cutoff))
    # A moving filter is a cross-fade between fixed ones, half an octave apart.
    course = 2 * np.log2(_pitch_course(cutoff, len(sound)))
    steps = range(int(course.min()), int(course.max()) + 2)
    return sum(at(2 ** (step / 2)) * np.maximum(0, 1 - abs(course - step)) for step in steps)


def lowpass(sound, cutoff):
    return _filtered(sound, cutoff, lambda ratio: 1 / (1 + 2**0.5 * 1j * ratio - ratio**2))


def highpass(sound, cutoff):
    return _filtered(sound, cutoff, lambda ratio: -(ratio**2) / (1 + 2**0.5 * 1j * ratio - ratio**2))


def bandpass(sound, centre, sharpness=2):
    return _filtered(sound, centre, lambda ratio: 1j * ratio / (sharpness * (1 - ratio**2) + 1j * ratio))


def mix(*sounds):
    """The sounds together, as long as the longest."""
    total = np.zeros(max(len(sound) for sound in sounds))
    for sound in sounds:
        total[: len(sound)] += sound
    return total


def after(seconds, sound):
    return chain(silence(seconds), sound)


def chain(*sounds):
    """One after the other."""
    return np.concatenate(sounds)


def staggered(gap, sounds):
    """Each sound `gap` seconds after the start of the one before."""
    return mix(*(after(gap * index, sound) for index, sound in enumerate(sounds)))


def reverb(sound, seconds=0.8, wet=0.2):
    """The sound in a soft room, which makes it `seconds` longer."""
    room = decay(lowpass(noise(seconds, seed=7), 3000), attack=0.02)
    length = len(sound) + len(room)
    size = 1 << length.bit_length()
    echoes = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(room / np.linalg.norm(room), size))
    return mix(sound, wet * echoes[:length])


def wrapped(sound, seconds):
    """A loop of that length: whatever rings on past its end is heard over its start."""
    length = samples(seconds)
    return mix(silence(seconds), *(sound[start : start + length] for start in range(0, len(sound), length)))


def seamless(sound, overlap=0.25):
    """A loop from a steady sound such as wind or rolling, cross-faded and so `overlap` shorter."""
    return wrapped(fade(np.ones(len(sound)), overlap, overlap) ** 0.5 * sound, len(sound) / RATE - overlap)
