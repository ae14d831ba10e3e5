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
)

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
    echo "Installing Debian packages: $missing"
    local apt=(apt-get)
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            apt=(sudo apt-get)
        else
            echo "These packages are missing; install them as root, then run this command again:" >&2
            echo "  apt-get update && apt-get install -y $missing" >&2
            exit 1
        fi
    fi
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends $missing
}

qv_configure() {  # qv_configure BUILD_DIR [cmake options...]
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$QV_ROOT" -B "$dir" -G Ninja "$@"
    fi
}

QV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export QV_ROOT
