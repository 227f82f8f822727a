# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DBUILD_DIR=... -DWORK_DIR=... -DINSTALL_BINDIR=... -DINSTALL_LIBDIR=... -P installtree.cmake
function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  fail("cmake --install failed:\n${output}")
endif()

# Moved after installing: nothing may point back at the prefix or the build tree.
file(RENAME "${WORK_DIR}/prefix" "${WORK_DIR}/moved")
set(root "${WORK_DIR}/moved")
foreach(file ${INSTALL_BINDIR}/vantile-export ${INSTALL_BINDIR}/vantile-host
             ${INSTALL_LIBDIR}/libvantile.so ${INSTALL_LIBDIR}/mui/zh_CN/vantile.qm
             ${INSTALL_LIBDIR}/mui/zh_CN/vantile.rcc ${INSTALL_LIBDIR}/plugins/imageformats/libkpngwriter.so)
  if(NOT EXISTS "${root}/${file}")
    fail("the installed tree lacks ${file}")
  endif()
endforeach()

file(GLOB_RECURSE binaries "${root}/${INSTALL_LIBDIR}/*.so")
list(APPEND binaries "${root}/${INSTALL_BINDIR}/vantile-export" "${root}/${INSTALL_LIBDIR}/vantile-host")
foreach(binary ${binaries})
  execute_process(COMMAND ldd "${binary}" OUTPUT_VARIABLE libraries ERROR_VARIABLE libraries)
  string(REGEX MATCHALL "lib(k|vexlite|avelipc|oleauto)[a-z]*\\.so => [^ ]+" own "${libraries}")
  foreach(library ${own})
    string(FIND "${library}" "=> ${root}/" at)
    if(at EQUAL -1)
      fail("${binary} finds ${library} outside the installed tree")
    endif()
  endforeach()
  if(libraries MATCHES "not found")
    fail("${binary} does not find all its libraries:\n${libraries}")
  endif()
endforeach()

set(output_dir "${WORK_DIR}/exports")
file(MAKE_DIRECTORY "${output_dir}")
# Run from elsewhere, with nothing in the environment pointing at libraries.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen
    "${root}/${INSTALL_BINDIR}/vantile-export" --dir "${output_dir}"
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE errors)
file(GLOB exports "${output_dir}/vantile-sample_*.pptx")
list(LENGTH exports count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1 OR NOT report MATCHES "\t4 slides\t")
  fail("the installed exporter failed (status ${status}, ${count} exports):\n${report}\n${errors}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
