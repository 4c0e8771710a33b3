#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// How a job on the label printer's serial line ended.
enum class SerialJob { Sent, NotOpened, WriteFailed };

// Opens the serial port (9600 baud, 8 data bits, no parity, 1 stop bit) for one job, writes each
// block in turn and closes the port again. The port is a name such as "COM9" or a device path such
// as "/dev/ttyUSB0".
SerialJob sendOverSerial(const QString& portName, const QList<QByteArray>& writes);
