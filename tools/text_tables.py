"""Reads the texts: data/texts/<language code>/<area>.json, each a flat table {"key": "text"}."""

import json


class DataError(Exception):
    """A fault in an authored file. The message names the file."""


def read_json(file):
    def without_repeats(pairs):
        table = {}
        for key, value in pairs:
            if key in table:
                raise DataError(f'{file}: "{key}" appears twice')
            table[key] = value
        return table

    try:
        return json.loads(file.read_bytes(), object_pairs_hook=without_repeats)
    except ValueError as error:
        raise DataError(f"{file}: {error}") from None


def load_language(folder):
    texts, homes = {}, {}
    for file in sorted(folder.glob("*.json")):
        table = read_json(file)
        if not isinstance(table, dict):
            raise DataError(f'{file}: expected a table {{"key": "text"}}')
        for key, text in table.items():
            if not isinstance(text, str):
                raise DataError(f'{file}: "{key}" is not a text')
            if key in texts:
                raise DataError(f'{file}: "{key}" is already in {homes[key]}')
            texts[key], homes[key] = text, file
    return texts


def load_languages(folder):
    """Every language's merged table, by language code."""
    return {language.name: load_language(language) for language in sorted(folder.glob("*")) if language.is_dir()}


def packaged_form(texts):
    items = [{"key": key, "value": text} for key, text in texts.items()]
    return json.dumps({"items": items}, ensure_ascii=False, indent=1).encode()
