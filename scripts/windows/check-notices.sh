#!/bin/sh
# Checks the licence notices of the portable ZIP: COPYRIGHT.txt names every DLL in it, and
# LICENSES/ holds the full texts it points to, Qt's third-party notices and where Qt's source
# is and how it was built. Needs only unzip.
#   check-notices.sh build-windows/tarnwick-<version>-win64.zip
set -eu
zip=$1
command -v unzip >/dev/null 2>&1 || { echo "notices check skipped: no unzip"; exit 77; }
[ -f "$zip" ] || { echo "no ZIP at $zip (make windows builds it)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
nonempty() {
  [ -s "$dir/$1" ] || fail "$1 is missing or empty"
}

unzip -q "$zip" -d "$work"
dir=$(find "$work" -maxdepth 2 -name tarnwick.exe -exec dirname {} \; | head -n 1)
[ -n "$dir" ] || fail "tarnwick.exe is not in the ZIP"
copyright="$dir/COPYRIGHT.txt"
nonempty COPYRIGHT.txt

# Every library shipped is named, with a licence, in COPYRIGHT.txt.
(cd "$dir" && find . -iname '*.dll' | sed 's|^\./||' | sort) >"$work/dlls"
[ -s "$work/dlls" ] || fail "no DLL in the ZIP"
while read -r dll; do
  name=$(printf '%s' "$dll" | tr / '\\')
  grep -qF "$name" "$copyright" || fail "COPYRIGHT.txt does not name $name"
done <"$work/dlls"
# Tarnwick's own terms cover its own programs, not the libraries beside them.
grep -q '^tarnwick.exe, tarnwick-conv.exe$' "$copyright" ||
  fail "COPYRIGHT.txt does not say which files are Tarnwick's"
grep -q 'Files: \*' "$copyright" && fail "COPYRIGHT.txt claims every file"

for f in LGPL-3.0.txt GPL-3.0.txt GCC-exception-3.1.txt winpthreads.txt Qt-source.txt \
         Qt-third-party.txt mingw64-toolchain.cmake; do
  nonempty "LICENSES/$f"
done
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$dir/LICENSES/LGPL-3.0.txt" || fail "LGPL-3.0.txt"
grep -q 'Version 3, 29 June 2007' "$dir/LICENSES/GPL-3.0.txt" || fail "GPL-3.0.txt"
grep -q 'GCC RUNTIME LIBRARY EXCEPTION' "$dir/LICENSES/GCC-exception-3.1.txt" ||
  fail "GCC-exception-3.1.txt"
grep -q 'winpthreads' "$dir/LICENSES/winpthreads.txt" || fail "winpthreads.txt"
# Where Qt's source is, how it was configured, and that the DLLs may be replaced.
for line in 'apt-get source qt6-base=6\.4\.2' 'snapshot\.debian\.org/package/qt6-base/' \
            'cmake -G Ninja' '-DCMAKE_TOOLCHAIN_FILE=' 'You may replace these DLLs'; do
  grep -q -e "$line" "$dir/LICENSES/Qt-source.txt" || fail "Qt-source.txt lacks '$line'"
done

# Qt's third-party code: listed, each text it points to shipped, and the libraries that are
# always compiled into a Windows Qt among them.
grep -q '^  Text: ' "$dir/LICENSES/Qt-third-party.txt" || fail "no third-party notice for Qt"
sed -n 's/^  Text: LICENSES\\//p' "$dir/LICENSES/Qt-third-party.txt" | tr '\\' / |
  while read -r text; do
    [ -s "$dir/LICENSES/$text" ] || fail "LICENSES/$text is listed but missing"
  done
for part in 'zlib' 'PCRE2' 'Freetype' 'HarfBuzz' 'LibPNG' 'Unicode Character Database'; do
  grep -qE "^([^ ].*)?$part" "$dir/LICENSES/Qt-third-party.txt" ||
    fail "Qt-third-party.txt does not list $part"
done
echo "COPYRIGHT.txt names all $(wc -l <"$work/dlls") DLLs; LICENSES/ holds their notices"
