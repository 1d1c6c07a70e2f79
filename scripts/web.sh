#!/bin/sh
# The web version: installs what is missing, builds it into build-web/.
#   ./scripts/web.sh test   also runs its tests: the rules and the computer
#                           under Node, the wasm engine against the desktop
#                           one, and the page in headless Chromium
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --web
cmake --preset web
cmake --build --preset web
if [ "${1:-}" = "test" ]; then
  ctest --preset web
fi
