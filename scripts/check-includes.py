#!/usr/bin/env python3
"""Rejects an include that points from a layer to a layer below it, and any
use of SDL or curl outside the engine's platform folder."""
import pathlib
import re
import sys

# Layers from the top (included by everything) to the bottom.
LAYERS = [
    ["engine/"],
    ["foundation/"],
    ["data/"],
    ["services/"],
    ["battle/"],
    ["navigation/"],
    ["scenes/"],
    ["economy/"],
    ["modes/"],
    ["navigation/tvbox/", "services/screens/"],
    ["scenes/city/", "scenes/developer/"],
    ["tutorial/"],
    ["app/"],
]


def rank(path: str):
    best, best_len = None, -1
    for i, prefixes in enumerate(LAYERS):
        for p in prefixes:
            if path.startswith(p) and len(p) > best_len:
                best, best_len = i, len(p)
    return best


def main() -> int:
    root = pathlib.Path(__file__).resolve().parent.parent / "src"
    include = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
    problems = []
    for f in sorted(root.rglob("*")):
        if f.suffix not in (".h", ".cpp"):
            continue
        rel = f.relative_to(root).as_posix()
        mine = rank(rel)
        for n, line in enumerate(f.read_text(encoding="utf-8").splitlines(), 1):
            m = include.match(line)
            if not m:
                continue
            target = m.group(1)
            if re.match(r"(SDL|curl/)", target) and not rel.startswith("engine/platform/"):
                problems.append(f"src/{rel}:{n}: {target} may be included only under engine/platform/")
                continue
            theirs = rank(target)
            if theirs is None or mine is None:
                continue
            if theirs > mine:
                problems.append(f"src/{rel}:{n}: includes {target}, a layer below its own")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) point the wrong way")
        return 1
    print("includes: every layer includes only the layers above it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
