#!/bin/sh
# Measures what a first run costs a new player on a fresh Debian 12: in a
# fresh minimal root (tests/package/fresh-root.sh) it unpacks the committed
# source, then times what scripts/play.sh does before the window opens:
# installing the game's packages (with apt's own count and download size)
# and configuring and building the game's targets. It then reports what
# scripts/test.sh would install on top. No ccache there: a cold build.
#
#   bench/first-run/first-run.sh [REVISION]    (as root; default HEAD)
set -eu
cd "$(dirname "$0")/../.."
revision=${1:-HEAD}
root=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-first-run-XXXXXX")
trap 'rm -rf "$root"' EXIT
# The fresh root is unpacked over what is already in the folder.
mkdir -p "$root/root/kelvaro"
git archive "$revision" | tar -C "$root/root/kelvaro" -x
tests/package/fresh-root.sh "$root" sh -euc '
cd /root/kelvaro
seconds() { date +%s; }
start=$(seconds)
./scripts/install-deps.sh game > /tmp/deps.log 2>&1 || { cat /tmp/deps.log; exit 1; }
installed=$(seconds)
grep -E "newly installed|Need to get|additional disk space" /tmp/deps.log
cmake --preset default > /tmp/build.log 2>&1
cmake --build --preset default --target kelvaro-game >> /tmp/build.log 2>&1 ||
  { tail -n 30 /tmp/build.log; exit 1; }
built=$(seconds)
test -x build/bin/kelvaro && test -f build/bin/Bmp/Bk1.bmp && test -f build/bin/snd/Btn.WAV
echo "packages installed in $((installed - start)) s, game built in $((built - installed)) s," \
     "$((built - start)) s in all"
echo "scripts/test.sh would add:"
all=$(./scripts/install-deps.sh --list all)
apt-get install -s --no-install-recommends $all 2> /dev/null | grep "newly installed"
apt-get install --print-uris -qq --no-install-recommends $all |
  awk "{ bytes += \$3 } END { printf \"Need to get %.0f MB\\n\", bytes / 1e6 }"
'
