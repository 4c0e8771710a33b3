#pragma once

#include "terminal/StandardsShare.h"

#include <QList>
#include <QString>
#include <QStringList>

// One command line, as a program and its arguments (never a text for a shell).
struct ShareCommand {
    QString program;
    QStringList arguments;
};

// The two "net use" commands that connect the standards' file server: the first drops any
// connection to it without asking, the second connects with the share's login (the password as an
// argument of its own; without a user name, as the signed-in Windows user). The server is written
// \\name whether the setting gives name, \\name or //name (a share path after the name is kept).
// None when no server is set.
QList<ShareCommand> shareConnectCommands(const StandardsShare& share);

// Runs the commands hidden and without waiting for them, on Windows. Elsewhere nothing runs: the
// share is mounted by the system and the stored picture paths are read as they are.
void connectStandardsShare(const StandardsShare& share);
