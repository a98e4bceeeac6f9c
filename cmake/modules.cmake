# The program's own modules: shared libraries holding the code that needs Qt Network,
# Qt Serial Port, Qt Print Support or libxlsxwriter, so that the program loads those only
# when it first uses them (see link/program_module.h). They are built beside the program
# and installed in TOLMAR_INSTALL_MODULES. Test programs link the modules in, so they run
# the same code without loading anything: window tests every module
# (tolmar_modules_linked), the others those that need no window library
# (tolmar_core_modules_linked).
include(GNUInstallDirs)
set(TOLMAR_MODULE_DIR ${CMAKE_BINARY_DIR}/app)
set(TOLMAR_INSTALL_MODULES ${CMAKE_INSTALL_LIBDIR}/tolmar)
add_custom_target(tolmar_modules)
add_library(tolmar_modules_linked INTERFACE)
add_library(tolmar_core_modules_linked INTERFACE)
# The test programs call no module function by name, so a linker that drops libraries nothing
# refers to (g++'s default on Debian) would leave the modules out. The option comes before
# every library on the link line; wrapping each module in a push/pop pair does not survive
# CMake's removal of repeated link items.
target_link_options(tolmar_modules_linked INTERFACE "LINKER:--no-as-needed")
target_link_options(tolmar_core_modules_linked INTERFACE "LINKER:--no-as-needed")

# tolmar_add_module(name [GUI] SOURCES ... LIBS ...): GUI for a module that needs Qt's
# window libraries.
function(tolmar_add_module name)
  cmake_parse_arguments(M "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${M_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${M_LIBS})
  # Only the entry point is seen from outside; the static libraries' code stays inside.
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${TOLMAR_MODULE_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL)
  add_dependencies(tolmar_modules ${name})
  target_link_libraries(tolmar_modules_linked INTERFACE ${name})
  if(NOT M_GUI)
    target_link_libraries(tolmar_core_modules_linked INTERFACE ${name})
  endif()
  install(TARGETS ${name} LIBRARY DESTINATION ${TOLMAR_INSTALL_MODULES})
endfunction()
