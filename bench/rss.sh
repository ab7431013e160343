#!/bin/sh
# The program's resident memory with a game dealt: starts the real program with a fresh
# home under Xvfb at each screen size, opens a freshly dealt saved game, sizes the window to
# the screen (there is no window manager to maximise it), waits until the memory is at rest
# and prints VmRSS with its anonymous, file-backed and shared-memory parts (the last is
# the window's picture shared with the X server). With --detail also the largest
# mappings, the libraries mapped and whether any sound, audio or network library is among
# them (none should be before the first sound). With --silent the game's sounds are off,
# so no sound has been asked for.
# Usage: bench/rss.sh [--detail] [--silent] [build folder, default build/release] [WxH ...]
set -eu

# Runs inside the X server: program, game, width, height, detail (0 or 1).
measure() {
    program=$1 game=$2 w=$3 h=$4 detail=$5
    "$program" "$game" >/dev/null 2>&1 &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    # The game is dealt once the title names its number.
    win=
    for _ in $(seq 1 100); do
        win=$(xdotool search --all --onlyvisible --pid "$pid" --name ' - 42' 2>/dev/null | head -1 || true)
        [ -n "$win" ] && break
        sleep 0.2
    done
    [ -n "$win" ] || { echo "${w}x$h: no game window" >&2; return 1; }
    xdotool windowsize "$win" "$w" "$h"
    # At rest: the same figure three half-seconds running.
    last=0
    same=0
    for _ in $(seq 1 60); do
        sleep 0.5
        rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
        if [ "$rss" = "$last" ]; then same=$((same + 1)); else same=0; fi
        last=$rss
        [ $same -ge 3 ] && break
    done
    shown=$(xwininfo -id "$win" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    awk -v size="${w}x$h" -v shown="$shown" '
        /^VmRSS:/ {rss = $2} /^RssAnon:/ {anon = $2} /^RssFile:/ {file = $2} /^RssShmem:/ {shm = $2}
        END {printf "%s (window %s): VmRSS %.1f MB = anon %.1f + file-backed %.1f + shared memory %.1f MB\n",
                    size, shown, rss / 1024, anon / 1024, file / 1024, shm / 1024}' "/proc/$pid/status"
    if [ "$detail" = 1 ]; then
        echo "  largest mappings (kB resident, by file; [anon] is heap and other anonymous memory):"
        awk '/^[0-9a-f]+-[0-9a-f]+ / {name = ($6 == "" ? "[anon]" : $6)}
             /^Rss:/ {rss[name] += $2}
             END {for (n in rss) if (rss[n] > 0) printf "%8d  %s\n", rss[n], n}' "/proc/$pid/smaps" |
            sort -rn | head -25
        libs=$(awk '$6 ~ /\.so/ {print $6}' "/proc/$pid/maps" | sort -u)
        echo "  libraries mapped: $(printf '%s\n' "$libs" | wc -l)"
        sound=$(printf '%s\n' "$libs" |
            grep -Ei 'multimedia|pulse|network|sndfile|asound|avcodec|avformat|gstreamer' || true)
        if [ -n "$sound" ]; then
            echo "  sound, audio and network libraries mapped:"
            printf '    %s\n' $sound
        else
            echo "  no sound, audio or network library mapped"
        fi
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    trap - EXIT
}

if [ "${1:-}" = "--inside" ]; then
    shift
    measure "$@"
    exit
fi

detail=0
silent=0
while :; do
    case "${1:-}" in
    --detail) detail=1 ;;
    --silent) silent=1 ;;
    *) break ;;
    esac
    shift
done
build=${1:-build/release}
[ $# -gt 0 ] && shift
sizes=${*:-1024x720 1920x1080}
top=$(cd "$(dirname "$0")/.." && pwd)
program=$(cd "$build" && pwd)/loomwell
game=$top/fuzz/corpus/fuzz_savedgame/Spider-42-0.lw0
[ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }
status=0
for size in $sizes; do
    w=${size%x*}
    h=${size#*x}
    home=$(mktemp -d)
    mkdir -m 700 "$home/run"
    if [ $silent = 1 ]; then
        mkdir -p "$home/.config/Quenmoor Technologies"
        printf '[Sounds]\r\nStart=\r\nMove=\r\nUndo=\r\nRedo=\r\nAutoPlay=\r\nWin=\r\n' \
            >"$home/.config/Quenmoor Technologies/Loomwell 6.0.ini"
    fi
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache \
        XDG_RUNTIME_DIR=$home/run QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 ${w}x${h}x24" "$0" --inside "$program" "$game" "$w" "$h" "$detail" ||
        status=1
    rm -rf "$home"
done
exit $status
