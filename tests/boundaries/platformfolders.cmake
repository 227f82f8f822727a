# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DTARGETS_FILE=... -DSOURCE_DIR=... -DBINARY_DIR=... "-DFOLDERS=a;b" -P platformfolders.cmake
# The platform libraries stand below the hosts, the tools and the plug-in: none compiles a
# source of theirs, looks for headers in or above one of their folders (on its own include
# path or one a library it links brings), or links a library made there. TARGETS_FILE,
# written when the build is generated, lists each platform target's sources, include
# folders and the folders of the targets it links.
include("${TARGETS_FILE}")
set(misplaced)
foreach(target ${VANTILE_PLATFORM_TARGETS})
  foreach(kind sources includes links)
    foreach(path ${${target}_${kind}})
      foreach(folder ${FOLDERS})
        foreach(root "${SOURCE_DIR}" "${BINARY_DIR}")
          set(upper "${root}/${folder}")
          cmake_path(IS_PREFIX upper "${path}" NORMALIZE inside)
          # An include folder above one of them, such as the top of the tree, reaches it too.
          set(above OFF)
          if(kind STREQUAL "includes")
            set(included "${path}")
            cmake_path(IS_PREFIX included "${upper}" NORMALIZE above)
          endif()
          if(inside OR above)
            list(APPEND misplaced "${target} (${kind}): ${path}")
          endif()
        endforeach()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(misplaced)
  list(REMOVE_DUPLICATES misplaced)
  list(JOIN misplaced "\n  " lines)
  message(FATAL_ERROR "platform libraries reaching up to a host, a tool or the plug-in:\n  ${lines}")
endif()
list(LENGTH VANTILE_PLATFORM_TARGETS count)
message(STATUS "${count} platform targets checked")
