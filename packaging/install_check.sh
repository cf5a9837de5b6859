#!/bin/sh
# Installs the Debian package that `make package` left in BUILD_DIR with apt, as a user
# would, runs both programs from it, and purges it again. Needs root (or sudo): it changes
# the system's packages, so make test leaves it to CI and to the Debian 13 root.
# Usage: sh packaging/install_check.sh BUILD_DIR
set -u
build=${1:?usage: install_check.sh BUILD_DIR}
version=$(sed -n 's/^project(Tarnwick VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
deb=$(cd "$build" && pwd)/tarnwick_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no package at $deb"; exit 1; }
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

failures=0
fail() {
  echo "- $*"
  failures=$((failures + 1))
}

echo "installing $deb"
if ! $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >/dev/null; then
  echo "apt-get could not install $deb"
  exit 1
fi

[ "$(command -v tarnwick)" = /usr/bin/tarnwick ] || fail "tarnwick is not on the PATH from /usr/bin"
/usr/bin/tarnwick --version 2>/dev/null | grep -q "$version" || fail "tarnwick --version does not say $version"
converted=$(/usr/bin/tarnwick-conv --to hex 0x2A 2>&1)
[ "$converted" = 0000002A ] || fail "tarnwick-conv --to hex 0x2A printed '$converted'"

# The installed window starts on a value, and saves it in the user's folder when a logout's
# SIGTERM closes it.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
env HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=offscreen \
  /usr/bin/tarnwick 0x2A >"$home/out.txt" 2>&1 &
window=$!
sleep 3
if kill -TERM "$window" 2>/dev/null; then
  wait "$window" || fail "the installed window exited with status $? on SIGTERM: $(head -c 300 "$home/out.txt")"
else
  wait "$window"
  fail "the installed window did not stay open (exit $?): $(head -c 300 "$home/out.txt")"
fi
ini="$home/.config/Tarnwick/Tarnwick.ini"
grep -q '^RegisterX=0x0000002A' "$ini" 2>/dev/null || fail "no RegisterX=0x0000002A saved in $ini"

$SUDO env DEBIAN_FRONTEND=noninteractive apt-get purge -y tarnwick >/dev/null ||
  fail "apt-get could not purge tarnwick"
[ ! -e /usr/bin/tarnwick ] || fail "/usr/bin/tarnwick left after the purge"

if [ "$failures" -eq 0 ]; then
  echo "install check: all good"
else
  echo "install check: $failures shortfalls"
  exit 1
fi
