#!/bin/sh
# Makes DIR a fresh Debian 12 root (minimal variant) and runs COMMAND in it
# as root, with /proc and /dev mounted in a private mount namespace that
# ends with the command. Its status is COMMAND's. DIR is left for the
# caller to inspect and remove.
#
#   fresh-root.sh DIR COMMAND [ARG...]
#
# The first call runs debootstrap (about half a minute and 40 MB from the
# Debian archive) and keeps the result as a tarball in
# $KELVARO_ROOT_CACHE (default ~/.cache/kelvaro); later calls unpack it.
# Needs root, debootstrap and unshare.
set -eu
root=$1
shift
cache=${KELVARO_ROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvaro}
tarball=$cache/bookworm-minbase.tar.gz

if [ ! -f "$tarball" ]; then
  mkdir -p "$cache"
  staging=$(mktemp -d "$cache/debootstrap-XXXXXX")
  debootstrap --variant=minbase bookworm "$staging" > "$staging.log" 2>&1 || {
    tail -n 20 "$staging.log" >&2
    rm -rf "$staging"
    exit 1
  }
  tar -C "$staging" -czf "$tarball.part" .
  mv "$tarball.part" "$tarball"
  rm -rf "$staging" "$staging.log"
fi

mkdir -p "$root"
tar -C "$root" -xzf "$tarball"
exec unshare --mount --pid --fork sh -euc '
root=$1
shift
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount -t tmpfs tmpfs "$root/tmp"
exec chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"' \
  fresh-root "$root" "$@"
