#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan/UBSan) and runs each for SECONDS (default 60), several at once
# on a share of the cores; then prints per target its runs, its coverage and any crash with the path of the
# input that caused it. Fails when any target crashed, leaked, timed out or ran out of memory: every target holds
# each input to the limits in fuzz/main/FuzzMain.cpp (memory and time per input, fuzz/README.md).
#   QV_FUZZ_BUILD  the build folder (default build/fuzz; configured here when it is new)
#   QV_FUZZ_JOBS   how many targets run at once (default half the cores)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
qv_install_packages
qv_point_sanitizers_at_symbolizer

seconds=${1:-60}
dir=${QV_FUZZ_BUILD:-$QV_ROOT/build/fuzz}
jobs=${QV_FUZZ_JOBS:-$(($(nproc) / 2))}
[ "$jobs" -ge 1 ] || jobs=1

CC=clang CXX=clang++ qv_configure "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
    -DQV_FUZZ=ON -DQV_BENCHMARKS=OFF
echo "== fuzz: build"
qv_build "$dir" --target qv_fuzzers

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=print_suppressions=0:suppressions=$QV_ROOT/tests/art/lsan.supp
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

runs="$dir/fuzz/runs"
rm -rf "$runs"
mkdir -p "$runs"
targets=()
for fuzzer in "$dir"/fuzz/fuzz_*; do
    [ -x "$fuzzer" ] && targets+=("${fuzzer##*/fuzz_}")
done

# One target: its corpus grows under the build folder; the seeds are read, never written; crash inputs go to
# crashes/<target>/ under the build folder.
qv_fuzz_one() {
    local name=$1 dir=$2 seconds=$3
    local corpus="$dir/fuzz/corpus/$name" crashes="$dir/fuzz/crashes/$name"
    mkdir -p "$corpus" "$crashes" "$dir/fuzz/seeds/$name"
    (cd "$crashes" && "$dir/fuzz/fuzz_$name" -max_total_time="$seconds" \
        -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "$dir/fuzz/seeds/$name") \
        >"$dir/fuzz/runs/$name.log" 2>&1
    echo $? >"$dir/fuzz/runs/$name.rc"
}
export -f qv_fuzz_one

echo "== fuzz: ${#targets[@]} targets, ${seconds} s each, $jobs at once (logs: ${runs#"$QV_ROOT"/}/)"
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'qv_fuzz_one "$@"' _ {} "$dir" "$seconds" || true

failed=0
printf '%-16s %12s %8s %8s  %s\n' target runs cov ft result
for name in "${targets[@]}"; do
    log="$runs/$name.log"
    rc=$(cat "$runs/$name.rc" 2>/dev/null || echo 1)
    executed=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo "?")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo "?")
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo "?")
    result=ok
    if [ "$rc" != 0 ]; then
        failed=1
        # The first line that names the fault: a sanitizer's or libFuzzer's report, or a broken check.
        kind=$(grep -m1 -E 'ERROR: (libFuzzer|AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer)|runtime error:|fuzz check failed:' \
            "$log" | sed -E 's/^==[0-9]+== ?//; s/^(\.\.\/)+//' | cut -c1-160 || true)
        [ -n "$kind" ] || kind="exit $rc"
        input=$(grep -o -m1 'Test unit written to [^ ]*' "$log" | sed 's/Test unit written to //' || true)
        result="FAILED: $kind${input:+; input: $input}; log: $log"
    fi
    printf '%-16s %12s %8s %8s  %s\n' "$name" "${executed:-?}" "${cov:-?}" "${ft:-?}" "$result"
done
exit "$failed"
