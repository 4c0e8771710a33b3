mes_add_test(tests_login UI LABELS "unit;screen;postgres" SOURCES
  SignInTest.cpp
  FrmLogInTest.cpp
)
