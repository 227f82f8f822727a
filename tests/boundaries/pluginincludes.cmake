# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE_DIR=... -DFOLDERS=a;b -P pluginincludes.cmake
# A quoted include names a header of the including file's own folder; a header from
# anywhere else, a platform interface above all, comes in angle brackets, found through
# the include paths the folder links. No include, in either form, names a path that
# climbs out or starts at the root: that would reach a host header past the boundary.
set(misplaced "")
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source ${sources})
    get_filename_component(directory "${source}" DIRECTORY)
    file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">].*$" "\\1" header "${line}")
      if(header MATCHES "(^|[/\\\\])\\.\\.([/\\\\]|$)" OR header MATCHES "^[/\\\\]" OR header MATCHES "^[A-Za-z]:")
        string(APPEND misplaced "\n  ${where}: ${header} (leaves the plug-in's folders)")
      elseif(line MATCHES "\"" AND NOT header MATCHES "\\.moc$"
             AND (header MATCHES "/" OR NOT EXISTS "${directory}/${header}"))
        string(APPEND misplaced "\n  ${where}: \"${header}\"")
      endif()
    endforeach()
  endforeach()
endforeach()
if(misplaced)
  message(FATAL_ERROR "includes past the plug-in's boundary:${misplaced}")
endif()
