"""All that a recipe file needs. In sounds/golf.py, this makes the clip "golf/putt":

    from audio.recipe import *

    @effect
    def putt():
        return mix(knock(900), 0.3 * whoosh(0.2))

How loud a recipe's result is does not matter: each kind of clip is brought to its own level. `@effect(quieter=6)` sets
one that many decibels lower, 12 at the most. A recipe file imports nothing else of the project's.
"""

from . import mastering
from .instruments import *
from .song import Song
from .synth import *


def _marker(kind):
    def mark(function=None, *, quieter=0):
        if function is None:
            return lambda function: mark(function, quieter=quieter)
        function.mastered = lambda: mastering.levelled(function(), kind, quieter)
        return function

    return mark


effect = _marker(mastering.EFFECT)
ambience = _marker(mastering.AMBIENCE)  # A loop made with `seamless` or `wrapped`.
music = _marker(mastering.MUSIC)  # A `Song`'s loop.
