#!/usr/bin/env bash
# Installs what is missing, builds the test configuration and runs every test headless.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$top/scripts/install-deps.sh"
build="$top/build/test"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLOOMWELL_TESTING=ON -DLOOMWELL_BENCHMARKS=ON
fi
cmake --build "$build"
# The fuzz targets build with clang (their corpora are replayed by the tests above).
fuzz="$top/build/fuzz"
if [ ! -f "$fuzz/build.ninja" ]; then
  cmake -S "$top" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DLOOMWELL_FUZZ=ON
fi
cmake --build "$fuzz" --target loomwell_fuzz
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc 2>/dev/null || echo 4)"
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$jobs" "$@"
