#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>

// nginx on loopback with its own configuration, prefix and free port, in the foreground, stopped
// when the object goes. It serves the folder root() three ways:
//   /           static files with byte ranges (nginx's default)
//   /norange/   the same files without ranges (max_ranges 0: a range request gets the whole file)
//   /secret/    refused with 403
//   /private/   refused with 401
class NginxServer {
public:
    NginxServer();
    ~NginxServer();
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    bool running() const { return m_process.state() == QProcess::Running; }
    // Why it did not start (its error log).
    QString problem() const { return m_problem; }
    QString root() const;
    // "127.0.0.1:<port>"
    QString address() const;
    QString url(const QString& path) const;
    // Writes a file under root().
    void put(const QString& path, const QByteArray& content) const;
    void remove(const QString& path) const;

private:
    bool start(quint16 port);

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_problem;
};

// A tiny HTTP server for answers nginx does not give: the n-th connection gets the n-th response
// (the last one again when they run out) once its request has arrived, and is closed. An empty
// response never answers (a server that hangs).
class CannedHttpServer {
public:
    explicit CannedHttpServer(QList<QByteArray> responses);
    QString url(const QString& path) const;

private:
    QTcpServer m_server;
    QList<QByteArray> m_responses;
    qsizetype m_connections = 0;
};

// A loopback port nobody listens on.
quint16 closedPort();
