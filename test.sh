#!/usr/bin/env bash
# Installs what is missing, builds every target with AddressSanitizer and
# UBSan into build/, and runs every test (under Xvfb, for the GUI ones).
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
tessellon_install_packages

# Line tables only (-g1): the sanitizers' reports keep their files and lines,
# and the build spends a third less time writing debug information.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSELLON_SANITIZE=ON \
  -DCMAKE_C_FLAGS_DEBUG="-g1 -O1" -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1"
cmake --build build
# What the precompiled headers and the unity batches hide: each source and
# header a change touched compiles on its own (tools/check_includes.py).
tools/check_includes.py

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd build
# -noreset: the display stays up between test programs (a server that
# resets when its last client leaves refuses those that connect meanwhile).
xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" ctest --output-on-failure -j "$(nproc)" "$@"
