#!/usr/bin/env bash
# Drives the app headless through its main road, in the build folder given: the intro and the first menu
# frames, and every scripted road under tests/road/. Fails when the app crashes, leaks (sanitizer builds), exits
# non-zero, writes an error line to its debug output, or describes its state otherwise than the road expects
# (the "state" lines a road's script asks for, against its .expect file). The random road also fails when the
# app's resident memory grows by more than a margin from its middle frame to its last.
set -euo pipefail
dir=${1:?usage: road.sh BUILD_DIR}
app="$dir/app/quillvane"
if [ ! -x "$app" ]; then
    echo "road: no app executable in $dir yet; nothing to drive"
    exit 0
fi
out="$dir/road"
mkdir -p "$out"
failures=0
# KiB the random road's resident memory may grow by in its second half: room for allocator and cache noise, while
# a leak of a kilobyte a frame adds 10 MiB over its 10,000 frames. Under the address sanitizer the random road
# keeps a 16 MB quarantine of freed memory (default 256 MB), which fills in the first half with either compiler
# (under clang++ a 64 MB one still fills in the second); a quarantine still filling would look like growth.
memory_margin=8192

drive() {  # drive NAME ARGS...
    local name=$1
    shift
    local log="$out/$name.log" expect="$out/$name.expect" why="" code=0
    "$app" --headless "$@" >"$log" 2>&1 || code=$?
    if [ "$code" -ne 0 ]; then
        why="exit code $code"
    elif grep -q '^ERROR ' "$log"; then
        why="error lines"
    elif [ -e "$expect" ] && ! grep '^state ' "$log" | diff "$expect" - >"$out/$name.diff"; then
        why="state other than expected: $(head -n 3 "$out/$name.diff" | tr '\n' ' ')"
    fi
    if [ -z "$why" ]; then
        echo "road: $name passed"
    else
        echo "road: $name FAILED, $why (log: $log)"
        tail -n 30 "$log"
        failures=$((failures + 1))
    fi
}

printf '200 state\n' >"$out/intro-and-menu.touches"
printf 'state 200: menu\n' >"$out/intro-and-menu.expect"
drive intro-and-menu --frames 200 --touches "$out/intro-and-menu.touches" --screenshot "$out/menu.png"
if [ -x "$dir/tests/road/make_roads" ]; then
    "$dir/tests/road/make_roads" "$out"
    for script in "$out"/*.touches; do
        [ -e "$script" ] || continue
        name=$(basename "$script" .touches)
        [ "$name" = intro-and-menu ] && continue
        frames=$(awk 'END { print $1 + 400 }' "$script")
        case $name in
        random-*)
            ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16" \
                drive "$name" --frames "$frames" --touches "$script" --memory-margin "$memory_margin"
            ;;
        *) drive "$name" --frames "$frames" --touches "$script" ;;
        esac
    done
fi
passed=$(ls "$out"/*.log | wc -l)
echo "road: $((passed - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
