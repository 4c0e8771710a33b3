/*
 * Holds the single steps of the program start, which the caller runs in order. The steps share no
 * state of their own: settings, database, clock and notifier are passed in. A step that can end
 * the start tells its caller through its return value, while faulty settings or a clock that
 * cannot be set let the start go on.
 */
#include "startup/StartupSequence.h"

#include "data/Clock.h"
#include "data/Database.h"
#include "data/DateText.h"
#include "startup/DownLoadControl.h"
#include "startup/SystemClockSetter.h"

namespace startup {

namespace {
// An update server that answers nothing for this long is unreachable (one that is only slow is
// cut by the check's deadline).
constexpr std::chrono::seconds kUpdateServerTimeout{10};
} // namespace

bool refuseSecondCopy(bool lockAcquired, Notifier& notifier)
{
    if (lockAcquired)
        return true;
    notifier.message(QStringLiteral("알림"), QStringLiteral("이미 실행중입니다."), Notifier::Icon::Information);
    return false;
}

AppSettings readSettings(const QString& programFolder, Notifier& notifier)
{
    AppSettings settings = ReadSettings(programFolder);
    // All problems go into one box, one per line, and the settings are returned either way.
    if (!settings.problems.isEmpty())
        notifier.message(QStringLiteral("알림"), settings.problems.join(u'\n'), Notifier::Icon::Warning);
    return settings;
}

VersionCheckResult checkVersion(const InstallSettings& install, const QString& programFolder, DownLoadControl& dn,
                                ProcessStarter& starter, Notifier& notifier, const ErrorLog& log,
                                const VersionCheckProgress& progress)
{
    // Returns before the download control is touched, so an installation without an update server
    // makes no request.
    if (install.updateServer.isEmpty())
        return VersionCheckResult::Current;
    const VersionCheckPlaces places{programFolder, install.updateServer,
                                    versioncheck::updateProgramPath(programFolder, install.updateProgram)};
    dn.setTransferTimeout(kUpdateServerTimeout);
    // Two limits apply: the configured seconds for the check as a whole, 30 by default, and ten
    // seconds for a server that stays silent.
    return CheckVersion(places, dn, starter, notifier, log,
                        {std::chrono::seconds(install.updateCheckSeconds), kUpdateServerTimeout}, progress);
}

void reportServerUnreachable(Notifier& notifier)
{
    notifier.message(QStringLiteral("에러"),
                     QStringLiteral("서버에 접속할 수 없습니다. 확인하여 주시기 바랍니다.\n시스템을 종료합니다."),
                     Notifier::Icon::Error);
}

bool connect(Database& db, Notifier& notifier)
{
    if (db.ConnectDb())
        return true;
    reportServerUnreachable(notifier);
    return false;
}

void syncClock(Database& db, const InstallSettings& install, const ErrorLog& log, ServerClock& clock)
{
    Rows rows;
    // A failed query or an empty answer leaves both clocks as they are and writes nothing to the
    // log here.
    if (!db.OpenQuery({db.dialect().clockQuery(), {}}, rows) || rows.isEmpty())
        return;
    const std::optional<QDate> date = datetext::parseDate(rows.value(0, QStringLiteral("SDATE")).toString());
    const std::optional<QTime> time = datetext::parseClock(rows.value(0, QStringLiteral("STIME")).toString());
    // The terminal's clock follows the server before the checks below, so it does so even where
    // the PC clock must not be changed. Date and time are both needed; one alone is not used.
    if (date && time)
        clock.follow(QDateTime(*date, *time));
    if (!install.setClock || db.dialect().isEmbedded())
        return;
    QString error;
    if (!date || !time)
        error = QStringLiteral("서버 시각을 읽을 수 없습니다.");
    else if (setSystemClock(QDateTime(*date, *time), &error))
        return;
    // Reached only when the server time was unreadable or setting the PC clock failed; error then
    // holds the reason.
    log.append({}, kSplashLocation, QStringLiteral("PC 시각을 서버 시각으로 맞추지 못했습니다: ") + error);
}

} // namespace startup
