# Sourced: wine_env QT_PREFIX sets up Wine to run the cross-built programs and tests.
wine_env() {
  cache=${TARNWICK_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnwick-windows}
  # A prefix of our own, made on first use; no Mono or Gecko installer is offered.
  export WINEPREFIX="${TARNWICK_WINEPREFIX:-$cache/wineprefix}"
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export WINEDEBUG="${WINEDEBUG:--all}"
  export WINEARCH=win64
  # The tests load the Qt and MinGW libraries from where they were built.
  WINEPATH="Z:$1/bin"
  for dll in libstdc++-6.dll libwinpthread-1.dll; do
    WINEPATH="$WINEPATH;Z:$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")"
  done
  export WINEPATH
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1 || true
  fi
}
