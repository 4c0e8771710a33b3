/*
 * Sets the machine's clock through the platform's own call and, when that fails, puts the system's
 * reason into `error` if the caller passed one.
 */
#include "startup/SystemClockSetter.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <ctime>
#endif

bool setSystemClock(const QDateTime& local, QString* error)
{
#ifdef Q_OS_WIN
    SYSTEMTIME st{};
    st.wYear = WORD(local.date().year());
    st.wMonth = WORD(local.date().month());
    st.wDay = WORD(local.date().day());
    st.wHour = WORD(local.time().hour());
    st.wMinute = WORD(local.time().minute());
    st.wSecond = WORD(local.time().second());
    if (SetLocalTime(&st))
        return true;
    if (error)
        *error = QStringLiteral("SetLocalTime error %1").arg(GetLastError());
    return false;
#else
    // The epoch count already allows for the time zone of `local`; anything below a whole second
    // is dropped.
    const timespec ts{static_cast<time_t>(local.toSecsSinceEpoch()), 0};
    if (clock_settime(CLOCK_REALTIME, &ts) == 0)
        return true;
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
#endif
}
