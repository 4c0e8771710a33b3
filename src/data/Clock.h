#pragma once

#include <QDateTime>
#include <QElapsedTimer>

#include <mutex>
#include <optional>

// Source of "now" for everything that dates or times a record, names a log file or colours a row,
// so that tests can fix the date and time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// The database server's clock as the terminal keeps it between readings: the server's moment at the
// last reading carried on by the PC's steady timer, so that a PC clock set wrong, or changed while
// the terminal runs, dates nothing wrong. The PC's own clock until the first reading.
class ServerClock final : public Clock {
public:
    QDateTime now() const override
    {
        const std::lock_guard lock(m_mutex);
        return m_read ? m_read->addMSecs(m_since.elapsed()) : QDateTime::currentDateTime();
    }
    // A reading of the server's clock, taken just now.
    void follow(const QDateTime& serverNow)
    {
        const std::lock_guard lock(m_mutex);
        m_read = serverNow;
        m_since.start();
    }

private:
    mutable std::mutex m_mutex;
    std::optional<QDateTime> m_read;
    QElapsedTimer m_since;
};

// A clock that stands still (tests, screenshots) until it is set or advanced.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime at) : m_at(std::move(at)) {}
    QDateTime now() const override { return m_at; }
    void set(const QDateTime& at) { m_at = at; }
    void advanceSeconds(qint64 seconds) { m_at = m_at.addSecs(seconds); }

private:
    QDateTime m_at;
};
