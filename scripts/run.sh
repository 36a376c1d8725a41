#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in the user's own
# working folder. The shipped resources and default catalogues are copied
# there on first start; a file the user already has is never overwritten.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh" "$ROOT/build"

WORK="${TVX_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/trovanex-voze}"
mkdir -p "$WORK/Data" "$WORK/Resources"
if [ -d "$ROOT/resources/Resources" ]; then
  cp -rn "$ROOT/resources/Resources/." "$WORK/Resources/"
fi
# The default catalogues are made by the build from the open fixture library
# (qlcplus-data). An empty default catalogue (the program's start without the
# package) and the files of the earlier hand-typed catalogues, left unchanged
# by the user, are replaced by the new ones; anything else the user has stays.
if [ -d "$ROOT/build/Data" ]; then
  for f in DataFixture.dbd DataManufacturer.dbd; do
    if [ -f "$WORK/Data/$f" ] && [ ! -s "$WORK/Data/$f" ] && [ -f "$ROOT/build/Data/$f" ]; then
      cp "$ROOT/build/Data/$f" "$WORK/Data/$f"
    elif [ -f "$WORK/Data/$f" ] && [ -f "$ROOT/build/Data/$f" ]; then
      case "$(sha256sum < "$WORK/Data/$f" | cut -d' ' -f1)" in
        38ddbd297104858228de4455c6c89eff4254dd1308c922daa668db69ff78ac9f | \
        c9e5a081ef20f5fa8e8de229862840cf7ff5da454d946d6e37b92f65d79f6592)
          cp "$ROOT/build/Data/$f" "$WORK/Data/$f" ;;
      esac
    fi
  done
  cp -rn "$ROOT/build/Data/." "$WORK/Data/"
fi
cd "$WORK"
exec "$ROOT/build/trovanex-voze"
