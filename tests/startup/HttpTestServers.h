#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>

#include <chrono>
#include <optional>

class QTcpSocket;

// nginx on loopback with its own configuration, prefix and free port, in the foreground, stopped
// when the object goes. It serves the folder root() these ways:
//   /           static files with byte ranges, ETag and Last-Modified, honouring If-Range (nginx's
//               default: a range whose If-Range names another file gets the whole file)
//   /norange/   the same files without ranges (max_ranges 0: a range request gets the whole file)
//   /noetag/    the same files without ETag (Last-Modified is their only validator)
//   /slow/      the same files trickled at 20 KB per second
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
    // Writes a file under root(), modified at `modified` when it is given (nginx's ETag and
    // Last-Modified come from the file's size and modification time).
    void put(const QString& path, const QByteArray& content, const QDateTime& modified = {}) const;
    void remove(const QString& path) const;
    // The lines of the access log so far ("... \"GET /path HTTP/1.1\" 206 ...").
    QStringList accessLog() const;

private:
    bool start(quint16 port);

    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_problem;
};

// One answer of a canned server: its bytes at once, or `piece` bytes every `every` (a slow server).
struct CannedResponse {
    CannedResponse() = default;
    CannedResponse(QByteArray all) : bytes(std::move(all)) {}
    CannedResponse(const char* all) : bytes(all) {}
    CannedResponse(QByteArray all, qsizetype piece, std::chrono::milliseconds every)
        : bytes(std::move(all)), piece(piece), every(every)
    {
    }
    QByteArray bytes;
    qsizetype piece = 0;
    std::chrono::milliseconds every{0};
};

// A tiny HTTP server for answers nginx does not give: the n-th connection gets the n-th response
// (the last one again when they run out) once its request has arrived, and is closed after it. An
// empty response never answers (a server that hangs). It keeps every request it received.
class CannedHttpServer {
public:
    explicit CannedHttpServer(QList<CannedResponse> responses);
    QString url(const QString& path) const;
    // "127.0.0.1:<port>"
    QString address() const;
    // Each request's line and headers, in the order they arrived.
    const QList<QByteArray>& requests() const { return m_requests; }

private:
    void answer(QTcpSocket* socket, const CannedResponse& response);

    QTcpServer m_server;
    QList<CannedResponse> m_responses;
    QList<QByteArray> m_requests;
    qsizetype m_connections = 0;
};

// The value of a header of a request, without regard to the name's case; nothing when it is absent.
std::optional<QByteArray> requestHeader(const QByteArray& request, const QByteArray& name);

// A loopback port nobody listens on.
quint16 closedPort();
