# New work order entry.
target_sources(mes_core PRIVATE NewWorkOrder.cpp)
target_sources(mes_ui PRIVATE frm_S_Jakup.cpp)
