#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QModbusTcpClient;

// One Modbus TCP connection, shared by the links of the presses behind one gateway (the same host and
// port, each press its own unit id). It connects when a link asks for it and never blocks; when the
// connection fails every link hears it, and it connects again only after a wait that doubles with
// each failure in a row (from the poll interval up to five seconds).
class ModbusGateway final : public QObject {
    Q_OBJECT
public:
    ModbusGateway(QString host, int port, int requestTimeoutMs, int pollMs, QObject* parent = nullptr);
    ~ModbusGateway() override;

    QString address() const;
    // The connected client; nullptr while not connected.
    QModbusTcpClient* client() const;
    // Called at every poll of a link: connects when there is no connection and the wait is over,
    // and gives up an attempt that takes too long.
    void keepConnected();
    // A good answer came over the connection: the wait starts from the poll interval again.
    void answered();
    // How long the connection has been silent: since the last good answer or since it connected.
    qint64 silentMs() const;
    // Drops the connection (a lost connection, or one that answers nothing at all).
    void fail(const QString& reason);

Q_SIGNALS:
    void connected();
    void lost(const QString& reason);

private:
    void connectNow();
    void drop();

    const QString m_host;
    const int m_port;
    const int m_requestTimeoutMs;
    const int m_pollMs;
    QModbusTcpClient* m_client = nullptr; // one at a time; a failed one is dropped and a new one made
    QElapsedTimer m_connecting;
    QElapsedTimer m_sinceFailure;
    QElapsedTimer m_sinceAnswer;
    int m_backoffMs = 0;
};
