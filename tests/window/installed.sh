#!/bin/sh
# Runs the real-window test on the installed game: installs the build tree
# into a fresh prefix and points the test at the program there, which must
# find its pictures and sounds under the prefix's share/kelvaro.
#
#   installed.sh BUILD_DIR WINDOW_TEST_PROGRAM
set -eu
prefix=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-prefix-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" > /dev/null
for file in bin/kelvaro share/applications/kelvaro.desktop \
            share/icons/hicolor/256x256/apps/kelvaro.png \
            share/kelvaro/Bmp/Bk1.bmp share/kelvaro/snd/Btn.WAV; do
  if [ ! -f "$prefix/$file" ]; then
    echo "not installed: $file" >&2
    exit 1
  fi
done
KELVARO_GAME="$prefix/bin/kelvaro" "$2"
