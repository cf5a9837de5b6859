# XCB, for the few questions the program asks the X server itself (is a display there, is
# a mouse button held, what does the window manager support). Linux builds require it:
# Qt's own X11 platform is built on it. One target for every user: tarnwick_xcb.
find_path(TARNWICK_XCB_INCLUDE_DIR xcb/xcb.h)
find_library(TARNWICK_XCB_LIBRARY xcb)
if(NOT TARNWICK_XCB_INCLUDE_DIR OR NOT TARNWICK_XCB_LIBRARY)
  message(FATAL_ERROR "XCB not found: install libxcb1-dev (scripts/install-deps.sh)")
endif()
add_library(tarnwick_xcb INTERFACE)
target_include_directories(tarnwick_xcb SYSTEM INTERFACE ${TARNWICK_XCB_INCLUDE_DIR})
target_link_libraries(tarnwick_xcb INTERFACE ${TARNWICK_XCB_LIBRARY})
