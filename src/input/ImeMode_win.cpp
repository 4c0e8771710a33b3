#include "input/ImeMode_win.h"

#include <windows.h>
// imm.h needs the types of windows.h first.
#include <imm.h>

void setWindowImeAlphanumeric(void* window)
{
    const HWND hwnd = static_cast<HWND>(window);
    if (!hwnd)
        return;
    const HIMC context = ImmGetContext(hwnd);
    if (!context)
        return;
    DWORD conversion = 0;
    DWORD sentence = 0;
    // Set only when it differs, so that the IME's mode indicator is not redrawn at every focus change.
    const bool alphanumeric = ImmGetConversionStatus(context, &conversion, &sentence) &&
                              conversion == IME_CMODE_ALPHANUMERIC && sentence == IME_SMODE_NONE;
    if (!alphanumeric)
        ImmSetConversionStatus(context, IME_CMODE_ALPHANUMERIC, IME_SMODE_NONE);
    ImmReleaseContext(hwnd, context);
}
