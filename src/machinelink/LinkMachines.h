#pragma once

#include "machinelink/LinkSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The links whose machine is one of this terminal's (B_EQUIPMENT.ipaddress). A section for a machine
// the plant does not have, or one of another terminal, is left out with its reason (Korean, naming
// the section) in `problems`: its shots would be written to a job this terminal does not run. When
// the machines cannot be read, every link is kept (the data layer has told why), so that counting
// goes on.
QList<LinkSettings> linksOfThisTerminal(Database& db, const QList<LinkSettings>& links, const QString& terminalIp,
                                        QStringList& problems);
