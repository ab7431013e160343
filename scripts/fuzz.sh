#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds (default 60)
# on a scratch copy of its corpus; inputs that break a target are written to build/fuzz/findings.
#   scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$top/build/fuzz"
seconds="${1:-60}"
shift || true
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DLOOMWELL_FUZZ=ON
fi
cmake --build "$build" --target loomwell_fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$top"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
mkdir -p "$build/findings"
status=0
for t in "${targets[@]}"; do
  work="$build/work/$t"
  mkdir -p "$work"
  cp -n "$top/fuzz/corpus/$t"/* "$work"/ 2>/dev/null || true
  echo "== $t for ${seconds}s"
  if ! "$build/fuzz/$t" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
       -artifact_prefix="$build/findings/$t-" -print_final_stats=1 "$work" > "$build/$t.log" 2>&1; then
    echo "   $t found a failing input: see $build/$t.log and $build/findings/"
    status=1
  fi
  grep -E "stat::number_of_executed_units|cov: " "$build/$t.log" | tail -2 || true
done
exit $status
