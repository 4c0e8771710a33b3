#include "PtyPair.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

int openWhenThere(const QString& path, int flags)
{
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(path) && waited.elapsed() < 5000)
        QThread::msleep(20);
    return ::open(QFile::encodeName(path).constData(), flags | O_NOCTTY);
}

} // namespace

PtyPair::PtyPair()
{
    const QString reader = m_dir.filePath(QStringLiteral("reader"));
    m_socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + printerPort(),
                                            QStringLiteral("pty,raw,echo=0,link=") + reader});
    if (!m_socat.waitForStarted())
        return;
    m_printerFd = openWhenThere(printerPort(), O_RDWR);
    m_readerFd = openWhenThere(reader, O_RDONLY | O_NONBLOCK);
}

PtyPair::~PtyPair()
{
    if (m_printerFd >= 0)
        ::close(m_printerFd);
    if (m_readerFd >= 0)
        ::close(m_readerFd);
    m_socat.terminate();
    m_socat.waitForFinished(2000);
}

QByteArray PtyPair::read(qsizetype expected, int timeoutMs)
{
    QByteArray received;
    QElapsedTimer elapsed;
    elapsed.start();
    // After the expected bytes, wait a little longer for any that should not be there.
    constexpr int kQuietMs = 150;
    while (elapsed.elapsed() < timeoutMs) {
        const bool complete = received.size() >= expected;
        pollfd fd{m_readerFd, POLLIN, 0};
        if (::poll(&fd, 1, complete ? kQuietMs : 50) <= 0) {
            if (complete)
                break;
            continue;
        }
        char buffer[4096];
        const ssize_t n = ::read(m_readerFd, buffer, sizeof buffer);
        if (n > 0)
            received.append(buffer, n);
    }
    return received;
}
