#!/usr/bin/env python3
"""Reads the coverage JSON of a test run and prints, per layer of src/, the
lines and functions run; then the source files no test runs at all; then,
for every other file, the functions no test runs."""
import json
import sys
from collections import defaultdict


def layer_of(path):
    parts = path.split("/")
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        data = json.load(f)
    totals = defaultdict(lambda: [0, 0, 0, 0])
    unrun_files = []
    unrun_functions = []
    for entry in sorted(data["files"], key=lambda e: e["file"]):
        path = entry["file"]
        lines = [l for l in entry.get("lines", []) if not l.get("gcovr/noncode")]
        run_lines = sum(1 for l in lines if l["count"] > 0)
        # A template or inline function appears once per instantiation or
        # copy: it counts as run when any of them runs.
        functions = {}
        for fn in entry.get("functions", []):
            line = fn["lineno"]
            name = functions.get(line, (fn["name"], 0))[0]
            functions[line] = (name, max(functions.get(line, ("", 0))[1], fn["execution_count"]))
        functions = {(name, line): count for line, (name, count) in functions.items()}
        run_functions = sum(1 for c in functions.values() if c > 0)
        t = totals[layer_of(path)]
        t[0] += run_lines
        t[1] += len(lines)
        t[2] += run_functions
        t[3] += len(functions)
        if not lines:
            continue
        if run_lines == 0:
            unrun_files.append((path, len(lines)))
        else:
            missing = sorted((line, name) for (name, line), c in functions.items() if c == 0)
            if missing:
                unrun_functions.append((path, missing))

    def pct(a, b):
        return f"{100.0 * a / b:5.1f}%" if b else "   - "

    print(f"{'layer':<24} {'lines run':>16} {'':>6} {'functions run':>16} {'':>6}")
    grand = [0, 0, 0, 0]
    for layer in sorted(totals):
        t = totals[layer]
        grand = [g + v for g, v in zip(grand, t)]
        print(f"{layer:<24} {t[0]:>7} / {t[1]:<6} {pct(t[0], t[1])} {t[2]:>7} / {t[3]:<6} {pct(t[2], t[3])}")
    print(f"{'all':<24} {grand[0]:>7} / {grand[1]:<6} {pct(grand[0], grand[1])} "
          f"{grand[2]:>7} / {grand[3]:<6} {pct(grand[2], grand[3])}")
    print()
    print(f"Source files no test runs ({len(unrun_files)}):")
    for path, count in sorted(unrun_files, key=lambda e: -e[1]):
        print(f"  {path} ({count} lines)")
    print()
    print("Functions no test runs, in files that are otherwise run:")
    for path, missing in sorted(unrun_functions, key=lambda e: -len(e[1])):
        print(f"  {path} ({len(missing)})")
        for line, name in missing:
            print(f"    {line}: {name}")


if __name__ == "__main__":
    main()
