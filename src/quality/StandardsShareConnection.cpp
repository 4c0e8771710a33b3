#include "quality/StandardsShareConnection.h"

#ifdef Q_OS_WIN
#include "quality/ShareLogin_win.h"

#include <thread>
#endif

QString shareRemoteName(const StandardsShare& share)
{
    QString name = share.server.trimmed();
    name.replace(u'/', u'\\');
    while (name.startsWith(u'\\'))
        name.remove(0, 1);
    while (name.endsWith(u'\\'))
        name.chop(1);
    if (name.isEmpty())
        return {};
    if (!name.contains(u'\\'))
        name += QStringLiteral("\\IPC$");
    return QStringLiteral("\\\\") + name;
}

void connectStandardsShare(const StandardsShare& share)
{
#ifdef Q_OS_WIN
    const QString remote = shareRemoteName(share);
    if (remote.isEmpty())
        return;
    std::thread([remote = remote.toStdWString(), user = share.user.toStdWString(),
                 password = share.password.toStdWString()] { connectShareWithLogin(remote, user, password); })
        .detach();
#else
    Q_UNUSED(share);
#endif
}
