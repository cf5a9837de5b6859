#!/bin/sh
# Installs the Debian packages Tarnwick needs on Debian 12 or 13; the one list of system
# packages. Each name here exists on both releases.
#   sh scripts/install-deps.sh          building and running the calculator
#   sh scripts/install-deps.sh --test   also the tests (the primary-selection test runs
#                                       under xvfb-run, the completions run in zsh and
#                                       fish), the fuzzing (clang's libFuzzer) and the
#                                       package check (make test)
#   sh scripts/install-deps.sh --dev    also the benchmarks' private X server
#   sh scripts/install-deps.sh --chroot what makes the Debian 13 root of make test-debian13
# Only missing packages are installed; works as root or through sudo.
set -e

RUN_PACKAGES="
  make cmake g++ pkgconf
  qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev libfontconfig-dev
  qt6-l10n-tools qt6-translations-l10n
  fontconfig fonts-dejavu-core fonts-wine
"
TEST_PACKAGES="
  libgtest-dev libgmock-dev libbenchmark-dev
  dpkg-dev file lintian appstream desktop-file-utils man-db
  xvfb xauth
  clang libclang-rt-dev
  zsh fish
"
CHROOT_PACKAGES="
  mmdebstrap util-linux tar git
"
DEV_PACKAGES="
  python3 xvfb openbox x11-utils valgrind dbus-daemon
"

case "${1:-}" in
  "") PACKAGES="$RUN_PACKAGES" ;;
  --test) PACKAGES="$RUN_PACKAGES $TEST_PACKAGES" ;;
  --dev) PACKAGES="$RUN_PACKAGES $TEST_PACKAGES $DEV_PACKAGES" ;;
  --chroot) PACKAGES="$CHROOT_PACKAGES" ;;
  *)
    echo "usage: sh scripts/install-deps.sh [--test | --dev | --chroot]" >&2
    exit 2
    ;;
esac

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
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
