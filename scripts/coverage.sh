#!/usr/bin/env bash
# Builds the game without optimisation and with coverage counters, runs the
# whole test suite and writes a summary of what the tests ran to
# build-coverage/coverage/: summary.txt (lines per file), functions.txt
# (functions per file), index.html (browsable) and coverage.json.
# Slow: kept out of the continuous integration run. Extra arguments go to
# ctest (for example -R test_economy for one layer).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
vellmark_install "${VELLMARK_PACKAGES[@]}" "${VELLMARK_TEST_PACKAGES[@]}" gcovr
build=build-coverage
out=$build/coverage
echo "vellmark: building (coverage)"
cmake --preset coverage >/dev/null
cmake --build --preset coverage -j3
# Counters add up over runs: start from zero so the summary shows this run.
find "$build" -name '*.gcda' -delete
echo "vellmark: testing (coverage)"
status=0
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset coverage "$@" || status=$?
else
  ctest --preset coverage "$@" || status=$?
fi
echo "vellmark: summarising"
rm -rf "$out"
mkdir -p "$out"
common=(--root . --object-directory "$build" --filter 'src/' --gcov-executable gcov-12
  --exclude-unreachable-branches --print-summary -j 3)
gcovr "${common[@]}" --txt "$out/summary.txt" --json "$out/coverage.json" \
  --html-details "$out/index.html" | tee "$out/totals.txt"
python3 scripts/coverage-functions.py "$out/coverage.json" >"$out/functions.txt"
echo "vellmark: summary in $out/summary.txt, functions never run in $out/functions.txt"
exit "$status"
