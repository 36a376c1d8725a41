#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program as it runs when
# installed: from a staged install in the build folder, working in the user's
# own folder (${XDG_DATA_HOME:-~/.local/share}/trovanex-voze, or $TVX_HOME),
# which the program sets up itself from its shipped files on first start,
# never overwriting a file the user already has.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh" "$ROOT/build"
cmake --install "$ROOT/build" --prefix "$ROOT/build/stage" >/dev/null
exec "$ROOT/build/stage/bin/trovanex-voze"
