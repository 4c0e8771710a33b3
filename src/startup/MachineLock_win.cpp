#include "startup/MachineLock.h"

#include <windows.h>

namespace machinelock {

namespace {

std::wstring wide(const std::string& utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), length);
    return text;
}

} // namespace

std::string location(const std::string& name)
{
    return "Global\\" + name;
}

// A named mutex: the system destroys it when the last handle closes, which the end of the
// holding process does, so a crashed copy leaves nothing behind.
Outcome take(const std::string& location, std::intptr_t& handle)
{
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, wide(location).c_str());
    const DWORD error = GetLastError();
    if (!mutex) {
        // Another user's copy made the object, and its default security keeps this user out: the
        // object exists, so the lock is held.
        return error == ERROR_ACCESS_DENIED ? Outcome::HeldElsewhere : Outcome::Unavailable;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(mutex);
        return Outcome::HeldElsewhere;
    }
    handle = reinterpret_cast<std::intptr_t>(mutex);
    return Outcome::Taken;
}

void release(std::intptr_t handle)
{
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

} // namespace machinelock
