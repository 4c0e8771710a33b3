mes_add_test(tests_newworkorder UI LABELS "unit;screen;postgres" SOURCES
  NewWorkOrderTest.cpp
  frm_S_JakupTest.cpp
)
