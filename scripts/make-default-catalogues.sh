#!/usr/bin/env bash
# Writes the default catalogues DataFixture.dbd and DataManufacturer.dbd from
# the open fixture library of the Debian package qlcplus-data into the given
# folder (default: build/Data, where the build puts them too).
#   scripts/make-default-catalogues.sh [output folder] [library folder]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="${1:-$ROOT/build/Data}"
LIBRARY="${2:-/usr/share/qlcplus/fixtures}"
BUILD="${TVX_CATALOGUE_BUILD:-/tmp/tvx-catalogue-data-build}"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DTVX_BUILD_APP=OFF -DTVX_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j2 --target make_default_catalogues
"$BUILD/make_default_catalogues" "$OUT" "$LIBRARY"
