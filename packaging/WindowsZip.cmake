# The portable Windows ZIP (cpack -G ZIP in a cross-build): the two programs beside the Qt
# libraries, the plugins Qt loads at run time and the MinGW runtime, stripped. Unpacked
# anywhere, it runs on Windows 10 or 11 with nothing else installed.
set(TARNWICK_QT_DLLS)
foreach(lib Core Gui Widgets)
  list(APPEND TARNWICK_QT_DLLS $<TARGET_FILE:Qt6::${lib}>)
endforeach()
install(FILES ${TARNWICK_QT_DLLS} DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
if(TARGET Qt6::QWindowsVistaStylePlugin)
  install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
endif()

# The compiler's runtime libraries, which the Qt libraries need as well.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "the MinGW runtime library ${dll} was not found")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()

# Qt's release libraries keep their symbol tables; the ZIP does not need them.
install(CODE "
  file(GLOB_RECURSE dlls \"\${CMAKE_INSTALL_PREFIX}/*.dll\")
  foreach(dll \${dlls})
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\")
  endforeach()")

install(FILES packaging/copyright DESTINATION . RENAME COPYRIGHT.txt)

set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR Pellamere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME tarnwick-${PROJECT_VERSION}-win64)
set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
