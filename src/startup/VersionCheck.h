#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>

class DownLoadControl;
class ErrorLog;
class Notifier;

// Starts another program on its own, without a shell; the program keeps running after this one ends.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // False when the program could not be started (missing, not executable).
    virtual bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) = 0;
};

class DetachedProcessStarter final : public ProcessStarter {
public:
    bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
};

// Where the version check finds its files and its server.
struct VersionCheckPlaces {
    QString programFolder;
    QString updateServer;  // the UpdateServer setting: "host", "host:port" or "http://host:port"
    QString updateProgram; // the update program's path (updateProgramPath)
};

// How long the check waits for the update server.
struct VersionCheckTimes {
    // The whole check: the placeholder picture may take the first half, the version text the rest.
    // Past it the start goes on with what it has, and the error log says why.
    std::chrono::milliseconds deadline;
    // A request that receives nothing for this long finds the server unreachable.
    std::chrono::milliseconds requestTimeout;
};

// Told each step of the check as a Korean text for the start-up form (with the bytes of the
// picture while it arrives).
using VersionCheckProgress = std::function<void(const QString& step)>;

enum class VersionCheckResult {
    Current,       // the installed version is current: the start goes on
    UpdateStarted, // the update program runs: this program ends
    Failed,        // the server or a file could not be reached (the box was shown): this program ends
};

namespace versioncheck {

inline const QString kLocalVersionFile = QStringLiteral("Report_VELK_version.txt");
inline const QString kServerVersionPath = QStringLiteral("/VELK/Report_VELK_version.txt");
inline const QString kPicturePath = QStringLiteral("/PXL/no_photo.gif");
inline const QString kPictureFile = QStringLiteral("img/no_photo.gif");
// A larger placeholder picture is not downloaded (the installed one stays).
inline constexpr qint64 kPictureSizeLimit = 4 * 1024 * 1024;

// An address on the update server from the setting: "host", "host:port" or a whole "http://host:port"
// base (a trailing slash and a base path are kept).
QUrl serverUrl(const QString& updateServer, const QString& path);

// The first field of a version file: its first line up to the first comma, without outer spaces,
// quotes or a byte order mark.
QString versionField(const QString& text);

// The leading decimal number of a text ("1.10" is 1.1, "2.5b" is 2.5); a text that does not start
// with a number counts as 0.
double leadingNumber(const QString& text);

// The update program: "update.exe" of the program folder on Windows, elsewhere the UpdateProgram
// setting (relative to the program folder unless absolute).
QString updateProgramPath(const QString& programFolder, const QString& updateProgramSetting);

// "기본 그림을 받는 중입니다... 120 / 300 KB (40%)"
QString pictureProgressText(qint64 received, qint64 size);

} // namespace versioncheck

// CheckVersion: refreshes the placeholder picture from the update server (continuing the partial
// file an earlier start left), fetches the server's version and, when the installed one is older or
// unknown, starts the update program. Any failure to reach the server or to read the local version
// shows "서버에 접속할 수 없습니다..." and ends, with its cause in the error log; a failed picture
// download only leaves the old picture. A server still sending when its time is up is slow, not
// unreachable: the picture stops (the old one stays), a version text not in by the deadline counts
// as unknown, the cause goes into the error log and the check decides on the installed version.
VersionCheckResult CheckVersion(const VersionCheckPlaces& places, DownLoadControl& dn, ProcessStarter& starter,
                                Notifier& notifier, const ErrorLog& log, const VersionCheckTimes& times,
                                const VersionCheckProgress& progress = {});
