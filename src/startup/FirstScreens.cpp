#include "startup/FirstScreens.h"

#include "boards/frm_S_ImgSHow_One.h"
#include "boards/frm_S_ImgSHow_Two.h"
#include "startup/OperatorTerminal.h"
#include "startup/TerminalContext.h"
#include "terminal/ExitCodes.h"
#include "workorders/FrmLogIn.h"
#include "workorders/frm_S_Login.h"

#include <QCoreApplication>

namespace firstscreen {

namespace {

void openOperatorTerminal(TerminalContext& context)
{
    context.startMachineLinks();
    auto terminal = std::make_unique<OperatorTerminal>(context.services());
    QObject::connect(terminal.get(), &OperatorTerminal::exitRequested, [] { QCoreApplication::exit(kExitNormal); });
    terminal->start();
    context.operatorTerminal = std::move(terminal);
}

} // namespace

void orderStatusBoard(TerminalContext& context)
{
    auto board = std::make_unique<frm_S_ImgSHow_One>(*context.db, context.notifier, context.clock);
    board->show();
    context.screen = std::move(board);
}

void operatorSignIn(TerminalContext& context)
{
    auto login = std::make_unique<FrmLogIn>(context.services(), context.settings.install.maintenanceCode);
    QObject::connect(login.get(), &FrmLogIn::signedIn, [&context] { openOperatorTerminal(context); });
    QObject::connect(login.get(), &FrmLogIn::programEndRequested,
                     [](int exitCode) { QCoreApplication::exit(exitCode); });
    login->show();
    context.screen = std::move(login);
}

void plantSelection(TerminalContext& context)
{
    auto plant = std::make_unique<frm_S_Login>(*context.db);
    QObject::connect(plant.get(), &frm_S_Login::plantChosen, [&context] { openOperatorTerminal(context); });
    plant->show();
    context.screen = std::move(plant);
}

void productImageBoard(TerminalContext& context)
{
    const InstallSettings& install = context.settings.install;
    auto board = std::make_unique<frm_S_ImgSHow_Two>(
        *context.db, context.notifier, context.clock,
        ImageBoardFiles{context.programFolder, install.imageFolder, install.terminalIp});
    board->show();
    context.screen = std::move(board);
}

} // namespace firstscreen
