# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# LibreOffice's UNO SDK (libreoffice-dev): its API headers, generated with cppumaker from
# the installation's own type libraries, and the UNO runtime libraries. Sets
# VANTILE_HAVE_UNO; where it is ON, kunotypes gives the types alone, for code that uses
# only their constants and runs without LibreOffice, and kunoapi the runtime besides.
set(VANTILE_LIBREOFFICE_DIR /usr/lib/libreoffice CACHE PATH "LibreOffice installation with its SDK")
find_program(VANTILE_CPPUMAKER cppumaker PATHS ${VANTILE_LIBREOFFICE_DIR}/sdk/bin NO_DEFAULT_PATH)
find_path(VANTILE_UNO_INCLUDE_DIR cppuhelper/implbase1.hxx PATHS /usr/include/libreoffice ${VANTILE_LIBREOFFICE_DIR}/sdk/include)
find_library(VANTILE_UNO_CPPU uno_cppu PATHS ${VANTILE_LIBREOFFICE_DIR}/sdk/lib ${VANTILE_LIBREOFFICE_DIR}/program)
find_library(VANTILE_UNO_SAL uno_sal PATHS ${VANTILE_LIBREOFFICE_DIR}/sdk/lib ${VANTILE_LIBREOFFICE_DIR}/program)
find_library(VANTILE_UNO_CPPUHELPER uno_cppuhelpergcc3 PATHS ${VANTILE_LIBREOFFICE_DIR}/sdk/lib ${VANTILE_LIBREOFFICE_DIR}/program)
set(vantile_uno_types ${VANTILE_LIBREOFFICE_DIR}/program/types.rdb ${VANTILE_LIBREOFFICE_DIR}/program/types/offapi.rdb)
if(NOT VANTILE_CPPUMAKER OR NOT VANTILE_UNO_INCLUDE_DIR OR NOT VANTILE_UNO_CPPU OR NOT VANTILE_UNO_SAL
   OR NOT VANTILE_UNO_CPPUHELPER OR NOT EXISTS ${VANTILE_LIBREOFFICE_DIR}/program/types/offapi.rdb)
  set(VANTILE_HAVE_UNO OFF)
  return()
endif()
set(VANTILE_HAVE_UNO ON)

set(uno_headers ${CMAKE_BINARY_DIR}/unoapi)
add_custom_command(OUTPUT ${uno_headers}/com/sun/star/frame/XDispatch.hpp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${uno_headers}
  COMMAND ${VANTILE_CPPUMAKER} -Gc -O${uno_headers} ${vantile_uno_types}
  DEPENDS ${vantile_uno_types}
  COMMENT "Generating the UNO API headers"
  VERBATIM)
add_custom_target(kunoapi_headers DEPENDS ${uno_headers}/com/sun/star/frame/XDispatch.hpp)
add_library(kunotypes INTERFACE)
add_dependencies(kunotypes kunoapi_headers)
target_include_directories(kunotypes SYSTEM INTERFACE ${VANTILE_UNO_INCLUDE_DIR} ${uno_headers})
target_compile_definitions(kunotypes INTERFACE LINUX UNX CPPU_ENV=gcc3)
add_library(kunoapi INTERFACE)
target_link_libraries(kunoapi INTERFACE kunotypes ${VANTILE_UNO_CPPUHELPER} ${VANTILE_UNO_CPPU} ${VANTILE_UNO_SAL})
# What those need in turn lies in LibreOffice's own folder, where only LibreOffice looks.
target_link_options(kunoapi INTERFACE "LINKER:-rpath-link,${VANTILE_LIBREOFFICE_DIR}/program")
