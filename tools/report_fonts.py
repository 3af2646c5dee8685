"""The fonts of PDF reports, filled from freely licensed system fonts under the names the app looks for."""

from pathlib import Path

from text_tables import DataError

SYSTEM_FONTS = Path("/usr/share/fonts/truetype")

# Each report font, and the system font that fills it; the comment says which languages it serves.
REPORT_FONTS = {
    "RomanCyrillic_Std.ttf": "dejavu/DejaVuSans.ttf",  # Latin and Cyrillic scripts
    "arialuni.ttf": "dejavu/DejaVuSans.ttf",  # Greek
    "AndikaNewBasic-B.ttf": "dejavu/DejaVuSans-Bold.ttf",
    "coolvetica compressed rg.ttf": "dejavu/DejaVuSansCondensed.ttf",
    "Jaycons.ttf": "dejavu/DejaVuSans.ttf",
    "LongCang-Regular.ttf": "droid/DroidSansFallbackFull.ttf",  # Chinese
    "NikkyouSans-B6aV.ttf": "droid/DroidSansFallbackFull.ttf",  # Japanese
    "BMEULJIROTTF.ttf": "nanum/NanumGothic.ttf",  # Korean
    # The plain sans of the header band and of dates.
    "report_sans.ttf": "liberation2/LiberationSans-Regular.ttf",
    "report_sans_italic.ttf": "liberation2/LiberationSans-Italic.ttf",
}


def report_fonts(system=SYSTEM_FONTS):
    """The packaged font files, as a map from path under data/ to bytes."""
    files = {}
    for name, source in REPORT_FONTS.items():
        path = system / source
        if not path.is_file():
            raise DataError(f"{path}: missing; tools/packages.sh names the package that brings it")
        files[Path("fonts") / name] = path.read_bytes()
    return files
