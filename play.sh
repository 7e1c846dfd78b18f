#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vellmark_install "${VELLMARK_PACKAGES[@]}"
echo "vellmark: building"
cmake --preset default >/dev/null
cmake --build --preset default --target vellmark
echo "vellmark: starting"
exec build/vellmark "$@"
