#!/bin/sh
# Sets up, builds and starts the game. Safe to run again. Builds only the
# game, its pictures and its sounds; scripts/test.sh builds the rest.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh game
cmake --preset default
cmake --build --preset default --target kelvaro-game
exec build/bin/kelvaro "$@"
