#!/bin/sh
# Installs, on Debian 12, every package the build, the game and the tests
# need. Only missing packages are installed; running it again does nothing.
# With --web also what the web version needs: Emscripten to build it, and
# Chromium driven by Selenium to test it.
set -eu

PACKAGES="
  cmake make g++ pkg-config
  clang libclang-rt-14-dev
  libsdl2-dev libcairo2-dev fonts-dejavu-core nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-apps
"
if [ "${1:-}" = "--web" ]; then
  PACKAGES="$PACKAGES emscripten chromium chromium-driver python3-selenium"
fi

missing=""
for pkg in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $pkg"
  fi
done

if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
