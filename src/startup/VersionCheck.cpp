#include "startup/VersionCheck.h"

#include "data/ErrorLog.h"
#include "data/Notifier.h"
#include "startup/DownLoadControl.h"
#include "startup/DownLoadTexts.h"
#include "startup/StartupSequence.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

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

QString pictureProgressText(qint64 received, qint64 size)
{
    return QStringLiteral("기본 그림을 받는 중입니다... %1 / %2 KB (%3%)")
        .arg(received / 1024)
        .arg(size / 1024)
        .arg(downloadtext::percentDone(received, size).value_or(0));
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

std::chrono::milliseconds untilExpired(const QDeadlineTimer& deadline)
{
    return std::chrono::ceil<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
}

// The placeholder picture, only when the server has one with content and of an allowed size; the
// download control replaces the old file only with a whole new one, and continues the partial file
// an earlier start left. Past `deadline` it stops, and the partial file keeps what arrived.
void refreshPicture(const VersionCheckPlaces& places, DownLoadControl& dn, const QDeadlineTimer& deadline,
                    const ErrorLog& log, const VersionCheckProgress& progress)
{
    const QString url = versioncheck::serverUrl(places.updateServer, versioncheck::kPicturePath).toString();
    dn.setUrl(url);
    dn.setSizeLimit(versioncheck::kPictureSizeLimit);
    bool late = false;
    QTimer timeUp;
    timeUp.setSingleShot(true);
    QObject::connect(&timeUp, &QTimer::timeout, &dn, [&] {
        late = true;
        dn.Cancel();
    });
    timeUp.start(untilExpired(deadline));
    const QMetaObject::Connection shown =
        QObject::connect(&dn, &DownLoadControl::RecievedBytes, &dn,
                         [&](qint64 bytes) { progress(versioncheck::pictureProgressText(bytes, dn.FileSize())); });
    dn.GetFileInformation();
    const QString picture = QDir(places.programFolder).filePath(versioncheck::kPictureFile);
    if (dn.FileSize() > versioncheck::kPictureSizeLimit) {
        log.append({}, startup::kSplashLocation,
                   QStringLiteral("기본 그림이 너무 커서 받지 않습니다 (%1 바이트, 최대 %2 바이트): %3")
                       .arg(dn.FileSize())
                       .arg(versioncheck::kPictureSizeLimit)
                       .arg(url));
    } else if (dn.FileSize() > 0) {
        QDir().mkpath(QFileInfo(picture).absolutePath());
        dn.setSaveLocation(picture);
        if (dn.ResumeSupported() && QFile::exists(DownLoadControl::partialPath(picture)))
            dn.DLResume();
        else
            dn.DownLoad();
    }
    QObject::disconnect(shown);
    if (late)
        log.append({}, startup::kSplashLocation,
                   QStringLiteral("업데이트 서버가 느려 기본 그림을 제때 받지 못했습니다. 이전 그림을 그대로 쓰고, "
                                  "받은 만큼은 다음 시작에 이어 받습니다: %1")
                       .arg(url));
}

// The whole body of one GET. Nothing, and the cause in `error`, when the server cannot be reached
// or does not have it; nothing and `late` when the body is not in by the deadline.
std::optional<QString> fetchText(const QUrl& url, std::chrono::milliseconds requestTimeout,
                                 const QDeadlineTimer& deadline, QString& error, bool& late)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(requestTimeout.count()));
    const std::unique_ptr<QNetworkReply> reply(network.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer timeUp;
    timeUp.setSingleShot(true);
    QObject::connect(&timeUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeUp.start(untilExpired(deadline));
    if (!reply->isFinished())
        loop.exec();
    late = !reply->isFinished();
    if (late)
        return std::nullopt;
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
                                Notifier& notifier, const ErrorLog& log, const VersionCheckTimes& times,
                                const VersionCheckProgress& progress)
{
    const VersionCheckProgress step = progress ? progress : [](const QString&) {};
    const QDeadlineTimer deadline(times.deadline);
    QString error;
    const std::optional<QString> local = localVersion(places.programFolder, error);
    if (!local)
        return fail(notifier, log,
                    QStringLiteral("설치된 버전 파일을 읽을 수 없습니다: ") + versioncheck::kLocalVersionFile, error);
    step(QStringLiteral("업데이트 서버에 접속하는 중입니다..."));
    refreshPicture(places, dn, QDeadlineTimer(times.deadline / 2), log, step);
    QCoreApplication::processEvents();
    step(QStringLiteral("새 버전이 있는지 확인하는 중입니다..."));
    const QUrl versionUrl = versioncheck::serverUrl(places.updateServer, versioncheck::kServerVersionPath);
    bool late = false;
    const std::optional<QString> server = fetchText(versionUrl, times.requestTimeout, deadline, error, late);
    if (late)
        log.append(
            {}, startup::kSplashLocation,
            QStringLiteral("업데이트 서버가 %1초 안에 버전을 알려 주지 않아 서버의 버전을 모르는 채로 시작합니다: %2")
                .arg(std::chrono::duration_cast<std::chrono::seconds>(times.deadline).count())
                .arg(versionUrl.toString()));
    else if (!server)
        return fail(notifier, log,
                    QStringLiteral("업데이트 서버의 버전 파일을 가져올 수 없습니다: ") + versionUrl.toString(), error);
    // Without the server's version only a missing local one asks for the update.
    const bool current =
        !local->isEmpty() && (!server || versioncheck::leadingNumber(*local) >=
                                             versioncheck::leadingNumber(versioncheck::versionField(*server)));
    if (current)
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
