#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) into build-release/
# and starts it over the build tree's data folder, with the file given when
# there is one. Without a display it runs under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
tessellon_install_packages

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-release --target tessellon

# The build tree's data folder: the shipped layout templates and the like.
export TESSELLON_DATA_DIR="${TESSELLON_DATA_DIR:-$PWD/build-release/share/tessellon}"

program=(build-release/shell/tessellon "$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "${program[@]}"
fi
exec "${program[@]}"
