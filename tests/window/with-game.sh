#!/bin/sh
# Runs the game on a virtual X server of the game's own size (640 x 480):
# starts it, waits for its window and first frames, runs COMMANDS in a shell
# (with $game the game's process id and DISPLAY set), then presses the exit
# button and waits for the game to end. Its status is the game's.
#
#   with-game.sh GAME COMMANDS
#
# Needs xvfb-run, xauth and xdotool (scripts/install-deps.sh installs them).
set -eu
GAME=$(realpath "$1")
COMMANDS=$2
export GAME COMMANDS
exec xvfb-run -a -s "-screen 0 640x480x24 -nolisten tcp" sh -euc '
SDL_AUDIODRIVER=dummy "$GAME" &
game=$!
xdotool search --sync --name "^Kelvaro\$" > /dev/null
sleep 1
eval "$COMMANDS"
xdotool mousemove 570 442 click 1
wait $game'
