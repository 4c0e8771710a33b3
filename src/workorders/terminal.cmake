# The operator terminal: the list and the day report reaching each other.
target_sources(mes_ui PRIVATE OperatorTerminal.cpp)
