#include "HttpTestServers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace {

const QString kNginx = QStringLiteral("/usr/sbin/nginx");

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool accepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

QString configuration(const QString& prefix, quint16 port)
{
    // Every path nginx would write is in the prefix, so that it runs without root; as root it keeps
    // root for its workers, which read the temporary folder.
    const QString user = geteuid() == 0 ? QStringLiteral("user root;\n") : QString();
    return user + QStringLiteral(R"(worker_processes 1;
pid %1/nginx.pid;
error_log %1/error.log;
events { worker_connections 64; }
http {
    access_log %1/access.log;
    client_body_temp_path %1/tmp/body;
    proxy_temp_path %1/tmp/proxy;
    fastcgi_temp_path %1/tmp/fastcgi;
    uwsgi_temp_path %1/tmp/uwsgi;
    scgi_temp_path %1/tmp/scgi;
    types { image/gif gif; text/plain txt; }
    default_type application/octet-stream;
    server {
        listen 127.0.0.1:%2;
        root %1/www;
        location /norange/ { alias %1/www/; max_ranges 0; }
        location /noetag/ { alias %1/www/; etag off; }
        location /slow/ { alias %1/www/; limit_rate 20k; }
        location /secret/ { return 403; }
        location /private/ { return 401; }
    }
}
)")
                      .arg(prefix)
                      .arg(port);
}

} // namespace

NginxServer::NginxServer()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("www"));
    QDir(m_dir.path()).mkpath(QStringLiteral("tmp"));
    // A port found free can be taken by someone else before nginx binds it: try a few.
    for (int attempt = 0; attempt < 3 && !running(); ++attempt)
        start(freePort());
}

NginxServer::~NginxServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(1000);
}

bool NginxServer::start(quint16 port)
{
    const QString prefix = m_dir.path();
    const QString conf = prefix + QStringLiteral("/nginx.conf");
    QFile file(conf);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(configuration(prefix, port).toUtf8());
    file.close();

    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(kNginx,
                    {QStringLiteral("-p"), prefix, QStringLiteral("-c"), conf, QStringLiteral("-e"),
                     prefix + QStringLiteral("/error.log"), QStringLiteral("-g"), QStringLiteral("daemon off;")});
    if (!m_process.waitForStarted(5000)) {
        m_problem = m_process.errorString();
        return false;
    }
    const QDeadlineTimer deadline(5000);
    while (running() && !deadline.hasExpired()) {
        if (accepts(port)) {
            m_port = port;
            return true;
        }
        QThread::msleep(20);
    }
    m_process.kill();
    m_process.waitForFinished(1000);
    QFile log(prefix + QStringLiteral("/error.log"));
    log.open(QIODevice::ReadOnly);
    m_problem = QString::fromUtf8(m_process.readAll() + log.readAll());
    return false;
}

QString NginxServer::root() const
{
    return m_dir.path() + QStringLiteral("/www");
}

QString NginxServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QString NginxServer::url(const QString& path) const
{
    return QStringLiteral("http://") + address() + path;
}

void NginxServer::put(const QString& path, const QByteArray& content, const QDateTime& modified) const
{
    const QString target = root() + path;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(content);
    file.flush();
    if (modified.isValid())
        file.setFileTime(modified, QFileDevice::FileModificationTime);
}

QStringList NginxServer::accessLog() const
{
    QFile log(m_dir.path() + QStringLiteral("/access.log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void NginxServer::remove(const QString& path) const
{
    QFile::remove(root() + path);
}

CannedHttpServer::CannedHttpServer(QList<CannedResponse> responses) : m_responses(std::move(responses))
{
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            const CannedResponse response = m_responses.value(qMin(m_connections++, m_responses.size() - 1));
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, response] {
                if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n"))
                    return;
                m_requests << socket->readAll();
                if (!response.bytes.isEmpty())
                    answer(socket, response);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void CannedHttpServer::answer(QTcpSocket* socket, const CannedResponse& response)
{
    if (response.piece <= 0) {
        socket->write(response.bytes);
        socket->disconnectFromHost();
        return;
    }
    auto* trickle = new QTimer(socket);
    QObject::connect(trickle, &QTimer::timeout, socket, [socket, trickle, response, sent = qsizetype(0)]() mutable {
        socket->write(response.bytes.mid(sent, response.piece));
        sent += response.piece;
        if (sent < response.bytes.size())
            return;
        trickle->stop();
        socket->disconnectFromHost();
    });
    trickle->start(response.every);
}

QString CannedHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://") + address() + path;
}

QString CannedHttpServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
}

std::optional<QByteArray> requestHeader(const QByteArray& request, const QByteArray& name)
{
    for (const QByteArray& line : request.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return std::nullopt;
}

quint16 closedPort()
{
    return freePort();
}
