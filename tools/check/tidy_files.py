#!/usr/bin/env python3
"""Runs clang-tidy over the files of a compilation database in parallel and remembers each file that passed.

A whole run takes about half an hour of one machine, so a file that passed is not checked again while everything that
clang-tidy reads of it stays the same: the key is the file as clang's preprocessor gives it, with every header it
includes, together with its flags, the checks and the tool's version. Only passes are remembered, so a finding shows
on every run until it is mended.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from pathlib import Path

OURS = r"^(?!.*_autogen/).*/(src|tests|tools)/.*\.cpp$"


def default_cache() -> Path:
    return Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "vimo-tidy"


def preprocessed(entry: dict, root: str) -> bytes:
    """The translation unit as clang sees it, without line markers and with the checkout's place left out, so that a
    pass counts in every checkout (test macros, for one, spell out their file's whole path)."""
    args = shlex.split(entry["command"])
    kept, skip = ["clang++"], False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c":
            kept.append(arg)
    run = subprocess.run(kept + ["-E", "-P", "-w"], cwd=entry["directory"], capture_output=True)
    if run.returncode != 0:
        raise RuntimeError(run.stderr.decode(errors="replace"))
    return run.stdout.replace(root.encode(), b"<root>")


def key_of(entry: dict, root: str, common: bytes) -> str:
    digest = hashlib.sha256(common)
    digest.update(entry["command"].replace(root, "<root>").encode())
    digest.update(preprocessed(entry, root))
    return digest.hexdigest()


def check(entry: dict, build: str, cache: Path, root: str, common: bytes) -> tuple[str, str | None]:
    """Returns the file and clang-tidy's findings, or None where it passes."""
    name = entry["file"]
    try:
        key = key_of(entry, root, common)
    except RuntimeError as error:
        return name, f"{name}: the preprocessor failed:\n{error}"
    passed = cache / key
    if passed.exists():
        return name, None
    run = subprocess.run(["clang-tidy", "--quiet", "-p", build, name], capture_output=True, text=True)
    findings = "\n".join(
        line for line in (run.stdout + run.stderr).splitlines()
        if not re.match(r"^\d+ warnings? (and \d+ errors? )?generated|^Suppressed \d+ warnings|^Use -header-filter",
                        line))
    if run.returncode == 0 and "warning:" not in findings and "error:" not in findings:
        passed.touch()
        return name, None
    return name, findings or f"{name}: clang-tidy ended with {run.returncode}"


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="?", default=OURS, help="which files of the database, as a regular expression")
    parser.add_argument("--build", default="build", help="the build folder with compile_commands.json")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--cache", type=Path, default=default_cache(), help="where passes are remembered")
    options = parser.parse_args()

    root = str(Path.cwd())
    entries = [entry for entry in json.loads((Path(options.build) / "compile_commands.json").read_text())
               if re.search(options.files, entry["file"])]
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, check=True).stdout
    common = version + Path(".clang-tidy").read_bytes()
    options.cache.mkdir(parents=True, exist_ok=True)

    failed = 0
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        runs = [pool.submit(check, entry, options.build, options.cache, root, common) for entry in entries]
        for run in concurrent.futures.as_completed(runs):
            _, findings = run.result()
            if findings:
                failed += 1
                print(findings, flush=True)
    print(f"clang-tidy: {len(entries) - failed} of {len(entries)} files pass")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
