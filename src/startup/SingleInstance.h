#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Refuses a second copy of the program on one PC, whoever is signed in: the first copy holds a
// machine-wide lock for its lifetime (see MachineLock.h). The system frees the lock when the copy
// ends, so the lock of a copy that crashed or was killed never blocks the next start.
class SingleInstance {
public:
    // The lock every copy of the terminal takes.
    static inline const QString kTerminalLock = QStringLiteral("mes-terminal");

    explicit SingleInstance(const QString& lockName = kTerminalLock);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another copy holds the lock. A PC that lets no lock be made or tested does not
    // keep its terminal from starting: that answers true as well.
    bool acquire();

    // Where the lock called `lockName` lives on this PC, the same for every user.
    static QString lockLocation(const QString& lockName = kTerminalLock);

private:
    QString m_location;
    std::optional<std::intptr_t> m_handle;
};
