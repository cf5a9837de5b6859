# tarnwick_add_man_page(page.1): compresses a man page at build time and installs it into
# man1, as man and the Debian policy expect; gzip -n keeps the time stamp out, so the same
# text always gives the same bytes.
include(GNUInstallDirs)
find_program(GZIP_EXECUTABLE gzip REQUIRED)

function(tarnwick_add_man_page page)
  get_filename_component(name ${page} NAME)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${page})
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${GZIP_EXECUTABLE} -9n -c ${source} > ${compressed}
    DEPENDS ${source}
    VERBATIM)
  string(REPLACE "." "_" target_name "man_${name}")
  add_custom_target(${target_name} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
