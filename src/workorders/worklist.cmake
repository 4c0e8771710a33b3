# Work order list, job start and the continue-input dialog.
target_sources(mes_core PRIVATE WorkOrderListQueries.cpp JobStart.cpp)
target_sources(mes_ui PRIVATE JobHandOver.cpp frm_S_jakupjisi_list.cpp frm_MSG_003.cpp)
