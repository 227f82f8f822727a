# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DBUILD_DIR=... -DWORK_DIR=... -P packagedepends.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND cpack --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages "${WORK_DIR}/vantile_*.deb")
if(NOT status EQUAL 0 OR NOT packages)
  message(FATAL_ERROR "cpack wrote no package:\n${output}")
endif()
execute_process(COMMAND dpkg-deb --field ${packages} Depends OUTPUT_VARIABLE depends RESULT_VARIABLE status)
# What the programs link, found by dpkg-shlibdeps, and what they start or read.
foreach(package libqt5widgets5 libpoppler-qt5-1 libzip4 libthrift libdeflate0 libjpeg62-turbo libqt5svg5
                libreoffice-impress-nogui fonts-noto-cjk fonts-symbola)
  if(NOT depends MATCHES "(^|, )${package}")
    message(FATAL_ERROR "the package does not depend on ${package}: ${depends}")
  endif()
endforeach()
if(depends MATCHES "libk|vantile")
  message(FATAL_ERROR "the package depends on its own libraries: ${depends}")
endif()
# The description as dpkg-deb -I shows it: its lines as written, none led by a list separator.
execute_process(COMMAND dpkg-deb --field ${packages} Description OUTPUT_VARIABLE description)
if(NOT description MATCHES "\n vantile-export and the host" OR description MATCHES "\n ;")
  message(FATAL_ERROR "the package's description is not as written:\n${description}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
