#!/usr/bin/env bash
# Checks the desktop entry and the AppStream metadata with the freedesktop
# validators, and that the icon they name is there in every size.
#   validate-desktop-files.sh <resources/desktop folder> <desktop id>
set -euo pipefail
DIR="$1"
ID="$2"
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done

fail() { echo "FAIL: $*"; exit 1; }

desktop-file-validate "$DIR/$ID.desktop"
appstreamcli validate --no-net "$DIR/$ID.metainfo.xml"

grep -qx "Icon=$ID" "$DIR/$ID.desktop" || fail "the desktop entry must name the icon $ID"
grep -qx "Exec=trovanex-voze" "$DIR/$ID.desktop" || fail "the desktop entry must start trovanex-voze without arguments"
grep -q "<id>$ID</id>" "$DIR/$ID.metainfo.xml" || fail "the metadata id must be $ID"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$DIR/$ID.metainfo.xml" ||
  fail "the metadata must launch $ID.desktop"

ICONS="$DIR/icons/hicolor"
[ -s "$ICONS/scalable/apps/$ID.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png="$ICONS/${size}x${size}/apps/$ID.png"
  [ -s "$png" ] || fail "no ${size}px icon"
  # PNG signature, then width and height as big-endian numbers in the IHDR chunk.
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png is not a PNG"
  read -r w h < <(od -An -j16 -N8 -tu1 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}, not ${size}x${size}"
done
echo "desktop entry, metadata and icons are valid"
