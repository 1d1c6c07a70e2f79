# The Debian package, made from the install rules by CPack:
#
#   cmake --build build && (cd build && cpack -G DEB)
#
# writes build/kelvaro_VERSION_amd64.deb. Its dependencies come from the
# shared libraries the installed programs really link (dpkg-shlibdeps, from
# dpkg-dev), so they follow whatever the build found.
set(KELVARO_PACKAGE_MAINTAINER "The Kelvaro developers <developers@kelvaro.org>"
    CACHE STRING "The Debian package's Maintainer field")

set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VENDOR "The Kelvaro developers")
set(CPACK_PACKAGE_CONTACT ${KELVARO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "board game of hidden pieces against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Thirty-two pieces, sixteen a side in seven kinds, are dealt face down on a
board of 4 rows by 8 columns. Turn pieces over, march your own, and capture
until the other side has nothing left: alone against the computer at three
levels, or two players sharing one mouse.
.
The package holds the game, its pictures and sounds, and kelvaro-cli, which
runs the same rules and computer opponent over JSON on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
