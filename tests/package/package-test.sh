#!/bin/sh
# Installs the Debian package the way a player would, in a fresh Debian 12
# root (tests/package/fresh-root.sh): "apt-get install ./kelvaro_*.deb"
# brings exactly the libraries the package depends on. Then, from /, checks
# the command-line engine and the manual pages, starts the game on a
# virtual X server outside the root and ends it with its own exit button
# (so it found its pictures and sounds and drew its window), and finally
# purges the package and its now unneeded dependencies and checks that the
# root holds the same packages as before and none of the package's files.
#
#   tests/package/package-test.sh DEB
#
# Needs root, network access to the Debian archive, debootstrap, unshare,
# Xvfb and xdotool. Exits 77 when one of them is missing. Every step that
# may wait has a time limit.
set -eu
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: installing into a fresh root needs root"
  exit 77
fi
for tool in debootstrap unshare Xvfb xdotool; do
  if ! command -v "$tool" > /dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-package-test-XXXXXX")
server=""
inside=""
cleanup() {
  [ -z "$inside" ] || kill "$inside" 2> /dev/null || true
  [ -z "$server" ] || kill "$server" 2> /dev/null || true
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/root/root/package"
cp "$deb" "$work/root/root/package/"

# The X server: its display number comes back on a pipe once it listens.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -ac 3> "$work/displayfd" \
  > "$work/xvfb.log" 2>&1 &
server=$!
display=":$(timeout 30 head -n 1 "$work/displayfd")"
echo "X server on $display"

# Everything inside the root, in one script; the game's exit status and the
# checks' results go to its output.
cat > "$work/root/root/package/inside.sh" << 'INSIDE'
set -eu
cd /
dpkg-query -W -f '${Package}\n' | sort > /root/before
timeout 300 apt-get update -q > /root/apt.log 2>&1 || { cat /root/apt.log; exit 1; }
timeout 600 env DEBIAN_FRONTEND=noninteractive apt-get install -y -q /root/package/kelvaro_*.deb \
  >> /root/apt.log 2>&1 || { cat /root/apt.log; exit 1; }
grep -E "newly installed|Need to get" /root/apt.log
dpkg -L kelvaro | sort > /root/files

echo "== kelvaro-cli from /"
/usr/games/kelvaro-cli deal --clock 0 | /usr/games/kelvaro-cli legal | grep -q '"flips"'
for page in kelvaro kelvaro-cli; do test -s "/usr/share/man/man6/$page.6.gz"; done

echo "== the game from /"
status=0
SDL_AUDIODRIVER=dummy timeout 120 /usr/games/kelvaro || status=$?
echo "game exit status: $status"
[ "$status" -eq 0 ]

echo "== removing"
timeout 300 env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q --autoremove kelvaro \
  > /root/remove.log 2>&1 || { cat /root/remove.log; exit 1; }
grep -E "to remove" /root/remove.log
dpkg-query -W -f '${Package}\n' | sort > /root/after
if ! cmp -s /root/before /root/after; then
  echo "packages differ from before the installation:"
  diff /root/before /root/after || true
  exit 1
fi
left=0
while read -r file; do
  if [ -f "$file" ] || { [ -d "$file" ] && [ -z "$(ls -A "$file" 2> /dev/null)" ] &&
     ! dpkg -S "$file" > /dev/null 2>&1; }; then
    echo "left behind: $file"
    left=1
  fi
done < /root/files
[ "$left" -eq 0 ]
echo "removed cleanly"
INSIDE

"$here/fresh-root.sh" "$work/root" env DISPLAY="$display" sh /root/package/inside.sh \
  > "$work/inside.log" 2>&1 &
inside=$!

# The window appears once the package is installed; then its exit button
# (at 570,442 on the game's 640 x 480 screen) ends the game. Waits as long
# as the work inside goes on, fifteen minutes at most.
waited=0
while kill -0 "$inside" 2> /dev/null && [ "$waited" -lt 900 ]; do
  if DISPLAY=$display xdotool search --name '^Kelvaro$' > /dev/null 2>&1; then
    sleep 2
    DISPLAY=$display xdotool mousemove 570 442 click 1
    break
  fi
  sleep 1
  waited=$((waited + 1))
done
status=0
wait "$inside" || status=$?
inside=""
cat "$work/inside.log"
if [ "$status" -ne 0 ]; then
  echo "FAILED: the package test inside the fresh root ended with status $status"
  exit 1
fi
echo "package test passed"
