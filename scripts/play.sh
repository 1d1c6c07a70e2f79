#!/bin/sh
# Sets up, builds and starts the game. Safe to run again.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
if [ -x build/bin/kelvaro ]; then
  exec build/bin/kelvaro
fi
echo "Built everything; the game program is not part of the build yet."
