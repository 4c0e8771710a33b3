# Employee picker.
mes_add_test(tests_employee UI LABELS "unit;screen;postgres" SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/EmployeePickerTest.cpp
)
