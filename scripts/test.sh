#!/usr/bin/env bash
# Builds and runs every test twice: an optimised build with assertions, then under AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer; then drives the app headless through its main road.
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
        qv_configure "$dir" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DQV_SANITIZE=ON -DQV_BENCHMARKS=OFF
    fi
    echo "== $variant: build"
    cmake --build "$dir" -j "$jobs"
    echo "== $variant: tests"
    (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
    if [ -x "$QV_ROOT/scripts/road.sh" ]; then
        echo "== $variant: the app's main road, headless"
        "$QV_ROOT/scripts/road.sh" "$dir"
    fi
done
