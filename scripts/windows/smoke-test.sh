#!/bin/sh
# Smoke test of the portable ZIP under Wine: unpacks it into a temporary folder, checks that
# tarnwick-conv.exe prints the notations, starts tarnwick.exe on a private X server with a
# window manager, types a value, closes the window with Alt+F4 and checks that Tarnwick.ini
# beside the executable holds the value; shows the inspector and checks that the window
# grows and the file keeps it; shows the tape and checks that its lines go to
# Tarnwick.tape beside the INI; opens the help window with F1 and toggles a bit from the
# keyboard with F7; then starts and closes it untouched with saved
# places off the screen and on it, and checks that the file keeps each place. Exits 77
# (skipped) without Wine or an X server.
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
during="" # a check to run while the window shows, after its keys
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

# Starts tarnwick.exe, types the arguments (if any) into its window and closes it through
# the window manager.
start_and_close() {
  wine "$dir/tarnwick.exe" >"$work/tarnwick.log" 2>&1 &
  app=$!
  window=""
  for _ in $(seq 120); do
    window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] || fail "no window titled '$title' within 60 s"
  sleep 1
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  if [ "${1:-}" = "--keys" ]; then
    shift
    xdotool key --delay 150 "$@"
    sleep 1
    # The window's client size, as the inspector and the tape add to it.
    size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
    [ -z "$during" ] || "$during"
  elif [ $# -gt 0 ]; then
    xdotool type --delay 80 "$@"
    sleep 0.5
  fi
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
}

# The window: started, typed into, closed through the window manager.
openbox >/dev/null 2>&1 &
wm=$!
start_and_close "4711"
echo "tarnwick.exe shows its window and closes on a close request"

ini="$dir/Tarnwick.ini"
[ -f "$ini" ] || fail "no Tarnwick.ini beside tarnwick.exe"
# Typed in the decimal keyboard base of a first start; registers are saved in hexadecimal.
tr -d '\r' <"$ini" | grep -q '^RegisterX=0x00001267$' || fail "Tarnwick.ini does not hold X=4711"
echo "Tarnwick.ini beside tarnwick.exe holds the typed value"

# The inspector: shown with Ctrl+E, the field typed as bounds, both kept in the file.
during=""
start_and_close --keys ctrl+e ctrl+l 1 5 colon 8 Return
[ "$size" = 559x437 ] || fail "the window is $size with the inspector, not 559x437"
tr -d '\r' <"$ini" | grep -q '^Inspector=1$' || fail "Tarnwick.ini does not keep the inspector shown"
tr -d '\r' <"$ini" | grep -q '^FieldHigh=15$' || fail "Tarnwick.ini does not keep the field"
echo "the inspector shows with Ctrl+E, grows the window and is kept with its field"

# The tape: shown with Ctrl+K beside the inspector, a product typed (after an ENTER, so
# that the 2 does not add to the X of the last run), the line kept in
# Tarnwick.tape beside the INI, and the lines of the first run still there after another.
tape="$dir/Tarnwick.tape"
start_and_close --keys ctrl+k Return 2 Return 7 asterisk
[ "$size" = 859x437 ] || fail "the window is $size with the inspector and the tape, not 859x437"
tr -d '\r' <"$ini" | grep -q '^Tape=1$' || fail "Tarnwick.ini does not keep the tape shown"
[ -f "$tape" ] || fail "no Tarnwick.tape beside tarnwick.exe"
tr -d '\r' <"$tape" | grep -q '^0000000E 2 × 7 = 14$' ||
  fail "Tarnwick.tape does not hold the line 2 × 7 = 14 but: $(tr -d '\r' <"$tape" | tail -n 4)"
echo "the tape shows with Ctrl+K and its lines go to Tarnwick.tape"

# F1: the help window beside the main window, closed again with Escape. F7: the cursor on
# bit 31, one bit right, Space toggles bit 30; as a click on the cell would, after the
# finished 14 it starts a new number (14 lifted into Y).
help_window_opens_and_closes() {
  helper=$(xdotool search --onlyvisible --name '^Tarnwick Keys$' 2>/dev/null | head -n 1 || true)
  [ -n "$helper" ] || fail "F1 showed no window titled 'Tarnwick Keys'"
  xdotool key Escape
  sleep 1
  if xdotool search --onlyvisible --name '^Tarnwick Keys$' >/dev/null 2>&1; then
    fail "Escape left the help window open"
  fi
}
during=help_window_opens_and_closes
start_and_close --keys F1
during=""
start_and_close --keys F7 Right space Escape
tr -d '\r' <"$ini" | grep -q '^RegisterX=0x40000000$' &&
  tr -d '\r' <"$ini" | grep -q '^RegisterY=0x0000000E$' ||
  fail "F7, Right and Space did not toggle bit 30 of a new X: $(tr -d '\r' <"$ini" | grep Register)"
tr -d '\r' <"$tape" | grep -q '^40000000 bit 30 set: X = ' || fail "Tarnwick.tape has no line for the toggled bit"
tr -d '\r' <"$tape" | grep -q '^0000000E 2 × 7 = 14$' || fail "Tarnwick.tape lost the first run's lines"
echo "F1 opens and closes the help window; F7 and Space toggle a bit; the tape keeps earlier runs"

# The place: a window started and closed untouched saves the place it was given, whether
# its top-left corner lies off every monitor (above the screen, or above and left of it)
# or on the screen. The first close adds the keys the file lacks; every later one must
# leave the file exactly as it was.
offset() {
  tr -d '\r' <"$ini" | sed -n "s/^$1=//p"
}
keeps_place() { # x y starts; every start runs, so that a creeping place shows in the log
  printf '[Tarnwick]\nOffsetX=%s\nOffsetY=%s\n' "$1" "$2" >"$ini"
  wrong=""
  for start in $(seq "$3"); do
    cp "$ini" "$work/before.ini"
    start_and_close
    saved="$(offset OffsetX),$(offset OffsetY)"
    echo "start $start with the place $1,$2: OffsetX=$(offset OffsetX) OffsetY=$(offset OffsetY)"
    if [ "$saved" != "$1,$2" ]; then
      wrong="$wrong start $start saved $saved;"
    elif [ "$start" -gt 1 ] && ! cmp -s "$work/before.ini" "$ini"; then
      wrong="$wrong start $start changed the file;"
    fi
  done
  [ -z "$wrong" ] || fail "the place $1,$2 did not round-trip:$wrong"
}
keeps_place 100 -10 3
keeps_place -300 -100 1
keeps_place 100 50 1
echo "Tarnwick.ini keeps the place of an untouched window, off the screen and on it"
