/*
 * Holds a named lock for as long as the object lives, so that a second copy can tell that one is
 * already running.
 */
#include "startup/SingleInstance.h"

#include "startup/MachineLock.h"

SingleInstance::SingleInstance(const QString& lockName) : m_location(lockLocation(lockName)) {}

SingleInstance::~SingleInstance()
{
    if (m_handle)
        machinelock::release(*m_handle);
}

bool SingleInstance::acquire()
{
    if (m_handle)
        return true;
    std::intptr_t handle = 0;
    switch (machinelock::take(m_location.toStdString(), handle)) {
    case machinelock::Outcome::Taken:
        m_handle = handle;
        return true;
    case machinelock::Outcome::HeldElsewhere:
        return false;
    // No handle is stored here, so the destructor releases nothing and a later call tries the lock
    // again.
    case machinelock::Outcome::Unavailable:
        break;
    }
    return true;
}

QString SingleInstance::lockLocation(const QString& lockName)
{
    return QString::fromStdString(machinelock::location(lockName.toStdString()));
}
