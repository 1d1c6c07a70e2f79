#!/bin/sh
# Takes a screenshot of the running game: starts the real program on a
# virtual X server of the game's size (640 x 480), turns a few pieces over,
# dumps the screen and writes it as a PNG (docs/screenshot.png by default).
#
#   ./scripts/screenshot.sh [OUT.png]
#
# Builds the game and the small dump converter first (in build/, as
# scripts/play.sh does; KELVARO_BUILD_DIR names another build folder).
# Needs Xvfb, xauth, xdotool and xwd (scripts/install-deps.sh installs them).
set -eu
cd "$(dirname "$0")/.."
OUT=${1:-docs/screenshot.png}
BUILD=${KELVARO_BUILD_DIR:-build}

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake --preset default -B "$BUILD"
fi
cmake --build "$BUILD" -j2 --target kelvaro kelvaro-xwd-to-png
mkdir -p "$(dirname "$OUT")"
CONVERT=$(realpath "$BUILD/bin/kelvaro-xwd-to-png")
OUT_ABS=$(realpath "$OUT")
export CONVERT OUT_ABS

# Three flips, each answered by the computer within a second; then the
# game's pointer rests over the piece-set button for the picture.
tests/window/with-game.sh "$BUILD/bin/kelvaro" '
for square in "176 208" "272 268" "368 148"; do
  xdotool mousemove $square click 1
  sleep 1.5
done
xdotool mousemove 570 340
sleep 0.5
xwd -root -silent | "$CONVERT" - "$OUT_ABS"'
echo "Wrote $OUT"
