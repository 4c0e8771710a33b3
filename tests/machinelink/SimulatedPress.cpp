#include "machinelink/SimulatedPress.h"

#include <QTcpServer>

namespace {

constexpr int kAnswerMs = 10000;

} // namespace

SimulatedPress::~SimulatedPress()
{
    kill();
}

bool SimulatedPress::start(const QList<quint16>& ports, const QStringList& arguments)
{
    QStringList portTexts;
    for (quint16 port : ports)
        portTexts << QString::number(port);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's Python, which has pymodbus; the one first on PATH may not.
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    QStringList{QStringLiteral(MES_PRESS_SIM), portTexts.join(u',')} + arguments);
    QByteArray line;
    if (!m_process.waitForStarted(kAnswerMs) || !waitForLine(line) || line != "ready") {
        m_problem =
            QStringLiteral("press_sim.py did not come up: ") + QString::fromUtf8(line) + m_process.errorString();
        kill();
        return false;
    }
    return true;
}

void SimulatedPress::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(kAnswerMs);
}

bool SimulatedPress::set(int press, const QString& table, int address, const QList<int>& values)
{
    QStringList words{QStringLiteral("set"), QString::number(press), table, QString::number(address)};
    for (int value : values)
        words << QString::number(value);
    m_process.write((words.join(u' ') + u'\n').toUtf8());
    QByteArray line;
    return waitForLine(line) && line == "ok";
}

bool SimulatedPress::waitForLine(QByteArray& line)
{
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(kAnswerMs))
            return false;
    }
    line = m_process.readLine().trimmed();
    return true;
}

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
