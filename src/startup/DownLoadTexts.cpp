#include "startup/DownLoadTexts.h"

#include <cmath>

namespace downloadtext {

namespace {

// Whole numbers the way the control has always rounded them: halves to the even neighbour.
qint64 roundEven(double value)
{
    return static_cast<qint64>(std::nearbyint(value));
}

// Position of the last dot among the last six characters, or -1 (also when a folder follows it).
qsizetype extensionDot(const QString& text)
{
    const qsizetype dot = text.lastIndexOf(u'.');
    if (dot < 0 || dot < text.size() - 6)
        return -1;
    const QString extension = text.mid(dot + 1);
    return extension.contains(u'/') || extension.contains(u'\\') ? -1 : dot;
}

} // namespace

QString rateText(double bytesPerSecond)
{
    if (bytesPerSecond >= 0 && bytesPerSecond <= 1023)
        return QString::number(roundEven(bytesPerSecond)) + QStringLiteral(" Bytes/S");
    if (bytesPerSecond >= 1024 && bytesPerSecond <= 1048575) {
        const double kilobytes = std::nearbyint(bytesPerSecond / 1024 * 100) / 100;
        return QString::number(kilobytes, 'g', 15) + QStringLiteral(" KB/S");
    }
    return {};
}

QString timeText(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0 || seconds > 1e12)
        return {};
    const qint64 whole = roundEven(seconds);
    if (seconds <= 59)
        return QStringLiteral("%1 sec").arg(whole);
    if (seconds >= 60 && seconds <= 3599)
        return QStringLiteral("%1 min %2 sec").arg(whole / 60).arg(whole % 60);
    return QStringLiteral("%1 hr %2 min").arg(whole / 3600).arg(whole / 60 % 60);
}

std::optional<int> percentDone(qint64 received, qint64 fileSize)
{
    if (fileSize <= 0)
        return std::nullopt;
    return static_cast<int>(roundEven(static_cast<double>(received) / static_cast<double>(fileSize) * 100));
}

QString keepTypePath(const QString& url, const QString& saveLocation)
{
    const qsizetype urlDot = extensionDot(url);
    const qsizetype pathDot = extensionDot(saveLocation);
    if (urlDot < 0 || pathDot < 0)
        return saveLocation;
    return saveLocation.left(pathDot + 1) + url.mid(urlDot + 1);
}

} // namespace downloadtext
