#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The texts and the file name rule of the download control, as plain functions.
namespace downloadtext {

// Transfer rate in bytes per second: "512 Bytes/S" up to 1023, "1.5 KB/S" from 1024 to 1048575, and
// empty for any other value (also between 1023 and 1024, and from 1 MB per second on).
QString rateText(double bytesPerSecond);

// Time left: "42 sec" up to 59 seconds, "3 min 20 sec" from 60 to 3599, "1 hr 5 min" for any other
// value (59.5 seconds is "0 hr 1 min"); empty when it cannot be told (negative, endless).
QString timeText(double seconds);

// Whole percent done, halves to the even neighbour; nothing when the size is unknown (zero).
std::optional<int> percentDone(qint64 received, qint64 fileSize);

// The local file with the remote file's extension: the last dot within the last six characters of
// the address and of the local path, the local path up to its dot followed by the address's
// extension. A path or an address without such a dot keeps the local path as it is.
QString keepTypePath(const QString& url, const QString& saveLocation);

} // namespace downloadtext
