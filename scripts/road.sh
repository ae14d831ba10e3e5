#!/usr/bin/env bash
# Drives the app headless through its main road, in the build folder given: the intro and the first menu
# frames, and every scripted road under tests/road/. Fails when the app crashes, leaks (sanitizer builds), exits
# non-zero or writes an error line to its debug output.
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

drive() {  # drive NAME ARGS...
    local name=$1
    shift
    local log="$out/$name.log"
    if "$app" --headless "$@" >"$log" 2>&1 && ! grep -q '^ERROR ' "$log"; then
        echo "road: $name passed"
    else
        echo "road: $name FAILED (log: $log)"
        tail -n 30 "$log"
        failures=$((failures + 1))
    fi
}

drive intro-and-menu --frames 200 --screenshot "$out/menu.png"
if [ -x "$dir/tests/road/make_roads" ]; then
    "$dir/tests/road/make_roads" "$out"
    for script in "$out"/*.touches; do
        [ -e "$script" ] || continue
        name=$(basename "$script" .touches)
        frames=$(awk 'END { print $1 + 400 }' "$script")
        drive "$name" --frames "$frames" --touches "$script"
    done
fi
passed=$(ls "$out"/*.log | wc -l)
echo "road: $((passed - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
