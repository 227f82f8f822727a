# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=... -DFOLDERS=a;b -P quoteincludes.cmake
# A quoted include names a header of the including file's own folder; a header from
# anywhere else, a platform interface above all, comes in angle brackets.
set(misplaced "")
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source ${sources})
    get_filename_component(directory "${source}" DIRECTORY)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
      if(NOT header MATCHES "\\.moc$" AND (header MATCHES "/" OR NOT EXISTS "${directory}/${header}"))
        file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
        string(APPEND misplaced "\n  ${where}: \"${header}\"")
      endif()
    endforeach()
  endforeach()
endforeach()
if(misplaced)
  message(FATAL_ERROR "quoted includes of headers from elsewhere:${misplaced}")
endif()
