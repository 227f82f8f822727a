# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles translations/<name>_<language>.ts of the calling folder into the resources of
# <target> as :/<name>/mui/<language>/<name>.qm; a static library registers them with
# Q_INIT_RESOURCE(<resource>). After changing a text, refresh the sources as the README's
# "Translations" says.
find_package(Qt5 5.15 REQUIRED COMPONENTS LinguistTools)
function(vantile_compiled_translations target name resource)
  set(qrc_entries "")
  foreach(language zh_CN en_US)
    unset(qm_file)
    qt5_add_translation(qm_file translations/${name}_${language}.ts)
    string(APPEND qrc_entries "    <file alias=\"${language}/${name}.qm\">${qm_file}</file>\n")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${resource}.qrc)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
    "<RCC>\n  <qresource prefix=\"/${name}/mui\">\n${qrc_entries}  </qresource>\n</RCC>\n")
  qt5_add_resources(compiled ${qrc})
  target_sources(${target} PRIVATE ${compiled})
endfunction()
