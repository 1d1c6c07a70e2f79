#!/bin/sh
# Installs, on Debian 12, the packages Kelvaro needs. Only missing packages
# are installed; running it again does nothing.
#
#   install-deps.sh [game|package|all|web]
#   install-deps.sh --list [game|package|all|web]    print the set's package names only
#
#   game     what configuring and building the game needs (scripts/play.sh)
#   package  that, plus what making the Debian package needs (scripts/package.sh)
#   all      everything: also what the tests, the fuzzers and the package's
#            checks need (scripts/test.sh, .ci/run; the default)
#   web      all, plus what the web version needs: Emscripten to build it,
#            and Chromium driven by Selenium to test it (scripts/web.sh;
#            --web says the same)
#
# As root it runs apt-get itself; as another user it uses sudo when sudo
# works for that user. Otherwise it installs nothing, prints the one
# apt-get command to run as root, and exits with status 3, so scripts and
# people can tell "cannot install from here" from a failed installation.
set -eu

CANNOT_INSTALL=3

# Configuring the project finds every library, the test ones included, so
# the game's set holds them too; they are small.
GAME_PACKAGES="
  cmake make g++ pkg-config
  libsdl2-dev libcairo2-dev fonts-dejavu-core nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
"
PACKAGE_PACKAGES="dpkg-dev file"
TEST_PACKAGES="
  clang libclang-rt-14-dev
  xvfb xauth xdotool x11-apps x11-utils
  lintian appstream debootstrap
"
WEB_PACKAGES="emscripten chromium chromium-driver python3-selenium"

list_only=false
if [ "${1:-}" = "--list" ]; then
  list_only=true
  shift
fi

case "${1:-all}" in
  game) PACKAGES=$GAME_PACKAGES ;;
  package) PACKAGES="$GAME_PACKAGES $PACKAGE_PACKAGES" ;;
  all) PACKAGES="$GAME_PACKAGES $PACKAGE_PACKAGES $TEST_PACKAGES" ;;
  web | --web) PACKAGES="$GAME_PACKAGES $PACKAGE_PACKAGES $TEST_PACKAGES $WEB_PACKAGES" ;;
  *)
    echo "usage: $0 [--list] [game|package|all|web]" >&2
    exit 2
    ;;
esac

if $list_only; then
  echo $PACKAGES
  exit 0
fi

missing=""
for pkg in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $pkg"
  fi
done
[ -n "$missing" ] || exit 0

install_line="apt-get update && apt-get install -y --no-install-recommends$missing"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  # sudo -v asks for the password if it needs one and fails for a user who
  # may not use sudo at all.
  if command -v sudo > /dev/null 2>&1 && sudo -v; then
    SUDO="sudo"
  else
    cat >&2 << EOF
Kelvaro needs Debian packages that are not installed:$missing
This user cannot install them (not root, and sudo is missing or not allowed).
Run this as root (for example after "su -"), then run this command again:

  $install_line

EOF
    exit $CANNOT_INSTALL
  fi
fi

echo "Installing:$missing"
$SUDO apt-get update
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
