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

# Qt's own translations of its standard texts (the message box's buttons, About Qt) for the
# languages the window speaks, in translations/ beside the program, where
# language/Language.cpp looks: Debian's, made from the same Qt release as the libraries.
set(TARNWICK_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH
    "Where the host keeps Qt's qtbase_<language>.qm files")
foreach(language IN LISTS TARNWICK_LANGUAGES)
  install(FILES ${TARNWICK_QT_TRANSLATIONS}/qtbase_${language}.qm DESTINATION translations)
endforeach()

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

# The notices for what the ZIP redistributes: COPYRIGHT.txt (Tarnwick's own terms, then each
# bundled library with its licence) and LICENSES/ with the full texts, Qt's third-party code
# and where Qt's source is. build-qt.sh collected Qt's part beside the Qt it built; the rest
# comes from the toolchain's Debian packages. Fails for a DLL in the ZIP that no notice covers.
get_filename_component(TARNWICK_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
set(TARNWICK_QT_NOTICES ${TARNWICK_QT_PREFIX}/tarnwick-notices)
if(NOT EXISTS ${TARNWICK_QT_NOTICES}/qt-notices.json)
  message(FATAL_ERROR "${TARNWICK_QT_PREFIX} has no licence notices for its Qt libraries; "
                      "scripts/windows/build-qt.sh collects them")
endif()
find_program(TARNWICK_PYTHON3 python3 REQUIRED)
install(CODE "
  execute_process(
    COMMAND \"${TARNWICK_PYTHON3}\" \"${PROJECT_SOURCE_DIR}/scripts/windows/notices.py\" zip
            --qt-notices \"${TARNWICK_QT_NOTICES}\" --cxx \"${CMAKE_CXX_COMPILER}\"
            --copyright \"${PROJECT_SOURCE_DIR}/packaging/copyright\"
            --version ${PROJECT_VERSION} --dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\"
    COMMAND_ERROR_IS_FATAL ANY)")

set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR Pellamere)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME tarnwick-${PROJECT_VERSION}-win64)
set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
