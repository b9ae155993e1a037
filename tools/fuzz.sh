#!/usr/bin/env bash
# Long fuzzing run: builds the fuzz targets with clang and libFuzzer into
# build-fuzz/ and runs one target over a copy of its corpus.
#   tools/fuzz.sh TARGET [SECONDS]      e.g. tools/fuzz.sh fuzz_project_reader 600
# New inputs that reach new code are left in build-fuzz/corpus/TARGET; copy the
# small interesting ones into tests/fuzz/corpus/TARGET to keep them. A crash,
# a sanitizer finding (undefined behaviour included) or a timeout ends the run
# with a failure and leaves its input in build-fuzz/findings/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: tools/fuzz.sh TARGET [SECONDS]}
seconds=${2:-600}
source tools/deps.sh
tessellon_install_packages

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSELLON_FUZZ=ON
cmake --build build-fuzz --target "$target"

work=build-fuzz/corpus/$target
mkdir -p "$work"
if [ -d "tests/fuzz/corpus/$target" ]; then
  cp -rn "tests/fuzz/corpus/$target/." "$work/"
fi
findings=build-fuzz/findings/$target
mkdir -p "$findings"
exe=$(find build-fuzz -type f -name "$target" -perm -u+x | head -n 1)
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" "$work"
