#pragma once

#include <QString>

// The program folder: conf.ini, the error logs and the program's files live here. MES_HOME names
// it explicitly (run.sh, tests); otherwise it is the folder of the executable.
QString programFolder();
