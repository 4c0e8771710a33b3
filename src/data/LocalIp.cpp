/*
 * Determines the terminal's address: a configured one wins, otherwise the host name is resolved
 * and the last IPv4 entry taken. A missing host name and a missing address each show one message
 * and give an empty result.
 */
#include "data/LocalIp.h"

#include "data/Notifier.h"

#include <QHostInfo>
#include <cerrno>

QString lastIpv4(const QList<QHostAddress>& addresses)
{
    for (auto it = addresses.crbegin(); it != addresses.crend(); ++it) {
        if (it->protocol() == QAbstractSocket::IPv4Protocol)
            return it->toString();
    }
    return {};
}

// With an override no lookup takes place; otherwise fromName blocks the calling thread until the
// resolver answers.
QString GetLocalIp(const QString& overrideIp, Notifier& notifier)
{
    if (!overrideIp.trimmed().isEmpty())
        return overrideIp.trimmed();

    // Cleared so that the message cannot show a number left by an earlier call.
    errno = 0;
    const QString hostName = QHostInfo::localHostName().trimmed();
    if (hostName.isEmpty()) {
        notifier.message(kProgramTitle, QStringLiteral("Windows Sockets Error ") + QString::number(errno),
                         Notifier::Icon::None);
        return {};
    }
    // A lookup that finds no IPv4 address is as useless to the lists as one that fails.
    const QString ip = lastIpv4(QHostInfo::fromName(hostName).addresses());
    if (ip.isEmpty())
        notifier.message(kProgramTitle, QStringLiteral("Winsock.dll is not responding."), Notifier::Icon::None);
    return ip;
}
