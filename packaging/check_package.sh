#!/bin/sh
# Checks the Debian package that `make package` left in BUILD_DIR: its control fields, its
# file list, stripped binaries, and what lintian, appstreamcli, desktop-file-validate and
# man make of it. Prints each shortfall and exits 1 when there is any.
# Usage: sh packaging/check_package.sh BUILD_DIR
set -u
build=${1:?usage: check_package.sh BUILD_DIR}
version=$(sed -n 's/^project(Tarnwick VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
deb="$build/tarnwick_${version}_$(dpkg --print-architecture).deb"
failures=0
fail() {
  echo "- $*"
  failures=$((failures + 1))
}

[ -f "$deb" ] || { echo "no package at $deb"; exit 1; }
echo "checking $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tarnwick ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Description | wc -l)" -ge 3 ] || fail "no extended description"
depends=$(field Depends)
for dependency in libqt6widgets6 libc6 qt6-qpa-plugins fonts-wine fonts-dejavu-core; do
  printf '%s' "$depends" | grep -q "$dependency" || fail "Depends lacks $dependency: $depends"
done
for recommended in qt6-wayland qt6-translations-l10n; do
  printf "%s" "$(field Recommends)" | grep -qw "$recommended" ||
    fail "Recommends lacks $recommended: $(field Recommends)"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for expected in \
  ./usr/bin/tarnwick ./usr/bin/tarnwick-conv \
  ./usr/share/man/man1/tarnwick.1.gz ./usr/share/man/man1/tarnwick-conv.1.gz \
  ./usr/share/applications/org.ostrevan.Tarnwick.desktop \
  ./usr/share/metainfo/org.ostrevan.Tarnwick.metainfo.xml \
  ./usr/share/icons/hicolor/48x48/apps/tarnwick.png \
  ./usr/share/icons/hicolor/256x256/apps/tarnwick.png \
  ./usr/share/icons/hicolor/scalable/apps/tarnwick.svg \
  ./usr/share/doc/tarnwick/copyright ./usr/share/doc/tarnwick/changelog.gz \
  ./usr/share/bash-completion/completions/tarnwick \
  ./usr/share/bash-completion/completions/tarnwick-conv \
  ./usr/share/zsh/vendor-completions/_tarnwick ./usr/share/zsh/vendor-completions/_tarnwick-conv \
  ./usr/share/fish/vendor_completions.d/tarnwick.fish \
  ./usr/share/fish/vendor_completions.d/tarnwick-conv.fish; do
  printf '%s\n' "$files" | grep -qx "$expected" || fail "the package lacks $expected"
done
printf '%s\n' "$files" | grep -v -e '^\./usr/' -e '^\./$' && fail "files outside /usr"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for program in "$unpacked"/usr/bin/*; do
  file -b "$program" | grep -q ', stripped' || fail "$(basename "$program") is not stripped"
done

lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>/dev/null)
printf '%s\n' "$lintian_out" | grep -E '^(E|W):' && fail "lintian reports errors or warnings"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.xml >/dev/null ||
  fail "appstreamcli rejects the metainfo"
desktop_out=$(desktop-file-validate "$unpacked"/usr/share/applications/*.desktop 2>&1)
[ -z "$desktop_out" ] || fail "desktop-file-validate: $desktop_out"
# One name in the menu and in the software centre; both programs are offered.
metainfo="$unpacked"/usr/share/metainfo/org.ostrevan.Tarnwick.metainfo.xml
menu_name=$(sed -n 's/^Name=//p' "$unpacked"/usr/share/applications/org.ostrevan.Tarnwick.desktop)
centre_name=$(sed -n 's:^ *<name>\(.*\)</name>$:\1:p' "$metainfo" | head -n 1)
[ -n "$menu_name" ] && [ "$menu_name" = "$centre_name" ] ||
  fail "the desktop entry's name '$menu_name' and the metainfo's '$centre_name' differ"
for program in tarnwick tarnwick-conv; do
  grep -q "<binary>$program</binary>" "$metainfo" || fail "the metainfo does not provide $program"
done
for page in "$unpacked"/usr/share/man/man1/*.gz; do
  warnings=$(zcat "$page" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

if [ "$failures" -eq 0 ]; then
  echo "package check: all good"
else
  echo "package check: $failures shortfalls"
  exit 1
fi
