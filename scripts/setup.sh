#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the app need, when any is missing.
# Sourced by run.sh and test.sh; safe to run again.
set -euo pipefail

QV_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libcairo2-dev libpango1.0-dev libfontconfig-dev fonts-nanum
    libsndfile1-dev libtweeny-dev libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libsodium-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    espeak-ng xvfb xauth
    clang libclang-rt-14-dev
    llvm-14  # the llvm-symbolizer of clang 14: without it a sanitizer report shows bare addresses
)

# True when standard output is a terminal that can rewrite its line: progress is shown there, and a log or CI
# gets the plain output.
qv_on_terminal() {
    [ -t 1 ] && [ "${TERM:-dumb}" != dumb ]
}

qv_missing_packages() {
    local missing=()
    for package in "${QV_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    echo "${missing[@]:-}"
}

qv_install_packages() {
    local missing
    missing=$(qv_missing_packages)
    [ -z "$missing" ] && return 0
    local count
    count=$(wc -w <<<"$missing")
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            apt=(sudo env DEBIAN_FRONTEND=noninteractive apt-get)
        else
            echo "Missing Debian packages: $count. Installing them needs root; as root, run:" >&2
            echo "  apt-get update && apt-get install -y --no-install-recommends $missing" >&2
            echo "then run this command again." >&2
            exit 1
        fi
    fi
    # apt's own output goes to a log under the build folder and is shown only when a step fails.
    mkdir -p "$QV_ROOT/build"
    local log="$QV_ROOT/build/setup.log"
    : >"$log"
    echo "== set-up: updating the Debian package lists (log: build/setup.log)"
    if ! "${apt[@]}" update -q >>"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "set-up: apt-get update failed; the whole log is $log" >&2
        exit 1
    fi
    # With their dependencies the named packages are many more on a fresh machine; apt's dry run counts them.
    local all
    # shellcheck disable=SC2086
    all=$("${apt[@]}" install -s --no-install-recommends $missing 2>/dev/null | grep -c '^Inst ' || true)
    local what="$count Debian package$([ "$count" -eq 1 ] || echo s)"
    [ "${all:-0}" -gt "$count" ] && what="$what and their dependencies, $all packages in all"
    echo "== set-up: installing $what; this can take a minute or two ..."
    # shellcheck disable=SC2086
    if ! "${apt[@]}" install -y -q --no-install-recommends \
            -o Dpkg::Use-Pty=0 $missing >>"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "set-up: installing the packages failed; the whole log is $log" >&2
        exit 1
    fi
    echo "== set-up: done"
}

qv_configure() {  # qv_configure BUILD_DIR [cmake options...]: once per build folder; its output goes to a log
    local dir=$1
    shift
    [ -f "$dir/build.ninja" ] && return 0
    echo "== configure: ${dir#"$QV_ROOT"/} (log: ${dir#"$QV_ROOT"/}/configure.log)"
    mkdir -p "$dir"
    if ! cmake -S "$QV_ROOT" -B "$dir" -G Ninja "$@" >"$dir/configure.log" 2>&1; then
        cat "$dir/configure.log" >&2
        rm -f "$dir/build.ninja"
        echo "configure: CMake failed; the log is $dir/configure.log" >&2
        exit 1
    fi
}

qv_build() {  # qv_build BUILD_DIR [cmake --build options...]: compiler output, and on a terminal ninja's [n/m] line
    local dir=$1 quiet=(-- --quiet)
    shift
    qv_on_terminal && quiet=()
    cmake --build "$dir" -j "$(nproc)" "$@" "${quiet[@]}"
}

# Points the sanitizers at the llvm-symbolizer of the clang in use, so their reports name functions, files and
# lines. ASan's runtime also symbolizes the UBSan and LSan reports of the same executable.
qv_point_sanitizers_at_symbolizer() {
    local major candidate
    major=$(clang -dumpversion 2>/dev/null) || major=
    major=${major%%.*}
    for candidate in ${major:+"/usr/lib/llvm-$major/bin/llvm-symbolizer"} \
            ${major:+"$(command -v "llvm-symbolizer-$major" || true)"} "$(command -v llvm-symbolizer || true)"; do
        if [ -n "$candidate" ] && [ -x "$candidate" ]; then
            export ASAN_SYMBOLIZER_PATH=$candidate
            return 0
        fi
    done
    echo "note: no llvm-symbolizer found; sanitizer reports will show addresses without names" >&2
}

QV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export QV_ROOT
