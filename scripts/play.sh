#!/bin/sh
# Sets up, builds and starts the game. Safe to run again.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
exec build/bin/kelvaro
