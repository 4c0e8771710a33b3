# Precompiled headers: the Qt, standard library and GoogleTest headers most files of a target read.
# Parsing them is most of the time of a file's compile, so they are parsed once per kind of target:
#   mes_core           the core's headers (no widgets: the core must not see them)
#   mes_ui             the core's and the widgets'
#   mes_pch_test_core  the core's and GoogleTest's, for the test programs without screens
#   mes_pch_test_ui    the widgets' and GoogleTest's, for the test programs with screens and the benchmarks
# Every other library and program reuses the headers of its kind (REUSE_FROM): the compiler takes them
# only where each definition they were made with is the same, so they are made by targets that define
# no more than what every user of theirs defines (the test holders link no QtTest: it defines a
# QT_TESTCASE_BUILDDIR of each test program's own). -Winvalid-pch (top level) says where they are not taken.
# -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON builds without them.

set(MES_PCH_CORE
  <algorithm> <cmath> <functional> <memory> <optional> <vector>
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject>
  <QRegularExpression> <QSqlDatabase> <QSqlError> <QSqlQuery> <QString> <QStringList> <QTimer> <QVariant>
  <QImage> <QPainter>)
set(MES_PCH_UI
  <QApplication> <QDialog> <QGridLayout> <QHBoxLayout> <QLabel> <QLineEdit> <QMouseEvent> <QPixmap>
  <QPushButton> <QScreen> <QTableWidget> <QVBoxLayout> <QWidget>)
set(MES_PCH_TEST
  <gtest/gtest.h> <QProcess> <QTemporaryDir>)

# Called once every target is made.
function(mes_precompile_headers)
  target_precompile_headers(mes_core PRIVATE ${MES_PCH_CORE})
  target_precompile_headers(mes_ui PRIVATE ${MES_PCH_CORE} ${MES_PCH_UI})
  if(TARGET mes_test_fixtures)
    add_library(mes_pch_test_core OBJECT ${CMAKE_SOURCE_DIR}/cmake/PrecompiledHeaders.cpp)
    target_link_libraries(mes_pch_test_core PRIVATE mes_core GTest::gtest)
    target_precompile_headers(mes_pch_test_core PRIVATE ${MES_PCH_CORE} ${MES_PCH_TEST})
    add_library(mes_pch_test_ui OBJECT ${CMAKE_SOURCE_DIR}/cmake/PrecompiledHeaders.cpp)
    target_link_libraries(mes_pch_test_ui PRIVATE mes_ui GTest::gtest)
    target_precompile_headers(mes_pch_test_ui PRIVATE ${MES_PCH_CORE} ${MES_PCH_UI} ${MES_PCH_TEST})
  endif()
  mes_reuse_precompiled_headers(${CMAKE_SOURCE_DIR})
endfunction()

# Each program and library of a folder (and its subfolders) without headers of its own reuses those
# of its kind.
function(mes_reuse_precompiled_headers dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$" OR own)
      continue()
    endif()
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(target STREQUAL "mes_test_fixtures" OR "mes_test_fixtures" IN_LIST libs OR "mes_test_main_core" IN_LIST libs
       OR "mes_test_main_ui" IN_LIST libs)
      if("mes_ui" IN_LIST libs OR "mes_test_main_ui" IN_LIST libs)
        target_precompile_headers(${target} REUSE_FROM mes_pch_test_ui)
      else()
        target_precompile_headers(${target} REUSE_FROM mes_pch_test_core)
      endif()
    elseif("mes_ui" IN_LIST libs)
      target_precompile_headers(${target} REUSE_FROM mes_ui)
    elseif("mes_core" IN_LIST libs)
      target_precompile_headers(${target} REUSE_FROM mes_core)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    mes_reuse_precompiled_headers(${subdir})
  endforeach()
endfunction()
