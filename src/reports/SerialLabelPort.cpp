#include "reports/SerialLabelPort.h"

#include <QSerialPort>

namespace {
// At 9600 baud a byte (with start and stop bits) takes about 1.04 ms; a label of texts is about
// 1.5 KB, one with Hangul pictures a few KB more.
constexpr int kWriteMarginMs = 5000;

int writeTimeoutMs(const QByteArray& block)
{
    return kWriteMarginMs + int(block.size() * 10 * 1000LL / 9600);
}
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
        if (port.write(block) != block.size() || !port.waitForBytesWritten(writeTimeoutMs(block))) {
            port.close();
            return SerialJob::WriteFailed;
        }
    }
    port.close();
    return SerialJob::Sent;
}
