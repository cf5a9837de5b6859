#!/bin/sh
# Runs the README's test command, then the installed package's check, in a clean Debian 13
# root made from Debian's archive, on a copy of this checkout (tracked files and new ones
# not ignored, as they are in the work tree).
#
# The base root is made once with mmdebstrap and kept as a tarball under the cache folder
# (remade when missing or older than a week); each run unpacks a fresh copy of it, so no
# run sees what an earlier one installed. Downloaded packages are kept beside it, so a
# second run fetches only what changed in the archive.
#
#   sh scripts/test-debian13.sh            as root, or through sudo
#
# TARNWICK_CHROOT_CACHE  where the base root and the packages are kept
#                        (default ~/.cache/tarnwick/debian13)
# TARNWICK_CHROOT_KEEP=1 leaves the run's root in place afterwards, to look around in it
set -eu

suite=trixie
repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${TARNWICK_CHROOT_CACHE:-${HOME:-/root}/.cache/tarnwick/debian13}
base="$cache/base.tar"

if [ "$(id -u)" -ne 0 ]; then
  exec sudo env TARNWICK_CHROOT_CACHE="$cache" TARNWICK_CHROOT_KEEP="${TARNWICK_CHROOT_KEEP:-}" \
    sh "$0" "$@"
fi

say() { printf 'test-debian13: %s\n' "$*"; }
started=$(date +%s)
elapsed() { echo "$(($(date +%s) - started)) s"; }

sh "$repo/scripts/install-deps.sh" --chroot
mkdir -p "$cache/archives/partial"

if [ -z "$(find "$base" -mtime -7 2>/dev/null)" ]; then
  say "making the Debian 13 base root (mmdebstrap $suite)"
  rm -f "$base.new"
  if ! mmdebstrap --variant=minbase --format=tar "$suite" "$base.new"; then
    rm -f "$base.new"
    say "FAILED: could not make a Debian 13 root from Debian's archive (is it reachable?)"
    exit 1
  fi
  mv "$base.new" "$base"
fi
say "base root ready after $(elapsed)"

root=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-debian13.XXXXXX")
cleanup() {
  if [ -n "${TARNWICK_CHROOT_KEEP:-}" ]; then
    say "root kept in $root"
  else
    rm -rf "$root"
  fi
}
trap cleanup EXIT INT TERM
tar -xf "$base" -C "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
mkdir -p "$root/src/tarnwick"
(cd "$repo" && git ls-files -z --cached --others --exclude-standard |
  tar --null --no-recursion --files-from=- -cf -) | tar -xf - -C "$root/src/tarnwick"

# The same commands a user types on a fresh Debian 13, then the package installed with apt.
inside='cd /src/tarnwick &&
  sh scripts/install-deps.sh --test && make test &&
  sh packaging/install_check.sh build-package'

# A private mount namespace and process tree: the mounts and any process left behind go
# away with the run, whatever way it ends.
status=0
unshare --mount --pid --fork --kill-child sh -c '
  set -e
  root=$1
  mount --make-rprivate /
  mount -t proc proc "$root/proc"
  mount -t sysfs sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs tmpfs "$root/dev/shm"
  mount -t tmpfs tmpfs "$root/tmp"
  mount --bind "$2" "$root/var/cache/apt/archives"
  exec chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" sh -c "$3"
' unshare-run "$root" "$cache/archives" "$inside" || status=$?

# Keep the packages for the next run, but not the package lists apt fetched.
rm -f "$cache/archives/lock"
if [ "$status" -eq 0 ]; then
  say "passed on Debian 13 in $(elapsed)"
else
  say "FAILED on Debian 13 (exit $status) after $(elapsed)"
fi
exit "$status"
