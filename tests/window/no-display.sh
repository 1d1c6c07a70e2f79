#!/bin/sh
# The game without a display: with neither DISPLAY nor WAYLAND_DISPLAY and
# no video driver chosen, it must not fall back to SDL's headless drivers
# and run on unseen, but say so in one line on stderr (with SDL's reason)
# and exit with status 1 straight away. A driver the user names, even a
# headless one, is still followed.
#
#   no-display.sh GAME
set -u
game=$(realpath "$1")
if ls /dev/dri/card* > /dev/null 2>&1; then
  echo "SKIPPED: a graphics device is present; the game could show itself on the console"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/kelvaro-no-display-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failures=0

# check NAME ENVIRONMENT...: the game, from an empty folder with only the
# given display variables, must print one line naming the missing display
# and SDL's reason, and end with status 1 (the time limit only catches a
# game that hangs).
check() {
  name=$1
  shift
  (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR \
    SDL_AUDIODRIVER=dummy "$@" timeout 30 "$game" > "$work/out" 2> "$work/err")
  status=$?
  lines=$(wc -l < "$work/err")
  if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && [ ! -s "$work/out" ] &&
     grep -q "no display to show the game on (.*not available)" "$work/err"; then
    echo "ok $name: $(cat "$work/err")"
  else
    echo "FAILED $name: status $status, stderr:"
    cat "$work/err"
    failures=$((failures + 1))
  fi
}

check "no display at all"
check "a runtime folder without a compositor" XDG_RUNTIME_DIR="$work/runtime"
check "an X display nobody serves" DISPLAY=:97

# The user's own choice of a headless driver: the game starts and keeps
# running until it is stopped.
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$game" > "$work/out" 2> "$work/err") &
pid=$!
sleep 3
if kill -0 "$pid" 2> /dev/null; then
  echo "ok a chosen dummy driver: the game runs"
  kill "$pid"
else
  echo "FAILED a chosen dummy driver: the game ended at once:"
  cat "$work/err"
  failures=$((failures + 1))
fi
wait "$pid" 2> /dev/null

[ "$failures" -eq 0 ]
