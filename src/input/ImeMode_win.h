#pragma once

// Switches the input method of the native window `window` (an HWND) to alphanumeric input:
// conversion mode 0 (IME_CMODE_ALPHANUMERIC) and sentence mode 0 (IME_SMODE_NONE). A window
// without an input context (no IME on it, or none created yet) is left as it is.
void setWindowImeAlphanumeric(void* window);
