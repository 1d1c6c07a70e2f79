#!/bin/sh
# The web version: installs what is missing, builds it into build-web/ and
# serves the page (build-web/site/, static files) on http://127.0.0.1:8000/.
#   ./scripts/web.sh         build and serve (Ctrl+C stops the server)
#   ./scripts/web.sh build   build only
#   ./scripts/web.sh test    build, then run the web tests: the rules and the
#                            computer under Node, the wasm engine against the
#                            desktop one, and the page in headless Chromium
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --web
cmake --preset web
cmake --build --preset web
case "${1:-serve}" in
  build) ;;
  test) ctest --preset web ;;
  serve)
    echo "Kelvaro is served on http://127.0.0.1:8000/"
    exec /usr/bin/python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/site ;;
  *) echo "usage: $0 [serve|build|test]" >&2; exit 2 ;;
esac
