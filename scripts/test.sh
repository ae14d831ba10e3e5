#!/usr/bin/env bash
# Builds everything and runs every test in two builds: an optimised build with assertions (each test three
# times, in a random order), then under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer; after
# each build it drives the app headless through its main road. The sanitized build is compiled by clang++, and
# ends with a short run of every fuzz target. On a terminal ctest's output goes to a log in the build folder and
# the screen shows one progress line, each failing test with its output, and ctest's summary.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
qv_install_packages
qv_point_sanitizers_at_symbolizer

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=print_suppressions=0

# Reads ctest's output and shows it in short: the "Start" lines and the passing tests become one progress line
# rewritten in place; every other line (a failing test and its output, ctest's summary) is shown as it is.
qv_ctest_progress() {
    local line width shown=false failed=0 count name tally
    width=$(($(tput cols 2>/dev/null || echo 80) - 1))
    # A result line (a repeated test's earlier runs have no count), and its ending when the test passed; a
    # parameterised test's name goes on with its parameter, so the outcome is read at the line's end.
    local result='^ *([0-9]+/[0-9]+)? +Test +#[0-9]+: ([^ ]+)' passed=' (Passed|Skipped) +[0-9.]+ sec$'
    while IFS= read -r line; do
        [[ $line =~ ^\ +Start\ +[0-9]+: ]] && continue
        if [[ $line =~ $result ]]; then
            count=${BASH_REMATCH[1]} name=${BASH_REMATCH[2]}
            if [[ $line =~ $passed ]]; then
                [ -n "$count" ] || continue
                tally=$count
                [ "$failed" -eq 0 ] || tally="$count, $failed failed"
                tally="[$tally] $name"
                printf '\r\033[K%s' "${tally:0:$width}"
                shown=true
                continue
            fi
            failed=$((failed + 1))
        fi
        if [ "$shown" = true ]; then
            printf '\r\033[K'
            shown=false
        fi
        printf '%s\n' "$line"
    done
    [ "$shown" = false ] || printf '\r\033[K'
}

for variant in release sanitize; do
    dir="$QV_ROOT/build/$variant"
    if [ "$variant" = release ]; then
        qv_configure "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" -DQV_BENCHMARKS=ON
    else
        # The sanitized build is the clang++ one (the optimised build is g++) and carries the fuzz targets.
        if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^QV_FUZZ:BOOL=ON' "$dir/CMakeCache.txt"; then
            rm -rf "$dir"  # made before it was the clang++ build
        fi
        CC=clang CXX=clang++ qv_configure "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
            -DQV_SANITIZE=ON -DQV_FUZZ=ON -DQV_BENCHMARKS=OFF
    fi
    echo "== $variant: build"
    qv_build "$dir"
    # A random order shows tests that depend on each other or share files; the optimised build runs every
    # test three times, so a test that fails now and then fails here rather than in a later landing.
    repeat=()
    [ "$variant" = release ] && repeat=(--repeat until-fail:3)
    tests=(ctest --output-on-failure -j "$jobs" --timeout 600 --schedule-random "${repeat[@]}")
    if qv_on_terminal; then
        log="$dir/ctest.log"
        echo "== $variant: tests${repeat:+ (each three times)}; ctest's whole output goes to ${log#"$QV_ROOT"/}"
        # pipefail gives the pipeline ctest's status, so a failing test still fails the script.
        if ! (cd "$dir" && "${tests[@]}") 2>&1 | tee "$log" | qv_ctest_progress; then
            echo "== $variant: tests FAILED; ctest's whole output is in $log"
            exit 1
        fi
    else
        echo "== $variant: tests${repeat:+ (each three times)}"
        (cd "$dir" && "${tests[@]}")
    fi
    if [ -x "$QV_ROOT/scripts/road.sh" ]; then
        echo "== $variant: the app's main road, headless"
        "$QV_ROOT/scripts/road.sh" "$dir"
    fi
    if [ "$variant" = sanitize ]; then
        echo "== sanitize: a short run of every fuzz target"
        QV_FUZZ_BUILD="$dir" QV_FUZZ_JOBS="$jobs" "$QV_ROOT/scripts/fuzz.sh" 20
    fi
done
