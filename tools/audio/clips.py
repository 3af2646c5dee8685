"""Makes every clip, or takes it from the user's cache, where it is kept under a hash of all that went into it."""

import functools
import hashlib
import os
import runpy
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from text_tables import DataError

from . import mastering, speech

_HERE = Path(__file__).parent


@functools.cache
def _code(*modules):
    return "".join((_HERE / f"{module}.py").read_text(encoding="utf-8") for module in modules)


def _recipe_jobs():
    library = _code("synth", "mastering", "instruments", "song", "recipe")
    for file in sorted((_HERE / "sounds").glob("*.py")):
        for name, recipe in runpy.run_path(str(file)).items():
            if hasattr(recipe, "mastered"):
                yield f"{file.stem}/{name}", (library, _code(f"sounds/{file.stem}"), name), recipe.mastered


def _voice_jobs(folder, texts):
    library = _code("synth", "mastering", "speech")
    for file in sorted(folder.glob("*.json")):
        for code, key, words in speech.lines(file, texts):
            yield f"voice/{code}/{key}", (library, code, words), functools.partial(speech.spoken, code, words)


def _keep(file, content):
    """Other builds may be reading the cache, so a file appears there whole or not at all."""
    try:
        file.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.NamedTemporaryFile(dir=file.parent, delete=False) as draft:
            draft.write(content)
        os.replace(draft.name, file)
    except OSError:
        pass  # Without a cache the build is only slower.


def _made(job):
    clip, ingredients, make = job
    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache", "vimo/audio")
    cached = cache / (hashlib.sha256("\0".join(ingredients).encode()).hexdigest() + ".ogg")
    if cached.is_file() and (content := cached.read_bytes()):
        return clip, content
    try:
        content = mastering.ogg(make())
    except ValueError as error:
        raise DataError(f'the clip "{clip}": {error}') from None
    _keep(cached, content)
    return clip, content


def make_all(voice_folder, texts):
    """Every clip's Ogg Vorbis bytes, by clip name."""
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return dict(pool.map(_made, [*_recipe_jobs(), *_voice_jobs(voice_folder, texts)]))
