#!/bin/sh
# Cross-builds tarnwick.exe and tarnwick-conv.exe for 64-bit Windows against the Qt that
# build-qt.sh makes (once), and packs build-windows/tarnwick-<version>-win64.zip.
#   --test                 also builds the engine, converter and settings tests and runs
#                          them, and the smoke test of the ZIP, under Wine (make windows-test)
#   TARNWICK_WINDOWS_QT    an existing Qt install prefix to use instead of building one
#   TARNWICK_WINDOWS_BUILD the build directory (default: build-windows)
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
tests=OFF
[ "${1:-}" = "--test" ] && tests=ON

sh "$root/scripts/windows/install-deps.sh"
qt=$(sh "$root/scripts/windows/build-qt.sh" | tail -n 1)
[ -f "$qt/bin/qt-cmake" ] || { echo "no Windows Qt to build against" >&2; exit 1; }
build=${TARNWICK_WINDOWS_BUILD:-$root/build-windows}
jobs=${JOBS:-$(nproc)}

# qt-cmake brings the toolchain file the Qt build was configured with and the host tools.
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=$tests \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine
cmake --build "$build" -j "$jobs"
(cd "$build" && cpack -G ZIP >/dev/null)
echo "$build/tarnwick-$(sed -n 's/^project(Tarnwick VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")-win64.zip"

if [ "$tests" = ON ]; then
  . "$root/scripts/windows/wine-env.sh"
  wine_env "$qt"
  cd "$build" && ctest --output-on-failure -j "$jobs"
fi
