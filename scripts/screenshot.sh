#!/bin/sh
# Takes a screenshot of the running game: starts the real program on a
# virtual X server of the game's size (640 x 480), turns a few pieces over,
# dumps the screen and writes it as docs/screenshot.png.
#
#   ./scripts/screenshot.sh [OUT.png]
#
# Builds the game and the small dump converter first (in build/, as
# scripts/play.sh does). Needs Xvfb, xauth, xdotool and xwd
# (scripts/install-deps.sh installs them).
set -eu
cd "$(dirname "$0")/.."
OUT=${1:-docs/screenshot.png}
BUILD=${KELVARO_BUILD_DIR:-build}

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake --preset default
fi
cmake --build "$BUILD" -j2 --target kelvaro kelvaro-xwd-to-png
GAME=$(pwd)/$BUILD/bin/kelvaro
CONVERT=$(pwd)/$BUILD/bin/kelvaro-xwd-to-png
mkdir -p "$(dirname "$OUT")"
OUT_ABS=$(cd "$(dirname "$OUT")" && pwd)/$(basename "$OUT")

# Runs inside the virtual server: DISPLAY is set.
SESSION=$(mktemp)
trap 'rm -f "$SESSION"' EXIT
cat > "$SESSION" <<'SCRIPT'
set -eu
SDL_AUDIODRIVER=dummy "$GAME" &
game=$!
# Wait for the window, then for the first frames.
xdotool search --sync --name '^Kelvaro$' > /dev/null
sleep 1
# Flip three pieces, each answered by the computer within a second.
for square in "176 208" "272 268" "368 148"; do
  xdotool mousemove $square click 1
  sleep 1.5
done
# Leave the game's pointer over the piece-set button.
xdotool mousemove 570 340
sleep 0.5
xwd -root -silent | "$CONVERT" - "$OUT_ABS"
xdotool mousemove 570 442 click 1
wait $game
SCRIPT
GAME=$GAME CONVERT=$CONVERT OUT_ABS=$OUT_ABS \
  xvfb-run -a -s "-screen 0 640x480x24 -nolisten tcp" sh "$SESSION"
echo "Wrote $OUT"
