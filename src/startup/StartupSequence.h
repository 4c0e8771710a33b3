#pragma once

#include "startup/Settings.h"
#include "startup/VersionCheck.h"

class Database;
class DownLoadControl;
class ErrorLog;
class Notifier;
class ServerClock;

// The steps of the program's start before its first screen, each on its own so that the start-up
// form can run them in order with the one-second pause between reading and connecting.
namespace startup {

// The location of the start's entries in the error log.
inline const QString kSplashLocation = QStringLiteral("FrmSplash");

// Step 1: refuses a second copy with "이미 실행중입니다."; false when this copy must end.
bool refuseSecondCopy(bool lockAcquired, Notifier& notifier);

// Step 2: reads conf.ini; a broken or missing file is reported, and the defaults go on.
AppSettings readSettings(const QString& programFolder, Notifier& notifier);

// Step 3: compares the installed version with the update server's (CheckVersion, through the
// start-up form's download control `dn`), within the installation's UpdateCheckSeconds, telling
// `progress` each step. Without an update server address there is nothing to compare and the start
// goes on.
VersionCheckResult checkVersion(const InstallSettings& install, const QString& programFolder, DownLoadControl& dn,
                                ProcessStarter& starter, Notifier& notifier, const ErrorLog& log,
                                const VersionCheckProgress& progress = {});

// The box that ends the program when a server of the start cannot be reached.
void reportServerUnreachable(Notifier& notifier);

// Step 4: connects; on failure shows the end-of-program box and returns false.
bool connect(Database& db, Notifier& notifier);

// Step 4 continued: asks the server for its date and time, which the terminal's clock follows from
// now on whatever the PC's clock says (every record is dated by the server's day, as the ledgers'
// last_date is), and sets the PC's clock from them when the installation allows it (never for the
// embedded database, whose clock is the PC's own). A clock that cannot be set is logged and the
// start goes on; a server time that cannot be read leaves the terminal on the PC's clock.
void syncClock(Database& db, const InstallSettings& install, const ErrorLog& log, ServerClock& clock);

} // namespace startup
