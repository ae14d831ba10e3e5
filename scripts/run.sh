#!/usr/bin/env bash
# Builds the app and its art (nothing else) and runs it: in a window where a display exists, headless
# otherwise. Extra arguments go to the app (see --help).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
qv_install_packages

dir="$QV_ROOT/build/release"
qv_configure "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" -DQV_BENCHMARKS=ON
echo "== build: the app and its art"
qv_build "$dir" --target quillvane

app="$dir/app/quillvane"
headless=false
screenshot=false
for argument in "$@"; do
    case "$argument" in
        --help | -h) exec "$app" "$@" ;;
        --headless) headless=true ;;
        --screenshot | --screenshot=*) screenshot=true ;;
    esac
done
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ "$headless" = false ]; then
    echo "No display found: running headless."
    set -- --headless "$@"
    headless=true
fi
if [ "$headless" = true ] && [ "$screenshot" = false ]; then
    echo "The last frame's screenshot goes to ${dir#"$QV_ROOT"/}/quillvane.png."
    set -- "$@" --screenshot "$dir/quillvane.png"
fi
exec "$app" "$@"
