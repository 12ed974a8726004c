#!/usr/bin/env bash
# Builds the module and starts it in the stand-in host shell. Arguments go to the shell
# (see --help), for example: bash tools/run-shell.sh --skin Black --screenshot tab.png
# The build goes into build/ (or $VARNEL_BUILD_DIR).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VARNEL_BUILD_DIR:-$root/build}"

bash "$root/tools/ensure-packages.sh"
cmake -S "$root" -B "$build" -G Ninja --log-level=WARNING
cmake --build "$build" --target varnel-host -j "$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && $# -eq 0 ]]; then
    echo "run-shell: no display, so the shell runs headless; stop it with Ctrl-C," >&2
    echo "           or pass --screenshot FILE to write the window to a picture and exit." >&2
fi
exec "$build/bin/varnel-host" "$@"
