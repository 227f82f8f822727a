# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack` in the build folder writes vantile_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantile)
set(CPACK_PACKAGE_VENDOR "The vantile developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turns presentations into decks whose every slide is one picture")
# One argument: several would make a list, whose separators dpkg-deb shows at the lines' starts.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "The presentation plug-in vantile with the reference host it runs in: the batch exporter\n"
  "vantile-export and the host application vantile-host; and the LibreOffice Impress\n"
  "extension with the same plug-in, ready in every user's Impress.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The vantile developers")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries the programs link come from dpkg-shlibdeps; our own ones lie in the
# package's private folder. What is started or read rather than linked is named here:
# Qt draws the icons with its SVG plug-in; LibreOffice converts the decks, and draws
# their text with these fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every platform library is ours: their build folders, found rather than listed, so that
# a new one is not forgotten.
file(GLOB vantile_platform_folders LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/platform/*)
set(vantile_private_library_dirs)
foreach(folder IN LISTS vantile_platform_folders)
  if(IS_DIRECTORY ${folder})
    get_filename_component(name ${folder} NAME)
    list(APPEND vantile_private_library_dirs ${CMAKE_BINARY_DIR}/platform/${name})
  endif()
endforeach()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${vantile_private_library_dirs}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt5svg5, libreoffice-impress-nogui | libreoffice-impress, fonts-dejavu-core, fonts-liberation2, fonts-crosextra-carlito, fonts-crosextra-caladea, fonts-noto-cjk, fonts-symbola")
# Qt's own words (the sign-in box's OK and Cancel, the folder chooser) in the user's
# language; without them they are English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qttranslations5-l10n)
# The extension lies unpacked in LibreOffice's share/extensions, where every user's
# Impress finds it, whatever its interface; lib/vantile/vantile.oxt is for unopkg.
include(CPack)
