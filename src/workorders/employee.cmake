# Employee picker: the worker of the running job.
target_sources(mes_core PRIVATE EmployeePicker.cpp)
target_sources(mes_ui PRIVATE frm_S_employee.cpp)
