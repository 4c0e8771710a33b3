# Sign-in and plant selection.
target_sources(mes_core PRIVATE SignIn.cpp)
target_sources(mes_ui PRIVATE FrmLogIn.cpp frm_S_Login.cpp SignInBackdrop.cpp KeyboardField.cpp)
