#!/bin/sh
# Installs the Debian 12 packages that building, running, testing, fuzzing
# and benchmarking Tarnwick need (the last line: the start-up benchmark's
# private X server, also where the middle-click paste test runs, through
# xvfb-run, which needs xauth). This is the one list of system packages.
# Only missing packages are installed; works as root or through sudo.
set -e

PACKAGES="
  make cmake g++ pkgconf
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
  fontconfig fonts-dejavu-core fonts-wine
  python3 xvfb xauth openbox x11-utils
"

missing=""
for p in $PACKAGES; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $p" ;;
  esac
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  echo "Missing packages:$missing; run this script as root or install sudo." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
