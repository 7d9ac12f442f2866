# Precompiled headers, set up here for the whole tree by target name, after every folder has made
# its targets. A precompiled header is made once per group of targets compiled with the same flags
# (the first target named owns it, the others reuse it):
#   portable   the platform and the program's libraries and executables, which are compiled
#              without Qt's include path: the standard library and the platform's basic types only
#              (the lowest layer, which every layer may include), never Qt;
#   backend    the Qt backend: the Qt headers it uses;
#   tests      the test programs and their support library: GoogleTest and Qt;
#   benchmarks the benchmark programs that run a Qt application: Google Benchmark and Qt.
# A target that does not exist in this configuration, or is not compiled, is passed over, so
# that a folder may rename or split its targets without breaking the build.
option(KESTRUNE_PCH "Compile with precompiled headers" ON)

set(KESTRUNE_PCH_STANDARD
    <algorithm> <array> <atomic> <chrono> <cstddef> <cstdint> <cstdlib> <cstring> <functional> <limits>
    <map> <memory> <mutex> <optional> <string> <string_view> <utility> <vector>)
set(KESTRUNE_PCH_QT
    <QApplication> <QCoreApplication> <QEvent> <QGuiApplication> <QImage> <QMainWindow> <QMouseEvent>
    <QObject> <QPainter> <QPointer> <QString> <QTimer> <QWidget>)

# Whether `target` exists here and compiles sources of its own.
function(kestrune_compiled target out)
  set(compiled FALSE)
  if(TARGET ${target})
    get_target_property(type ${target} TYPE)
    get_target_property(imported ${target} IMPORTED)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" AND NOT imported)
      set(compiled TRUE)
    endif()
  endif()
  set(${out} ${compiled} PARENT_SCOPE)
endfunction()

# GCC before 13 does not keep a header's `#pragma GCC diagnostic` in a precompiled header. The
# standard library turns three of its warnings off over its character traits that way, because
# they give false alarms on inlined string copies at -O2; with the pragma lost they would fail a
# -Werror build. A target with a precompiled header turns them off itself; the sanitizer builds
# still check every access at run time.
set(KESTRUNE_PCH_OPTIONS "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  set(KESTRUNE_PCH_OPTIONS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

# kestrune_pch_group(TARGETS t... HEADERS h...): the first compiled target of TARGETS makes the
# precompiled header of HEADERS, and the other compiled ones reuse it.
function(kestrune_pch_group)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "TARGETS;HEADERS")
  set(owner "")
  foreach(target IN LISTS arg_TARGETS)
    kestrune_compiled(${target} compiled)
    if(NOT compiled)
      continue()
    endif()
    target_compile_options(${target} PRIVATE ${KESTRUNE_PCH_OPTIONS})
    if(owner STREQUAL "")
      set(owner ${target})
      target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
    else()
      target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
  endforeach()
endfunction()

# The executables and libraries made in `dir` (not below it).
function(kestrune_targets_in dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

if(KESTRUNE_PCH)
  kestrune_pch_group(
    TARGETS platform platform_main kestrune_res kestrune_doc kestrune_draw kestrune_view kestrune_app
            kestrune kestrune_cli kestrune-cli gdi_scene_bench life_bench sort_bench
    HEADERS ${KESTRUNE_PCH_STANDARD} [["platform/win32/types.h"]] [["platform/win32/messages.h"]])
  kestrune_pch_group(TARGETS platform_qt HEADERS ${KESTRUNE_PCH_STANDARD} ${KESTRUNE_PCH_QT})
  if(TARGET test_support)  # not without GoogleTest
    kestrune_targets_in(${PROJECT_SOURCE_DIR}/tests test_targets)
    list(REMOVE_ITEM test_targets test_support)
    kestrune_pch_group(TARGETS test_support ${test_targets}
                       HEADERS ${KESTRUNE_PCH_STANDARD} <filesystem> <thread> ${KESTRUNE_PCH_QT} <gtest/gtest.h>)
  endif()
  if(TARGET qt_benchmark_main)
    kestrune_pch_group(TARGETS qt_benchmark_main draw_bench record_bench app_bench memory_bench
                       HEADERS ${KESTRUNE_PCH_STANDARD} ${KESTRUNE_PCH_QT} <benchmark/benchmark.h>)
  endif()
endif()
