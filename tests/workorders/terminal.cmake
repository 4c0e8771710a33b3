mes_add_test(tests_terminal UI LABELS "unit;screen" SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OperatorTerminalTest.cpp
)
