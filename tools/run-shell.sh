#!/usr/bin/env bash
# Builds the module and starts it in the stand-in host shell. Arguments go to the shell
# (see --help), for example: bash tools/run-shell.sh --skin Black --screenshot tab.png
# With --play-alarm N they go to the record player program instead (varnel-player --help).
# The build goes into build/ (or $VARNEL_BUILD_DIR).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VARNEL_BUILD_DIR:-$root/build}"

# The host loads the module only as a plug-in; the record player links the module's classes,
# so it is a program of its own.
program=varnel-host
for argument in "$@"; do
    case "$argument" in
        --play-alarm | --play-alarm=*) program=varnel-player ;;
    esac
done

bash "$root/tools/ensure-packages.sh"
cmake -S "$root" -B "$build" -G Ninja --log-level=WARNING
cmake --build "$build" --target "$program" -j "$(nproc)"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && $# -eq 0 ]]; then
    echo "run-shell: no display, so the shell runs headless; stop it with Ctrl-C," >&2
    echo "           or pass --screenshot FILE to write the window to a picture and exit." >&2
fi
exec "$build/bin/$program" "$@"
