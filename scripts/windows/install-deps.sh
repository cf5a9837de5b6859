#!/bin/sh
# The Debian 12 packages the Windows cross-build and its Wine tests need, and the
# source-package entry that `apt-get source qt6-base` reads. Installs only what is missing.
set -e
PACKAGES="
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build cmake
  qt6-l10n-tools qt6-translations-l10n
  qt6-base-dev-tools qt6-base-dev dpkg-dev
  wine wine64 fonts-wine xvfb xauth zip unzip googletest python3
  openbox xdotool
"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi

need_src=1
if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ ||
   grep -qs '^deb-src .*bookworm' /etc/apt/sources.list; then
  need_src=0
fi
if [ "$need_src" -eq 1 ]; then
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
    $SUDO tee /etc/apt/sources.list.d/tarnwick-src.sources >/dev/null
fi

missing=""
for p in $PACKAGES; do
  case "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" in
    *"install ok installed"*) ;;
    *) missing="$missing $p" ;;
  esac
done
if [ -n "$missing" ] || [ "$need_src" -eq 1 ]; then
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get update >&2
fi
if [ -n "$missing" ]; then
  # shellcheck disable=SC2086
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing >&2
fi
