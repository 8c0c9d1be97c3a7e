#!/usr/bin/env bash
# validate.sh PACKAGE_DIR [LANGUAGE...]: the package as the desktop and Debian's tools see
# it: the desktop entry, the AppStream metainfo, the icon theme, a manual page for every
# program, the Depends worked out from the binaries, and lintian without errors or
# warnings; and for each LANGUAGE (the shipped ones) its translation and help installed
# and the entry's and the metainfo's texts in it.
set -uo pipefail
deb=$(ls "$1"/kinetra_*.deb 2>/dev/null | head -n 1)
fail() { printf 'FAIL [package_validate]: %s\n' "$*" >&2; failed=1; }
failed=0
[ -n "$deb" ] || { fail "no package in $1 (the test package_build makes it)"; exit 1; }
for tool in desktop-file-validate appstreamcli lintian dpkg-deb file man; do
  command -v "$tool" >/dev/null || { fail "$tool is not installed (scripts/install-deps.sh)"; exit 1; }
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root" || { fail "dpkg-deb could not unpack $deb"; exit 1; }

desktop=$root/usr/share/applications/kinetra.desktop
if [ ! -f "$desktop" ]; then
  fail "no desktop entry usr/share/applications/kinetra.desktop"
elif ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then
  fail "desktop-file-validate: $out"
fi
grep -q '^Exec=kinetra$' "$desktop" 2>/dev/null || fail "the desktop entry does not start kinetra"

metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml 2>/dev/null)
if [ -z "$metainfo" ]; then
  fail "no AppStream metainfo in usr/share/metainfo"
elif ! out=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
  fail "appstreamcli validate --no-net: $out"
fi

for lang in "${@:2}"; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$desktop" 2>/dev/null || fail "the desktop entry has no $key[$lang]"
  done
  [ "$(grep -c "<summary xml:lang=\"$lang\">" "$metainfo" 2>/dev/null)" = 1 ] ||
    fail "the metainfo has no summary in $lang"
  [ "$(grep -c "<p xml:lang=\"$lang\">" "$metainfo" 2>/dev/null)" = "$(grep -c '<p>' "$metainfo" 2>/dev/null)" ] ||
    fail "the metainfo's description is not whole in $lang"
  ls "$root"/usr/lib/*/kinetra/translations/kinetra_"$lang".qm >/dev/null 2>&1 ||
    fail "no translation kinetra_$lang.qm installed in the package directory's translations/"
  ls "$root"/usr/lib/*/kinetra/KINETRA_"$lang".HLP >/dev/null 2>&1 ||
    fail "no help KINETRA_$lang.HLP installed in the package directory"
done

icons=$root/usr/share/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/kinetra.png
  file -b "$png" 2>/dev/null | grep -q "PNG image data, $size x $size" || fail "expected a $size x $size PNG at ${png#"$root"}, found: $(file -b "$png" 2>&1)"
done
svg=$icons/scalable/apps/kinetra.svg
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" 2>/dev/null && grep -q '<path ' "$svg" ||
  fail "expected a drawn scalable icon at ${svg#"$root"}"

for program in "$root"/usr/bin/*; do
  page=$root/usr/share/man/man1/$(basename "$program").1.gz
  if [ ! -f "$page" ]; then
    fail "no manual page for $(basename "$program")"
  elif out=$(man --warnings -l "$page" 2>&1 >/dev/null) && [ -n "$out" ]; then
    fail "the manual page of $(basename "$program") has mistakes: $out"
  fi
done

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libgif7; do
  [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "expected $lib in Depends (from dpkg-shlibdeps), found: $depends"
done

[ -f "$root/usr/share/doc/kinetra/copyright" ] || fail "no usr/share/doc/kinetra/copyright"

if ! out=$(lintian --fail-on error,warning "$deb" 2>&1); then
  fail "lintian: $out"
fi
[ "$failed" -eq 0 ] && echo "PASS [package_validate]: $deb"
exit "$failed"
