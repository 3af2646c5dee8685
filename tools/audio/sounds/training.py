"""The training screen."""

from audio.recipe import *


@effect(quieter=8)
def task_done():
    """Soft and high, since the compliment is spoken over it."""
    return flourish(bell, "G5 C6 E6", 0.08, 0.7, 0.5)
