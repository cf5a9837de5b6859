# tarnwick_add_windows_resources(target DESCRIPTION text [ICON]): gives a Windows program
# its version information and application manifest, and with ICON the multi-size icon
# packed from the PNG icons at build time.
set(TARNWICK_WINDOWS_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/../app/resources/windows)
set(TARNWICK_ICON_DIR ${CMAKE_CURRENT_LIST_DIR}/../app/resources/icons/hicolor)
set(TARNWICK_MAKE_ICO ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows/make_ico.py)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(tarnwick_windows_icon out)
  set(pngs)
  foreach(size 16 32 48 64 128 256)
    list(APPEND pngs ${TARNWICK_ICON_DIR}/${size}x${size}/apps/tarnwick.png)
  endforeach()
  set(ico ${PROJECT_BINARY_DIR}/tarnwick.ico)
  if(NOT TARGET tarnwick_ico)
    add_custom_command(
      OUTPUT ${ico}
      COMMAND Python3::Interpreter ${TARNWICK_MAKE_ICO} ${ico} ${pngs}
      DEPENDS ${pngs} ${TARNWICK_MAKE_ICO}
      VERBATIM)
    add_custom_target(tarnwick_ico DEPENDS ${ico})
  endif()
  set(${out} ${ico} PARENT_SCOPE)
endfunction()

function(tarnwick_add_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "ICON" "DESCRIPTION" "")
  set(TARNWICK_RC_FILE_NAME ${target}.exe)
  set(TARNWICK_RC_INTERNAL_NAME ${target})
  set(TARNWICK_RC_DESCRIPTION ${ARG_DESCRIPTION})
  set(TARNWICK_RC_MANIFEST ${TARNWICK_WINDOWS_RESOURCES}/tarnwick.manifest)
  set(TARNWICK_RC_ICON "")
  set(depends ${TARNWICK_RC_MANIFEST})
  if(ARG_ICON)
    tarnwick_windows_icon(ico)
    set(TARNWICK_RC_ICON "IDI_ICON1 ICON \"${ico}\"")
    list(APPEND depends ${ico})
    add_dependencies(${target} tarnwick_ico)
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${TARNWICK_WINDOWS_RESOURCES}/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${depends}")
endfunction()
