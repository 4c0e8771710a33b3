#pragma once

#include <QLockFile>
#include <QString>

// Refuses a second copy of the program on one PC: the first copy holds a lock file for its
// lifetime; the lock of a copy that crashed is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath = defaultLockPath());
    bool acquire();
    static QString defaultLockPath();

private:
    QLockFile m_lock;
};
