#!/bin/sh
# The processor time the running game takes while it sits at the board with
# nobody playing: the real program on a virtual X server, its user plus
# system time (all threads, from /proc/<pid>/stat) over a span of seconds,
# as a share of one core.
#
#   bench/app/idle-cpu.sh [SECONDS] [GAME]
#
# GAME defaults to build/bin/kelvaro. Needs Xvfb, xauth and xdotool.
set -eu
cd "$(dirname "$0")/../.."
IDLE_SECONDS=${1:-10}
export IDLE_SECONDS

tests/window/with-game.sh "${2:-build/bin/kelvaro}" '
ticks() { awk "{ print \$14 + \$15 }" "/proc/$game/stat"; }
sleep 1
before=$(ticks)
sleep "$IDLE_SECONDS"
after=$(ticks)
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$IDLE_SECONDS" "BEGIN {
  printf \"idle at the board: %.2f s of processor time in %d s = %.1f%% of one core\\n\",
         t / hz, s, 100 * t / hz / s }"'
