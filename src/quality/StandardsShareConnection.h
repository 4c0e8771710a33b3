#pragma once

#include "terminal/StandardsShare.h"

#include <QString>

// The network name the standards' file server is connected by: "\\name\share" as the setting gives
// it, whether written name, \\name or //name; a server without a share is connected by its "IPC$",
// as "net use \\name" does. Empty when no server is set.
QString shareRemoteName(const StandardsShare& share);

// On Windows, connects the share with its login (without a user name, as the signed-in Windows user)
// through the Win32 API on a thread of its own, without waiting for it; a failure is only what the
// pictures' loading then reports. Elsewhere nothing is done: the share is mounted by the system and
// the stored picture paths are read as they are.
void connectStandardsShare(const StandardsShare& share);
