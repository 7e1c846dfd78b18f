#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests.
# VELLMARK_PRESET picks another build (asan for the sanitizer build).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vellmark_install "${VELLMARK_PACKAGES[@]}" "${VELLMARK_TEST_PACKAGES[@]}"
preset=${VELLMARK_PRESET:-default}
echo "vellmark: building ($preset)"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
echo "vellmark: testing ($preset)"
# Window tests need a display: lend them a virtual one when there is none.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest --preset "$preset" "$@"
else
  ctest --preset "$preset" "$@"
fi
