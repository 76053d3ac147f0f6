# The Debian package, made by scripts/package.sh: `cpack -G DEB` in a configured build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four parts
set(CPACK_PACKAGE_VENDOR "The Zelvora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "DXCC and WAS award analysis of amateur radio logs")
set(CPACK_PACKAGE_DESCRIPTION
    "Zelvora reads an ADIF log exported from a logger or a confirmation service\n\
(Logbook of the World, QRZ, ClubLog) and shows which DXCC entities and US\n\
states are confirmed, worked but unconfirmed, and still needed, for any band\n\
and mode class, with the stations to ask for a missing confirmation.\n\
\n\
The package holds the desktop program, zelvora, and the command-line report,\n\
zelvora-report.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # zelvora_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZELVORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZELVORA_HOMEPAGE}")
# dpkg-shlibdeps adds the libraries the programs link: Qt 6, and libqt6keychain1 for the keyring
# that keeps the Logbook of the World password.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Its cty.csv places the contacts that name no country.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS hamradio-files)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
