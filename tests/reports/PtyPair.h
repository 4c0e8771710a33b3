#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Two pseudo-terminals joined by socat: the terminal writes to `printerPort()` as to a serial
// printer, the test reads what arrived at the other end. The test keeps the printer end open too,
// so that socat stays up when the terminal closes the port after a job.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool isReady() const { return m_printerFd >= 0 && m_readerFd >= 0; }
    QString printerPort() const { return m_dir.filePath(QStringLiteral("printer")); }
    // Everything that arrives until `expected` bytes are in (and a short quiet time after them),
    // or until the time-out.
    QByteArray read(qsizetype expected, int timeoutMs = 5000);

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    int m_printerFd = -1;
    int m_readerFd = -1;
};
