#!/bin/sh
# Shows that a deal, an undo all / redo all and a drag open no settings file: runs their benchmarks
# under strace and lists every file call on a settings file made after the timed part began.
# Usage: bench/settings_io.sh [build folder, default build/release]
set -eu
build=${1:-build/release}
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
status=0
for run in "bench_deal --benchmark_filter=BM_ShuffleAndDeal" "bench_engine --benchmark_filter=BM_UndoAllRedoAll" \
    "bench_drag --benchmark_filter=BM_DragRunOfThirteen"; do
    set -- $run
    prog=$1
    shift
    strace -f -qq -e trace=%file,%desc -o "$trace" "$build/$prog" "$@" --benchmark_min_time=0.2 >/dev/null 2>&1
    timed=$(sed -n '/loomwell-timed-part-begins/,/loomwell-timed-part-ends/p' "$trace")
    opened=$(printf '%s\n' "$timed" | grep -E 'open(at)?\(.*\.ini"' || true)
    looked=$(printf '%s\n' "$timed" | grep -cE '\.ini"' || true)
    if [ -n "$opened" ]; then
        echo "$prog: a settings file was opened in the timed part:"
        printf '%s\n' "$opened" | head -5
        status=1
    else
        echo "$prog: no settings file opened in the timed part ($looked other calls naming one)"
    fi
done
exit $status
