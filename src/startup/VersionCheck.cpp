#include "startup/VersionCheck.h"

#include "data/ErrorLog.h"
#include "data/Notifier.h"
#include "startup/DownLoadControl.h"
#include "startup/StartupSequence.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>

#include <memory>
#include <optional>

namespace versioncheck {

QUrl serverUrl(const QString& updateServer, const QString& path)
{
    QString base = updateServer.trimmed();
    if (!base.contains(QStringLiteral("://")))
        base.prepend(QStringLiteral("http://"));
    while (base.endsWith(u'/'))
        base.chop(1);
    return QUrl(base + path);
}

QString versionField(const QString& text)
{
    QString field = text;
    if (field.startsWith(QChar(0xFEFF)))
        field.remove(0, 1);
    field = field.section(u'\n', 0, 0).section(u',', 0, 0).trimmed();
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
        field = field.mid(1, field.size() - 2);
    return field;
}

double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+))"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0;
}

QString updateProgramPath(const QString& programFolder, const QString& updateProgramSetting)
{
#ifdef Q_OS_WIN
    Q_UNUSED(updateProgramSetting);
    return QDir(programFolder).filePath(QStringLiteral("update.exe"));
#else
    return QDir(programFolder).absoluteFilePath(updateProgramSetting);
#endif
}

} // namespace versioncheck

bool DetachedProcessStarter::startDetached(const QString& program, const QStringList& arguments,
                                           const QString& workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

namespace {

// The installed version text; empty without the file, nothing (and the cause in `error`) when the
// file is there but unreadable.
std::optional<QString> localVersion(const QString& programFolder, QString& error)
{
    QFile file(QDir(programFolder).filePath(versioncheck::kLocalVersionFile));
    if (!file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    return versioncheck::versionField(QString::fromUtf8(file.readAll()));
}

// The placeholder picture, only when the server has one with content; the download control replaces
// the old file only with a whole new one.
void refreshPicture(const VersionCheckPlaces& places, DownLoadControl& dn)
{
    dn.setUrl(versioncheck::serverUrl(places.updateServer, versioncheck::kPicturePath).toString());
    dn.GetFileInformation();
    if (dn.FileSize() <= 0)
        return;
    const QString picture = QDir(places.programFolder).filePath(versioncheck::kPictureFile);
    QDir().mkpath(QFileInfo(picture).absolutePath());
    dn.setSaveLocation(picture);
    dn.DownLoad();
}

// The whole body of one GET; nothing (and the cause in `error`) when the server cannot be reached or
// does not have it.
std::optional<QString> fetchText(const QUrl& url, std::chrono::milliseconds timeout, QString& error)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    const std::unique_ptr<QNetworkReply> reply(network.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status == 200)
        return QString::fromUtf8(reply->readAll());
    error = reply->error() != QNetworkReply::NoError ? reply->errorString() : QStringLiteral("HTTP %1").arg(status);
    return std::nullopt;
}

// Ends the check: the cause into the error log, the box on the screen.
VersionCheckResult fail(Notifier& notifier, const ErrorLog& log, const QString& cause, const QString& detail)
{
    log.append({0, detail}, startup::kSplashLocation, cause);
    startup::reportServerUnreachable(notifier);
    return VersionCheckResult::Failed;
}

} // namespace

VersionCheckResult CheckVersion(const VersionCheckPlaces& places, DownLoadControl& dn, ProcessStarter& starter,
                                Notifier& notifier, const ErrorLog& log, std::chrono::milliseconds timeout)
{
    QString error;
    const std::optional<QString> local = localVersion(places.programFolder, error);
    if (!local)
        return fail(notifier, log,
                    QStringLiteral("설치된 버전 파일을 읽을 수 없습니다: ") + versioncheck::kLocalVersionFile, error);
    refreshPicture(places, dn);
    QCoreApplication::processEvents();
    const QUrl versionUrl = versioncheck::serverUrl(places.updateServer, versioncheck::kServerVersionPath);
    const std::optional<QString> server = fetchText(versionUrl, timeout, error);
    if (!server)
        return fail(notifier, log,
                    QStringLiteral("업데이트 서버의 버전 파일을 가져올 수 없습니다: ") + versionUrl.toString(), error);
    const QString serverVersion = versioncheck::versionField(*server);
    if (!local->isEmpty() && versioncheck::leadingNumber(*local) >= versioncheck::leadingNumber(serverVersion))
        return VersionCheckResult::Current;
    if (!starter.startDetached(places.updateProgram, {}, places.programFolder)) {
        const QString text =
            QStringLiteral("업데이트 프로그램을 실행할 수 없습니다: ") + QDir::toNativeSeparators(places.updateProgram);
        log.append({}, startup::kSplashLocation, text);
        notifier.message(QStringLiteral("에러"), text + QStringLiteral("\n시스템을 종료합니다."),
                         Notifier::Icon::Error);
        return VersionCheckResult::Failed;
    }
    return VersionCheckResult::UpdateStarted;
}
