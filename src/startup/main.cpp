// The production terminal. Without arguments: the start-up sequence, ending on the order status
// board. --terminal begins the operator terminal with the sign-in, --plant with the plant selection,
// --image-board shows the product image board instead of the order status board;
// --screenshots DIR renders every screen to PNG; --create-demo creates the demo database named in
// conf.ini when it is missing; --check-ledger recomputes the stock ledgers' running balances.
#include "data/DemoPlant.h"
#include "input/TouchStyle.h"
#include "production/LedgerCheck.h"
#include "startup/ConsoleNotifier.h"
#include "startup/FirstScreens.h"
#include "startup/FrmSplash.h"
#include "startup/ProgramFolder.h"
#include "startup/ScreenshotMode.h"
#include "startup/Settings.h"
#include "startup/SingleInstance.h"
#include "startup/StartupSequence.h"
#include "startup/TerminalContext.h"
#include "terminal/ExitCodes.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

int createDemo(TerminalContext& context)
{
    const AppSettings settings = ReadSettings(context.programFolder);
    const QString file = settings.connection.sqliteFile;
    if (!SqlDialect::create(settings.connection.engine)->isEmbedded() || QFileInfo::exists(file))
        return kExitNormal;
    const QString ip =
        settings.install.terminalIp.isEmpty() ? QStringLiteral("127.0.0.1") : settings.install.terminalIp;
    if (!createDemoDatabase(file, {ip, context.clock.today()}, context.notifier, context.log))
        return kExitNoConnection;
    std::printf("demo database created: %s\n", qPrintable(file));
    return kExitNormal;
}

// Read only: the plant's IT may run it against the live database.
int checkLedgerMode(TerminalContext& context)
{
    ConsoleNotifier console;
    const AppSettings settings = startup::readSettings(context.programFolder, console);
    Database db(settings.connection, console, context.log);
    if (!startup::connect(db, console))
        return kExitNoConnection;
    QTextStream out(stdout);
    return checkLedgers(db, out);
}

int runStartup(QApplication& app, TerminalContext& context, FrmSplash::FirstScreen firstScreen)
{
    SingleInstance instance;
    FrmSplash splash(context, instance, std::move(firstScreen));
    splash.show();
    if (!splash.load())
        return splash.exitCode();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("mes-terminal"));
    touchstyle::apply(app);
    const QStringList args = QApplication::arguments();

    if (args.size() >= 3 && args[1] == QStringLiteral("--screenshots"))
        return runScreenshotMode(args[2]);

    TerminalContext context(programFolder());
    if (args.size() >= 2 && args[1] == QStringLiteral("--create-demo"))
        return createDemo(context);
    if (args.size() == 2 && args[1] == QStringLiteral("--check-ledger"))
        return checkLedgerMode(context);
    if (args.size() == 1)
        return runStartup(app, context, firstscreen::orderStatusBoard);
    if (args.size() == 2 && args[1] == QStringLiteral("--terminal"))
        return runStartup(app, context, firstscreen::operatorSignIn);
    if (args.size() == 2 && args[1] == QStringLiteral("--plant"))
        return runStartup(app, context, firstscreen::plantSelection);
    if (args.size() == 2 && args[1] == QStringLiteral("--image-board"))
        return runStartup(app, context, firstscreen::productImageBoard);
    std::fprintf(stderr,
                 "usage: mes-terminal [--terminal | --plant | --image-board | --screenshots DIR | --create-demo | "
                 "--check-ledger]\n");
    return kExitWrongArguments;
}
