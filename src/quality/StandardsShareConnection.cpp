#include "quality/StandardsShareConnection.h"

#include <QProcess>

QList<ShareCommand> shareConnectCommands(const StandardsShare& share)
{
    QString name = share.server.trimmed();
    name.replace(u'/', u'\\');
    while (name.startsWith(u'\\'))
        name.remove(0, 1);
    if (name.isEmpty())
        return {};
    const QString server = QStringLiteral("\\\\") + name;
    const QString net = QStringLiteral("net");
    QStringList connect{QStringLiteral("use"), server};
    if (!share.user.isEmpty())
        connect << share.password << QStringLiteral("/user:") + share.user;
    return {{net, {QStringLiteral("use"), server, QStringLiteral("/d"), QStringLiteral("/y")}}, {net, connect}};
}

void connectStandardsShare(const StandardsShare& share)
{
#ifdef Q_OS_WIN
    constexpr unsigned long kCreateNoWindow = 0x08000000; // CREATE_NO_WINDOW
    for (const ShareCommand& command : shareConnectCommands(share)) {
        QProcess process;
        process.setProgram(command.program);
        process.setArguments(command.arguments);
        process.setCreateProcessArgumentsModifier(
            [](QProcess::CreateProcessArguments* arguments) { arguments->flags |= kCreateNoWindow; });
        process.startDetached();
    }
#else
    Q_UNUSED(share);
#endif
}
