#include "startup/MachineLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace machinelock {

namespace {

// Everyone may read the file; flock needs no more than a read descriptor, so a file that another
// user's copy created is opened and tested like one's own.
constexpr mode_t kLockFileMode = 0644;

// /run/lock where it is the shared lock folder every user may create files in (sticky and
// writable by all, as on Debian); /tmp otherwise. Decided by the folder alone, never by the user.
std::string lockFolder()
{
    struct stat folder {};
    const bool sharedRunLock = ::stat("/run/lock", &folder) == 0 && S_ISDIR(folder.st_mode) &&
                               (folder.st_mode & S_IWOTH) && (folder.st_mode & S_ISVTX);
    return sharedRunLock ? "/run/lock" : "/tmp";
}

// Opens the lock file read-only, creating it when it is missing. An existing file is opened
// without O_CREAT: in a sticky folder the kernel may refuse O_CREAT on another user's file
// (fs.protected_regular). The file is never removed: a copy could otherwise lock a removed file
// while the next one creates a new file and locks that too.
int openLockFile(const std::string& path)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int existing = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (existing >= 0 || errno != ENOENT)
            return existing;
        const int created = ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kLockFileMode);
        if (created >= 0) {
            ::fchmod(created, kLockFileMode); // the creator's umask must not shut other users out
            return created;
        }
        if (errno != EEXIST) // EEXIST: another copy created it meanwhile, open that one
            return -1;
    }
    return -1;
}

} // namespace

std::string location(const std::string& name)
{
    return lockFolder() + "/" + name + ".lock";
}

Outcome take(const std::string& location, std::intptr_t& handle)
{
    const int file = openLockFile(location);
    if (file < 0)
        return Outcome::Unavailable;
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
        handle = file;
        return Outcome::Taken;
    }
    const bool held = errno == EWOULDBLOCK;
    ::close(file);
    return held ? Outcome::HeldElsewhere : Outcome::Unavailable;
}

void release(std::intptr_t handle)
{
    ::close(static_cast<int>(handle));
}

} // namespace machinelock
