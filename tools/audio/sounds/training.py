"""The training screen."""

from audio.recipe import *


@effect(quieter=8)
def task_done():
    """Soft and high, since the compliment is spoken over it."""
    return reverb(staggered(0.08, [bell(note, 0.7) for note in ("G5", "C6", "E6")]), 0.5)
