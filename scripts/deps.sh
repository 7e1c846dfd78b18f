#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Sourced by play.sh and test.sh; installs only what is missing.
set -euo pipefail

VELLMARK_PACKAGES=(
  cmake ninja-build ccache mold pkg-config g++ clang-format python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libfreetype-dev libfribidi-dev fonts-noto-core fonts-dejavu-core
  libyaml-cpp-dev nlohmann-json3-dev librsvg2-bin
  libcurl4-openssl-dev zlib1g-dev libmd-dev libfmt-dev libglm-dev libcli11-dev
  # The build's configuration looks for the test and benchmark libraries
  # even when only the game is built, so playing needs them too.
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
)
VELLMARK_TEST_PACKAGES=(
  xvfb xauth xdotool desktop-file-utils
)

vellmark_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    echo "vellmark: all build packages are present"
    return 0
  fi
  echo "vellmark: installing ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
