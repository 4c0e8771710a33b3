# Work order list, job start and the continue-input dialog.
mes_add_test(tests_worklist UI LABELS "unit;screen;postgres" SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/WorkListStatementsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/WorkListFormsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/JobStartTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/WorkOrderListScreenTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/frm_MSG_003Test.cpp
)
