#include "reports/SerialLabelPort.h"

#include <QSerialPort>

namespace {
// A label is about 1.5 KB: at 9600 baud well under two seconds.
constexpr int kWriteTimeoutMs = 5000;
} // namespace

SerialJob sendOverSerial(const QString& portName, const QList<QByteArray>& writes)
{
    QSerialPort port;
    port.setPortName(portName);
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::WriteOnly))
        return SerialJob::NotOpened;
    for (const QByteArray& block : writes) {
        if (port.write(block) != block.size() || !port.waitForBytesWritten(kWriteTimeoutMs)) {
            port.close();
            return SerialJob::WriteFailed;
        }
    }
    port.close();
    return SerialJob::Sent;
}
