#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>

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

} // namespace versioncheck

// CheckVersion: refreshes the placeholder picture from the update server, fetches the server's
// version and, when the installed one is older or unknown, starts the update program. Any failure
// to reach the server or to read the local version shows "서버에 접속할 수 없습니다..." and ends, with
// its cause in the error log; a failed picture download only leaves the old picture.
VersionCheckResult CheckVersion(const VersionCheckPlaces& places, DownLoadControl& dn, ProcessStarter& starter,
                                Notifier& notifier, const ErrorLog& log,
                                std::chrono::milliseconds timeout = std::chrono::seconds(30));
