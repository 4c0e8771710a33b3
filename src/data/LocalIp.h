#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

class Notifier;

// The terminal's own IPv4 address as dotted text, by which every list of the terminal's machines
// is filtered. `overrideIp` is the installation's address (TerminalIp); when it is empty the host
// name is looked up. On failure a plain box is shown and the result is empty, so that the lists
// show nothing.
QString GetLocalIp(const QString& overrideIp, Notifier& notifier);

// The last IPv4 address of a host lookup's list as dotted text (other protocols are skipped);
// empty when the list has none.
QString lastIpv4(const QList<QHostAddress>& addresses);
