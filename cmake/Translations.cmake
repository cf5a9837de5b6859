# The window's translations: the sources translations/tarnwick_<language>.ts, kept in the
# repository and refreshed by `make translations` (lupdate), become .qm files at build
# time (lrelease) and are embedded as resources under ":/translations/", so that no build
# needs files beside the program. The host's lrelease serves a cross-build too: the
# Windows Qt is built without its translation tools.
set(TARNWICK_LANGUAGES de fr)

find_program(TARNWICK_LRELEASE NAMES lrelease-qt6 lrelease
  HINTS ${QT_HOST_PATH}/bin ${QT_HOST_PATH}/libexec /usr/lib/qt6/bin
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)

function(tarnwick_add_translations target)
  set(qm_files)
  foreach(language IN LISTS TARNWICK_LANGUAGES)
    set(ts ${PROJECT_SOURCE_DIR}/translations/tarnwick_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/tarnwick_${language}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/translations
      COMMAND ${TARNWICK_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Translating into ${language}"
      VERBATIM)
    list(APPEND qm_files ${qm})
  endforeach()
  set_source_files_properties(${qm_files} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} tarnwick_translations
    PREFIX /translations
    BASE ${CMAKE_CURRENT_BINARY_DIR}/translations
    FILES ${qm_files})
endfunction()
