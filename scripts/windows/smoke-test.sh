#!/bin/sh
# Smoke test of the portable ZIP under Wine: unpacks it into a temporary folder, checks that
# tarnwick-conv.exe prints the notations, starts tarnwick.exe on a private X server with a
# window manager, types a value, closes the window with Alt+F4 and checks that Tarnwick.ini
# beside the executable holds the value. Exits 77 (skipped) without Wine or an X server.
#   smoke-test.sh build-windows/tarnwick-<version>-win64.zip
set -eu
zip=$1
here=$(cd "$(dirname "$0")" && pwd)
title="Ostrevan Tarnwick 1.0.4 by Pellamere"

for tool in wine unzip Xvfb xvfb-run openbox xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "smoke test skipped: $tool is not installed (sh scripts/windows/install-deps.sh)"
    exit 77
  fi
done
[ -f "$zip" ] || { echo "no ZIP at $zip (make windows builds it)" >&2; exit 1; }

if [ -z "${TARNWICK_SMOKE_DISPLAY:-}" ]; then
  # Again on a private X server; at 100 % (96 DPI), as the window was drawn.
  TARNWICK_SMOKE_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
    sh "$0" "$zip"
fi

. "$here/wine-env.sh"
wine_env /nonexistent # the ZIP carries its own libraries
export WINEPATH=""

work=$(mktemp -d)
wm=""
app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

unzip -q "$zip" -d "$work"
dir=$(find "$work" -maxdepth 2 -name tarnwick.exe -exec dirname {} \; | head -n 1)
[ -n "$dir" ] || fail "tarnwick.exe is not in the ZIP"
for f in tarnwick-conv.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
         libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  [ -f "$dir/$f" ] || fail "$f is not in the ZIP"
done

# The converter: every notation of 192.168.1.45.
wine "$dir/tarnwick-conv.exe" 0xC0A8012D | tr -d '\r' >"$work/conv.txt" ||
  fail "tarnwick-conv.exe exited with $?"
for line in '^c  *0xC0A8012D$' '^ip  *192\.168\.1\.45$' '^perm  *r--r-xr-x$'; do
  grep -q "$line" "$work/conv.txt" || fail "tarnwick-conv.exe printed no line $line"
done
echo "tarnwick-conv.exe prints the notations"

# The window: started, typed into, closed through the window manager.
openbox >/dev/null 2>&1 &
wm=$!
wine "$dir/tarnwick.exe" >"$work/tarnwick.log" 2>&1 &
app=$!
window=""
for _ in $(seq 120); do
  window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || fail "no window titled '$title' within 60 s"
echo "tarnwick.exe shows its window"
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool type --delay 80 "4711"
sleep 0.5
xdotool key --clearmodifiers alt+F4
for _ in $(seq 60); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.5
done
if kill -0 "$app" 2>/dev/null; then
  fail "tarnwick.exe still runs 30 s after Alt+F4"
fi
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "tarnwick.exe exited with $status"
echo "tarnwick.exe closes on a close request"

ini="$dir/Tarnwick.ini"
[ -f "$ini" ] || fail "no Tarnwick.ini beside tarnwick.exe"
# Typed in the decimal keyboard base of a first start; registers are saved in hexadecimal.
tr -d '\r' <"$ini" | grep -q '^RegisterX=0x00001267$' || fail "Tarnwick.ini does not hold X=4711"
echo "Tarnwick.ini beside tarnwick.exe holds the typed value"
