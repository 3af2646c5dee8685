"""Makes the app's packaged data from data/, touching only what has changed."""

import argparse
import sqlite3
import sys
from pathlib import Path

import text_tables
from report_fonts import report_fonts
from audio import clips
from text_tables import DataError


def is_ingredient(name):
    """Whether a file of data/ only goes into others, and is not packaged itself."""
    return name.parts[0] in ("voices", "database") or (name.parts[0] == "texts" and len(name.parts) > 2)


def plain_files(source):
    names = (file.relative_to(source) for file in source.rglob("*") if file.is_file())
    return {name: (source / name).read_bytes() for name in names if not is_ingredient(name)}


def empty_database(schema):
    """The bytes of the database that a schema file describes."""
    database = sqlite3.connect(":memory:")
    try:
        database.executescript(schema.read_text())
        return database.serialize()
    except sqlite3.Error as error:
        raise DataError(f"{schema}: {error}") from error
    finally:
        database.close()


def mirror(files, target):
    """Makes the folder `target` hold exactly `files`, a map from relative path to bytes."""
    target.mkdir(parents=True, exist_ok=True)
    for path in sorted(target.rglob("*"), reverse=True):
        if path.is_dir():
            if not any(path.iterdir()):
                path.rmdir()
        elif path.relative_to(target) not in files:
            path.unlink()
    for name, content in files.items():
        path = target / name
        if not path.exists() or path.read_bytes() != content:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)


def build(source, target):
    files = plain_files(source)
    texts = text_tables.load_languages(source / "texts")
    for code, table in texts.items():
        files[Path(f"texts/localizedText_{code}.json")] = text_tables.packaged_form(table)
    for clip, content in clips.make_all(source / "voices", texts).items():
        files[Path(f"audio/{clip}.ogg")] = content
    for schema in (source / "database").glob("*.sql"):
        files[Path(f"{schema.stem}.db")] = empty_database(schema)
    files.update(report_fonts())
    mirror(files, target)


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("target", type=Path)
    try:
        build(**vars(parser.parse_args()))
    except DataError as error:
        sys.exit(f"error: {error}")
