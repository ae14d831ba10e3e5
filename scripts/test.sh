#!/usr/bin/env bash
# Builds everything and runs every test in two builds: an optimised build with assertions (each test three
# times, in a random order), then under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer; after
# each build it drives the app headless through its main road. The sanitized build is compiled by clang++, and
# ends with a short run of every fuzz target.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
qv_install_packages

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=print_suppressions=0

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
    echo "== $variant: tests${repeat:+ (each three times)}"
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600 --schedule-random "${repeat[@]}")
    if [ -x "$QV_ROOT/scripts/road.sh" ]; then
        echo "== $variant: the app's main road, headless"
        "$QV_ROOT/scripts/road.sh" "$dir"
    fi
    if [ "$variant" = sanitize ]; then
        echo "== sanitize: a short run of every fuzz target"
        QV_FUZZ_BUILD="$dir" QV_FUZZ_JOBS="$jobs" "$QV_ROOT/scripts/fuzz.sh" 20
    fi
done
