# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
# C++ records generated from a Thrift interface definition at build time.
include_guard(GLOBAL)

find_program(THRIFT_EXECUTABLE thrift REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VANTILE_THRIFT REQUIRED IMPORTED_TARGET GLOBAL thrift)

# vantile_thrift_records(TARGET DEFINITION): compiles the records of DEFINITION into
# TARGET and gives TARGET's users the generated header <name>_types.h.
function(vantile_thrift_records target definition)
  get_filename_component(definition "${definition}" ABSOLUTE)
  get_filename_component(name "${definition}" NAME_WE)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/thrift")
  add_custom_command(
    OUTPUT "${out}/${name}_types.h" "${out}/${name}_types.cpp"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${out}"
    COMMAND ${THRIFT_EXECUTABLE} --gen cpp -out "${out}" "${definition}"
    DEPENDS "${definition}"
    COMMENT "Generating C++ records from ${name}.thrift"
    VERBATIM)
  set(generated "${out}/${name}_types.h" "${out}/${name}_types.cpp")
  set_source_files_properties(${generated} PROPERTIES SKIP_AUTOGEN ON)
  target_sources(${target} PRIVATE ${generated})
  target_include_directories(${target} PUBLIC "${out}")
  target_link_libraries(${target} PUBLIC PkgConfig::VANTILE_THRIFT)
endfunction()
