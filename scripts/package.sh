#!/bin/sh
# Makes the Debian package build-package/kelvaro_VERSION_amd64.deb: sets up,
# builds the programs and data with the "package" preset (installed under
# /usr, programs in /usr/games, hardened as Debian builds), and runs CPack.
# Prints the package's path last. Safe to run again.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh package
cmake --preset package > /dev/null
cmake --build --preset package
rm -f build-package/kelvaro_*.deb
cpack --preset package > /dev/null
ls build-package/kelvaro_*_*.deb
