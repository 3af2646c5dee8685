"""Music of the menus that lead to the games."""
from audio.recipe import *


@music
def playground():
    song = Song(108, "C F C G | C F G C")
    song.chords("x . x .", pluck, gain=0.3)
    song.bass("0 . 2 .", gain=0.5)
    song.drums("k h w h", gain=0.25)
    song.melody("""C5 E5 G5 E5 | F5 A5 C6 - | G5 E5 C5 E5 | D5 - G5 .
                   E5 G5 C6 G5 | A5 F5 A5 - | G5 F5 D5 B4 | C5 - - .""", marimba)
    return song.loop()
