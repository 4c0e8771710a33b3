#include "quality/ShareLogin_win.h"

#include <windows.h>

#include <winnetwk.h>

unsigned long connectShareWithLogin(const std::wstring& remoteName, const std::wstring& user,
                                    const std::wstring& password)
{
    // A connection of another login to the same server would refuse this one.
    WNetCancelConnection2W(remoteName.c_str(), 0, TRUE);
    std::wstring remote = remoteName; // the structure takes a writable string
    NETRESOURCEW resource{};
    resource.dwType = RESOURCETYPE_DISK;
    resource.lpRemoteName = remote.data();
    const bool withLogin = !user.empty();
    return WNetAddConnection2W(&resource, withLogin ? password.c_str() : nullptr, withLogin ? user.c_str() : nullptr,
                               0);
}
