#!/usr/bin/env bash
# Fails when a source file differs from the project's formatting rules.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'tools/*.h' 'tools/*.cpp')
if [ -z "$files" ]; then exit 0; fi
echo "$files" | xargs clang-format --dry-run --Werror
echo "format: every source file follows .clang-format"
