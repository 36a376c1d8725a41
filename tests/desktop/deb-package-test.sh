#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch
# root and starts the unpacked program offscreen for a new user, from an
# unrelated folder: it must set up its own working folder from the package's
# files, find its pictures and reach its toolbar.
#   deb-package-test.sh <build folder> <source resources folder> <desktop id>
set -euo pipefail
BUILD="$1"
SHIPPED="$2"
ID="$3"
for tool in dpkg-deb cpack; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

fail() { echo "FAIL: $*"; exit 1; }

SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT

# The package is made from what is built; the test never builds. (cpack
# first brings a Makefile build up to date, all test programs included; that
# step belongs to the Makefile generator only, so this configuration names
# Ninja's, which has none. Nothing else in the packing depends on it.)
cat >"$SCRATCH/CPackConfig.cmake" <<CONFIG
include("$BUILD/CPackConfig.cmake")
set(CPACK_CMAKE_GENERATOR Ninja)
CONFIG
if ! cpack -G DEB --config "$SCRATCH/CPackConfig.cmake" -B "$SCRATCH/out" >"$SCRATCH/cpack.log" 2>&1; then
  cat "$SCRATCH/cpack.log"
  fail "cpack could not build the package"
fi
DEB="$(ls "$SCRATCH"/out/*.deb)"
echo "package: $(basename "$DEB")"

DEPENDS="$(dpkg-deb -f "$DEB" Depends)"
echo "Depends: $DEPENDS"
for need in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6network6 qt6-qpa-plugins \
  fonts-liberation2; do
  grep -Eq "(^|[ ,])$need([ ,(]|$)" <<<"$DEPENDS" || fail "the package does not depend on $need"
done

ROOT="$SCRATCH/root"
dpkg -x "$DEB" "$ROOT"
for f in usr/bin/trovanex-voze "usr/share/applications/$ID.desktop" "usr/share/metainfo/$ID.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$ID.svg" "usr/share/icons/hicolor/48x48/apps/$ID.png"; do
  [ -e "$ROOT/$f" ] || fail "the package lacks /$f"
done
# Every shipped resource and the default catalogues the build made (when it
# had the fixture library) are in the package.
(cd "$SHIPPED" && find Resources -type f) >"$SCRATCH/shipped.txt"
[ -s "$SCRATCH/shipped.txt" ] || fail "nothing shipped in $SHIPPED"
if [ -d "$BUILD/Data" ]; then
  (cd "$BUILD" && find Data -maxdepth 1 -type f -name '*.dbd') >>"$SCRATCH/shipped.txt"
fi
while IFS= read -r f; do
  src="$SHIPPED/$f"
  case "$f" in Data/*) src="$BUILD/$f" ;; esac
  cmp -s "$src" "$ROOT/usr/share/trovanex-voze/$f" || fail "the package lacks or changed $f"
done <"$SCRATCH/shipped.txt"

# A new user starts the unpacked program from an unrelated folder.
HOME_DIR="$SCRATCH/home"
mkdir -p "$HOME_DIR" "$SCRATCH/run" "$SCRATCH/elsewhere"
chmod 700 "$SCRATCH/run"
set +e
(cd "$SCRATCH/elsewhere" &&
  env -i PATH=/usr/bin:/bin HOME="$HOME_DIR" XDG_RUNTIME_DIR="$SCRATCH/run" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen TVX_START_CHECK=1 timeout 60 "$ROOT/usr/bin/trovanex-voze") >"$SCRATCH/run.log" 2>&1
RC=$?
set -e
cat "$SCRATCH/run.log"
[ "$RC" = 0 ] || fail "the program ended with $RC"
WORK="$HOME_DIR/.local/share/trovanex-voze"
grep -qx "toolbar shown: Trovanex Voze 1.02 Build 1" "$SCRATCH/run.log" || fail "the toolbar was not shown"
grep -qx "start-up folder: $WORK/" "$SCRATCH/run.log" || fail "the program did not work in $WORK"
grep -qx "window icon: set" "$SCRATCH/run.log" || fail "no application icon"
while IFS= read -r f; do
  [ -f "$WORK/$f" ] || fail "$f was not copied into $WORK"
done <"$SCRATCH/shipped.txt"
[ -f "$WORK/Data/TvxSetup.tvx" ] || fail "no setup file in $WORK/Data"
[ -z "$(ls -A "$SCRATCH/elsewhere")" ] || fail "the program wrote into the folder it was started from"
echo "the installed program set up $WORK and reached its toolbar"
