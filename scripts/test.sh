#!/bin/sh
# Sets up, builds and runs every test. Safe to run again.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
