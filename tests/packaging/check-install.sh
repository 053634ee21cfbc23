#!/usr/bin/env bash
# Installs the build into a staging prefix and checks it the way a desktop sees it: the layout, the
# desktop entry and the metainfo through Debian's validators, the icons' sizes, the manual page against
# --help, and the installed program started headless on its own assets.
#   check-install.sh BUILD_DIR SOURCE_DIR WORK_DIR
set -euo pipefail
build=$1 source=$2 work=$3
. "$(dirname "$0")/common.sh"

rm -rf "$work" && mkdir -p "$work"
usr=$work/stage/usr
cmake --install "$build" --prefix "$usr" >"$work/install.log"

[ -x "$usr/bin/ostrevan" ] || fail "no program at bin/ostrevan"
for file in share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
  share/man/man6/ostrevan.6.gz share/doc/ostrevan/copyright share/doc/ostrevan/PROVENANCE.md \
  share/doc/ostrevan/changelog.gz; do
  [ -f "$usr/$file" ] || fail "not installed: $file"
done
diff -r --exclude=PROVENANCE.md "$source/assets" "$usr/share/ostrevan/assets" >"$work/assets.diff" ||
  fail "the installed assets differ from assets/ (see $work/assets.diff)"

for size in 16 24 32 48 64 128 256 512; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
done

desktop=$usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
grep -qx "Exec=ostrevan" "$desktop" || fail "the desktop entry does not start bin/ostrevan"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the installed icon"
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo file"
for shot in $(grep -o '/screenshots/[^<]*\.png' "$metainfo"); do
  [ -f "$source/packaging$shot" ] || fail "the metainfo names $shot, which packaging/screenshots lacks"
done

manual=$work/ostrevan.6
gzip -dc "$usr/share/man/man6/ostrevan.6.gz" >"$manual"
warnings=$(groff -man -ww -z -Tutf8 "$manual" 2>&1) || true
[ -z "$warnings" ] || fail "groff warns about the manual page: $warnings"
for option in $("$usr/bin/ostrevan" --help | grep -o -- '--[a-z-]*'); do
  grep -qF -- "${option//-/\\-}" "$manual" || fail "the manual page lacks $option (add it to packaging/ostrevan.6)"
done

run_installed_game "$usr" "$work"
echo "the staged installation is complete"
