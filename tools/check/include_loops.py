#!/usr/bin/env python3
"""Finds include loops: headers that reach themselves through their includes, and folders that include each other.

Usage: tools/check/include_loops.py [--allow FILE] [ROOT]   (ROOT defaults to the project's root)
Prints one line a loop and exits 1 when it found any. A folder is an area such as src/games/golf or
src/scenes/kit: two areas that include each other's headers, in any file, are one loop, since neither can be read,
built or moved without the other.

FILE names the pairs of areas that are kept on purpose, one a line as "src/a <-> src/b: why"; "#"
starts a comment. A kept pair that no longer includes both ways fails the check too, so that the list stays true.
"""

import argparse
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = {".h", ".cpp"}
SEARCHED = ("src", "tests", "tools")


def project_files(root):
    for top in SEARCHED:
        for path in sorted((root / top).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield path


def resolve(root, including, name):
    """The file that an include names: beside the including file first, then below src/, as the compiler looks."""
    for base in (including.parent, root / "src", root):
        candidate = (base / name).resolve()
        if candidate.is_file():
            return candidate
    return None


def area(root, path):
    """src/games/golf/sphere.cpp and src/games/golf/holes/hole.h are both in src/games/golf."""
    parts = path.relative_to(root).parts
    return "/".join(parts[: min(3, len(parts) - 1)])


def include_graph(root):
    graph = {}
    for path in project_files(root):
        text = path.read_text(encoding="utf-8", errors="replace")
        targets = (resolve(root, path, name) for name in INCLUDE.findall(text))
        graph[path.resolve()] = sorted({target for target in targets if target is not None})
    return graph


def strongly_connected(graph):
    """Tarjan's algorithm without recursion, so that deep include chains cannot overflow the stack."""
    index, low, on_stack, stack, found, counter = {}, {}, set(), [], [], 0
    for start in graph:
        if start in index:
            continue
        work = [(start, iter(graph.get(start, ())))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    parent = work[-1][0]
                    low[parent] = min(low[parent], low[node])
                if low[node] == index[node]:
                    component = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        component.append(member)
                        if member == node:
                            break
                    if len(component) > 1:
                        found.append(sorted(component))
            elif child not in index:
                index[child] = low[child] = counter
                counter += 1
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(graph.get(child, ()))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
    return found


ALLOWED = re.compile(r"^(\S+) <-> (\S+): \S")


def allowed_pairs(path):
    """The pairs that the file keeps, each given with its reason."""
    pairs = set()
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        match = ALLOWED.match(line)
        if not match:
            raise SystemExit(f'{path}:{number}: write a kept pair as "src/a <-> src/b: why"')
        pairs.add(tuple(sorted(match.groups())))
    return pairs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", type=Path, default=Path(__file__).resolve().parents[2])
    parser.add_argument("--allow", type=Path, help="a file of the pairs of areas that are kept on purpose")
    options = parser.parse_args()
    root = options.root.resolve()
    kept = allowed_pairs(options.allow) if options.allow else set()
    graph = include_graph(root)
    problems = []

    headers = {node: [t for t in targets if t.suffix == ".h"] for node, targets in graph.items() if node.suffix == ".h"}
    for component in strongly_connected(headers):
        names = ", ".join(str(member.relative_to(root)) for member in component)
        problems.append(f"headers that include each other: {names}")

    areas = {}
    for node, targets in graph.items():
        for target in targets:
            source, destination = area(root, node), area(root, target)
            if source != destination:
                areas.setdefault((source, destination), []).append(
                    f"{node.relative_to(root)} -> {target.relative_to(root)}")
    for (source, destination), examples in sorted(areas.items()):
        if source < destination and (destination, source) in areas and (source, destination) not in kept:
            back = areas[(destination, source)]
            problems.append(f"areas that include each other: {source} <-> {destination} "
                            f"(for example {examples[0]} and {back[0]})")
    for source, destination in sorted(kept):
        if (source, destination) not in areas or (destination, source) not in areas:
            problems.append(f"kept, but no longer including each other: {source} <-> {destination}; "
                            f"take it out of {options.allow}")

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
