#!/usr/bin/env bash
# Builds the app and runs it: in a window where a display exists, headless otherwise.
# Extra arguments go to the app (see --help).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
qv_install_packages

dir="$QV_ROOT/build/release"
qv_configure "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" -DQV_BENCHMARKS=ON
cmake --build "$dir" -j "$(nproc)"

app="$dir/app/quillvane"
if [ ! -x "$app" ]; then
    echo "The app's executable is not built yet: the platform layer builds, but there is nothing to run." >&2
    exit 0
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$app" "$@"
fi
echo "No display found: running headless (a screenshot of the last frame goes to quillvane.png)."
exec "$app" --headless --frames 300 --screenshot quillvane.png "$@"
