#!/usr/bin/env bash
# Builds the Debian package from the build, unpacks it into a throwaway root with dpkg -x and checks
# it: its fields, no maintainer scripts (removal touches nothing but its own files), every library the
# program links covered by Depends, and the unpacked program started headless on its own assets.
#   check-package.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
. "$(dirname "$0")/common.sh"

rm -rf "$work" && mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" ||
  fail "cpack failed (see $work/cpack.log)"
deb=$(echo "$work"/out/ostrevan_*.deb)
[ -f "$deb" ] || fail "no package in $work/out"
for field in Package Version Architecture Maintainer Description Section Depends; do
  [ -n "$(dpkg-deb --field "$deb" "$field")" ] || fail "the package has no $field"
done

control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "the package has maintainer files: $control"

root=$work/root
dpkg -x "$deb" "$root"
program=$root/usr/bin/ostrevan
[ -x "$program" ] || fail "the package has no usr/bin/ostrevan"
[ -f "$root/usr/share/applications/$app_id.desktop" ] || fail "the package has no desktop entry"

# Each library the program needs directly, or opens itself (videos, the sound mixer), belongs to a
# package that Depends names.
depends=" $(dpkg-deb --field "$deb" Depends | sed 's/([^)]*)//g; s/[,|]/ /g') "
opened_libraries=$(strings "$program" | grep -E '^lib(avformat|avcodec|swscale|avutil|SDL2_mixer-2\.0)\.so\.[0-9]+$' | sort -u)
[ "$(echo "$opened_libraries" | wc -w)" = 5 ] ||
  fail "the program does not name the video and sound libraries it opens: $opened_libraries"
while read -r library; do
  path=$(ldd "$program" | awk -v lib="$library" '$1 == lib { print $3 }')
  # awk reads to the end: leaving early would fail ldconfig on a closed pipe, and the script with it.
  [ -n "$path" ] || path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && !found { print $NF; found = 1 }')
  [ -n "$path" ] || fail "$library does not resolve"
  owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(readlink -f "$path")" 2>/dev/null) ||
    fail "no Debian package owns $path"
  owner=${owner%%:*}
  [[ "$depends" == *" $owner "* ]] || fail "$library comes from $owner, which Depends lacks: $depends"
  echo "$library: $owner"
done < <(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'; echo "$opened_libraries")

run_installed_game "$root/usr" "$work"
echo "the package $(basename "$deb") is complete"
