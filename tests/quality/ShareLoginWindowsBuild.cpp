// Built for Windows only (with MinGW), never run here: the share login compiles and links against
// the Win32 networking library.
#include "quality/ShareLogin_win.h"

int main()
{
    return connectShareWithLogin(L"\\\\QSERVER\\IPC$", L"qc", L"pw") == 0 ? 0 : 1;
}
