#pragma once

#include <string>

// Connects the network resource `remoteName` ("\\server\share") through the Win32 API with the login
// given in the call (none: as the signed-in Windows user), after dropping any connection to it without
// asking. No command line, and so no process list, ever holds the password. Blocks until Windows has
// answered: call it off the screen's thread. Returns the Win32 error code, 0 on success.
unsigned long connectShareWithLogin(const std::wstring& remoteName, const std::wstring& user,
                                    const std::wstring& password);
