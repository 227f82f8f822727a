# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs vantile.oxt into the installed library folder from the component and what lies
# there: the plug-in library with its mui/ folder, the host's libraries and Qt plug-ins.
# Run at install time, after everything else is installed.
file(REMOVE_RECURSE "${VANTILE_OXT_STAGE}")
file(MAKE_DIRECTORY "${VANTILE_OXT_STAGE}")
file(GLOB libraries "${VANTILE_OXT_LIBDIR}/*.so" "${VANTILE_OXT_LIBDIR}/*.so.*")
file(COPY ${libraries} "${VANTILE_OXT_COMPONENT}" "${VANTILE_OXT_COMPANION}" "${VANTILE_OXT_LIBDIR}/mui" "${VANTILE_OXT_LIBDIR}/plugins" DESTINATION "${VANTILE_OXT_STAGE}")
file(COPY "${VANTILE_OXT_SOURCE_DIR}/META-INF" "${VANTILE_OXT_SOURCE_DIR}/icons"
  "${VANTILE_OXT_SOURCE_DIR}/Addons.xcu" "${VANTILE_OXT_SOURCE_DIR}/Accelerators.xcu"
  "${VANTILE_OXT_SOURCE_DIR}/ProtocolHandler.xcu"
  "${VANTILE_OXT_SOURCE_DIR}/vantile.components" "${VANTILE_OXT_SOURCE_DIR}/description-en.txt"
  "${VANTILE_OXT_DESCRIPTION}" DESTINATION "${VANTILE_OXT_STAGE}")
file(GLOB_RECURSE entries RELATIVE "${VANTILE_OXT_STAGE}" "${VANTILE_OXT_STAGE}/*")
list(SORT entries)
set(oxt "${VANTILE_OXT_LIBDIR}/vantile.oxt")
file(REMOVE "${oxt}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${oxt}" --format=zip ${entries}
  WORKING_DIRECTORY "${VANTILE_OXT_STAGE}" RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "cannot pack ${oxt}")
endif()
# The same files unpacked, as LibreOffice finds a bundled extension, for every user of the
# installation: what the private folder holds already is linked to it there.
file(REMOVE_RECURSE "${VANTILE_OXT_BUNDLED}")
file(MAKE_DIRECTORY "${VANTILE_OXT_BUNDLED}")
file(GLOB top RELATIVE "${VANTILE_OXT_STAGE}" "${VANTILE_OXT_STAGE}/*")
foreach(entry IN LISTS top)
  if(EXISTS "${VANTILE_OXT_LIBDIR}/${entry}")
    file(RELATIVE_PATH target "${VANTILE_OXT_BUNDLED}" "${VANTILE_OXT_LIBDIR}/${entry}")
    file(CREATE_LINK "${target}" "${VANTILE_OXT_BUNDLED}/${entry}" SYMBOLIC)
  else()
    file(COPY "${VANTILE_OXT_STAGE}/${entry}" DESTINATION "${VANTILE_OXT_BUNDLED}" USE_SOURCE_PERMISSIONS)
  endif()
endforeach()
file(REMOVE_RECURSE "${VANTILE_OXT_STAGE}")
message(STATUS "Packed: ${oxt}, unpacked as a bundled extension in ${VANTILE_OXT_BUNDLED}")
