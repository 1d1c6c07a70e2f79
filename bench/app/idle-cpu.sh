#!/bin/sh
# The processor time the running game takes while it sits at the board with
# nobody playing: the real program on a virtual X server, its user plus
# system time (from /proc/<pid>/stat) over a span of seconds, as a share of
# one core.
#
#   bench/app/idle-cpu.sh [SECONDS] [GAME]
#
# GAME defaults to build/bin/kelvaro. Needs Xvfb, xauth and xdotool.
set -eu
cd "$(dirname "$0")/../.."
SECONDS_IDLE=${1:-10}
GAME=$(realpath "${2:-build/bin/kelvaro}")

SESSION=$(mktemp)
trap 'rm -f "$SESSION"' EXIT
cat > "$SESSION" <<'SCRIPT'
set -eu
SDL_AUDIODRIVER=dummy "$GAME" &
game=$!
xdotool search --sync --name '^Kelvaro$' > /dev/null
sleep 2
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
before=$(ticks)
sleep "$SECONDS_IDLE"
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v s="$SECONDS_IDLE" \
  'BEGIN { printf "idle at the board: %.2f s of processor time in %d s = %.1f%% of one core\n", t / hz, s, 100 * t / hz / s }'
xdotool mousemove 570 442 click 1
wait $game
SCRIPT
GAME=$GAME SECONDS_IDLE=$SECONDS_IDLE \
  xvfb-run -a -s "-screen 0 640x480x24 -nolisten tcp" sh "$SESSION"
