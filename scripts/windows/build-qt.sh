#!/bin/sh
# Builds Qt 6.4.2 (Core, Gui, Widgets, Test, the qwindows plugin) for 64-bit Windows
# from Debian's qt6-base source package with mingw-w64, once, into a cache outside
# the work tree, and collects beside it the licence notices the ZIP needs for Qt (the
# third-party code compiled into each DLL, where the source is, how it was built).
# Prints the install prefix on its last line.
#   TARNWICK_WINDOWS_QT   an existing install prefix to reuse (nothing is built)
#   TARNWICK_WINDOWS_CACHE where the source, build and install go
#                          (default: ~/.cache/tarnwick-windows)
set -e
here=$(cd "$(dirname "$0")" && pwd)

if [ -n "${TARNWICK_WINDOWS_QT:-}" ]; then
  if [ -x "$TARNWICK_WINDOWS_QT/bin/qt-cmake" ] || [ -f "$TARNWICK_WINDOWS_QT/bin/qt-cmake" ]; then
    echo "$TARNWICK_WINDOWS_QT"
    exit 0
  fi
  echo "TARNWICK_WINDOWS_QT=$TARNWICK_WINDOWS_QT holds no Qt install (no bin/qt-cmake)" >&2
  exit 1
fi

cache=${TARNWICK_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnwick-windows}
prefix="$cache/qt-6.4.2-mingw64"
build="$cache/qt-build"
notices="$prefix/tarnwick-notices"
src=$(find "$cache" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' 2>/dev/null | head -n 1)

# The configuration beyond the toolchain file and the install prefix; the ZIP's notice of
# how its Qt was built repeats it.
set -- \
  -DCMAKE_BUILD_TYPE=Release \
  -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DBUILD_SHARED_LIBS=ON \
  -DINPUT_opengl=no \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_tabletevent=OFF

if [ ! -f "$prefix/.complete" ]; then
  sh "$here/install-deps.sh"

  mkdir -p "$cache"
  if [ -z "$src" ]; then
    (cd "$cache" && apt-get source --download-only qt6-base >/dev/null &&
       dpkg-source --no-check -x qt6-base_*.dsc >/dev/null)
    src=$(find "$cache" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' | head -n 1)
  fi
  [ -n "$src" ] || { echo "could not fetch the qt6-base source" >&2; exit 1; }

  mkdir -p "$build"
  cd "$build"
  if [ ! -f build.ninja ]; then
    cmake -G Ninja "$src" \
      -DCMAKE_TOOLCHAIN_FILE="$here/mingw64-toolchain.cmake" \
      -DCMAKE_INSTALL_PREFIX="$prefix" \
      "$@" \
      > configure.log 2>&1 || { tail -40 configure.log >&2; exit 1; }
    if ! grep -q 'Dynamic OpenGL .* no' config.summary 2>/dev/null &&
       ! grep -q 'Dynamic OpenGL .* no' configure.log; then
      echo "configure left Dynamic OpenGL on; see $build/configure.log" >&2
      exit 1
    fi
  fi
  ninja -j "${JOBS:-$(nproc)}" >&2
  ninja install >/dev/null
  touch "$prefix/.complete"
fi

# Collected from the finished build (its header lists say what each object compiled in),
# also for a Qt built before the notices were.
if [ ! -f "$notices/qt-notices.json" ]; then
  if [ -z "$src" ] || [ ! -f "$build/build.ninja" ]; then
    echo "the licence notices need the Qt source and build in $cache" >&2
    exit 1
  fi
  python3 "$here/notices.py" qt --source "$src" --build "$build" --out "$notices" \
    --toolchain "$here/mingw64-toolchain.cmake" -- "$@" >&2
fi
echo "$prefix"
