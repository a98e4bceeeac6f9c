# Precompiled headers for every target of the tree, given out after all targets exist
# (tolmar_precompile_tree at the end of the top CMakeLists.txt): nothing to add per target.
#
# One header is precompiled per kind of target and reused by all targets of that kind
# (REUSE_FROM). A target that reaches Qt6::Widgets through its links gets the window
# headers, any other only QtCore's, so a QtCore-only layer still cannot include a window
# header by accident; programs that link GoogleTest (the tests) get it too. Each kind's
# header is built by a small target of its own (tolmar_pch_<kind>) with the same flags as
# the targets that reuse it: GCC refuses a header built with other code-model, optimisation
# or macro settings. CMake adds -Winvalid-pch: it reports a target whose flags stop
# it from using the shared header; -DTOLMAR_PCH=OFF builds without any (e.g. to check includes).

option(TOLMAR_PCH "Precompile the Qt, GoogleTest and standard headers" ON)

set(tolmar_pch_core_headers
  <algorithm> <array> <cmath> <cstdint> <functional> <limits> <map> <memory> <optional>
  <string> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QLocale> <QMap> <QObject> <QPointer> <QString> <QStringList> <QTimer> <QVariant>)
set(tolmar_pch_gui_headers
  ${tolmar_pch_core_headers}
  <QAction> <QApplication> <QComboBox> <QDialog> <QGuiApplication> <QImage> <QLabel>
  <QLineEdit> <QMainWindow> <QMenu> <QMenuBar> <QMouseEvent> <QPainter> <QPixmap>
  <QPushButton> <QScreen> <QWidget>)
# Nothing of QtTest: it brings QT_TESTCASE_BUILDDIR, which differs per target and would make
# GCC refuse the shared header.
set(tolmar_pch_test_headers <gtest/gtest.h> <QTemporaryDir>)

if(TOLMAR_PCH)
  # ccache caches compilations that use a precompiled header only when told to.
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
endif()

# The header-owning targets; built only when a target reuses their header. Static
# libraries suffice for programs too: Qt makes every target that links it compile -fPIC.
function(tolmar_make_pch_owners)
  set(anchor ${CMAKE_BINARY_DIR}/tolmar_pch_anchor.cpp)
  file(WRITE ${anchor} "int tolmar_pch_anchor() { return 0; }\n")
  foreach(kind core gui test_core test_gui)
    add_library(tolmar_pch_${kind} STATIC EXCLUDE_FROM_ALL ${anchor})
    set_target_properties(tolmar_pch_${kind} PROPERTIES AUTOMOC OFF)
  endforeach()
  target_link_libraries(tolmar_pch_core PRIVATE Qt6::Core)
  target_precompile_headers(tolmar_pch_core PRIVATE ${tolmar_pch_core_headers})
  target_link_libraries(tolmar_pch_gui PRIVATE Qt6::Widgets)
  target_precompile_headers(tolmar_pch_gui PRIVATE ${tolmar_pch_gui_headers})
  target_link_libraries(tolmar_pch_test_core PRIVATE Qt6::Core GTest::gtest)
  target_precompile_headers(tolmar_pch_test_core PRIVATE
    ${tolmar_pch_core_headers} ${tolmar_pch_test_headers})
  target_link_libraries(tolmar_pch_test_gui PRIVATE Qt6::Widgets GTest::gtest)
  target_precompile_headers(tolmar_pch_test_gui PRIVATE
    ${tolmar_pch_gui_headers} ${tolmar_pch_test_headers})
endfunction()

# Sets <out> to TRUE when <item> (a target or a link item) reaches <wanted> through its links.
function(tolmar_links_to item wanted out)
  set(${out} FALSE PARENT_SCOPE)
  if(item STREQUAL wanted)
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  if(NOT TARGET ${item})
    return()
  endif()
  get_target_property(aliased ${item} ALIASED_TARGET)
  if(aliased)
    set(item ${aliased})
  endif()
  get_property(seen GLOBAL PROPERTY tolmar_links_${item}_${wanted} SET)
  if(seen)
    get_property(answer GLOBAL PROPERTY tolmar_links_${item}_${wanted})
    set(${out} ${answer} PARENT_SCOPE)
    return()
  endif()
  get_target_property(type ${item} TYPE)
  set(links)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${item} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  set(answer FALSE)
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(link MATCHES "^\\$<")
      continue()
    endif()
    tolmar_links_to(${link} ${wanted} hit)
    if(hit)
      set(answer TRUE)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY tolmar_links_${item}_${wanted} ${answer})
  set(${out} ${answer} PARENT_SCOPE)
endfunction()

function(tolmar_precompile_target target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
    return()
  endif()
  # A header precompiled with default visibility does not fit a target that hides its
  # symbols (clang refuses it).
  get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
  if(visibility)
    return()
  endif()
  set(kind "")
  if(type STREQUAL "EXECUTABLE")
    tolmar_links_to(${target} GTest::gtest is_test)
    if(is_test)
      set(kind test_)
    endif()
  endif()
  tolmar_links_to(${target} Qt6::Widgets gui)
  if(gui)
    set(owner tolmar_pch_${kind}gui)
  else()
    tolmar_links_to(${target} Qt6::Core core)
    if(NOT core)
      return()
    endif()
    set(owner tolmar_pch_${kind}core)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# Gives every target defined under <dir> the shared header of its kind.
function(tolmar_precompile_tree dir)
  if(NOT TOLMAR_PCH)
    return()
  endif()
  if(NOT TARGET tolmar_pch_core)
    tolmar_make_pch_owners()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    if(target MATCHES "^tolmar_pch_")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT own AND NOT reused)
      tolmar_precompile_target(${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    tolmar_precompile_tree(${sub})
  endforeach()
endfunction()
