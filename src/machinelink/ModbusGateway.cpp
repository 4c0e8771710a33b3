#include "machinelink/ModbusGateway.h"

#include <QModbusTcpClient>
#include <QVariant>

#include <algorithm>

namespace {
constexpr int kMaxBackoffMs = 5000;
} // namespace

ModbusGateway::ModbusGateway(QString host, int port, int requestTimeoutMs, int pollMs, QObject* parent)
    : QObject(parent), m_host(std::move(host)), m_port(port), m_requestTimeoutMs(requestTimeoutMs), m_pollMs(pollMs)
{
}

ModbusGateway::~ModbusGateway()
{
    drop();
}

QString ModbusGateway::address() const
{
    return QStringLiteral("%1:%2").arg(m_host).arg(m_port);
}

QModbusTcpClient* ModbusGateway::client() const
{
    return m_client && m_client->state() == QModbusDevice::ConnectedState ? m_client : nullptr;
}

void ModbusGateway::keepConnected()
{
    if (!m_client) {
        if (!m_sinceFailure.isValid() || m_sinceFailure.elapsed() >= m_backoffMs)
            connectNow();
    } else if (m_client->state() == QModbusDevice::ConnectingState && m_connecting.elapsed() > 3 * m_requestTimeoutMs) {
        fail(QStringLiteral("연결 시간 초과"));
    }
}

void ModbusGateway::answered()
{
    m_backoffMs = 0;
    m_sinceAnswer.start();
}

qint64 ModbusGateway::silentMs() const
{
    return m_sinceAnswer.isValid() ? m_sinceAnswer.elapsed() : 0;
}

void ModbusGateway::connectNow()
{
    m_client = new QModbusTcpClient;
    m_client->setConnectionParameter(QModbusDevice::NetworkAddressParameter, m_host);
    m_client->setConnectionParameter(QModbusDevice::NetworkPortParameter, m_port);
    m_client->setTimeout(m_requestTimeoutMs);
    m_client->setNumberOfRetries(0);
    connect(m_client, &QModbusDevice::stateChanged, this, [this](QModbusDevice::State state) {
        if (state == QModbusDevice::ConnectedState) {
            m_sinceAnswer.start();
            Q_EMIT connected();
        } else if (state == QModbusDevice::UnconnectedState) {
            fail(QStringLiteral("연결 끊김"));
        }
    });
    connect(m_client, &QModbusDevice::errorOccurred, this, [this](QModbusDevice::Error error) {
        if (error == QModbusDevice::ConnectionError && m_client)
            fail(m_client->errorString());
    });
    m_connecting.start();
    QModbusTcpClient* attempt = m_client;
    if (!attempt->connectDevice() && m_client == attempt)
        fail(attempt->errorString());
}

void ModbusGateway::drop()
{
    if (!m_client)
        return;
    m_client->disconnect(this);
    m_client->disconnectDevice();
    m_client->deleteLater(); // its socket, still connecting or not, goes with it
    m_client = nullptr;
}

void ModbusGateway::fail(const QString& reason)
{
    if (!m_client)
        return;
    drop();
    m_backoffMs = m_backoffMs == 0 ? m_pollMs : std::min(2 * m_backoffMs, kMaxBackoffMs);
    m_sinceFailure.start();
    Q_EMIT lost(reason);
}
