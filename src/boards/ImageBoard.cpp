#include "boards/ImageBoard.h"

#include "data/Schema.h"

#include <QDir>

Statement imageBoardQuery(const SqlDialect& d, const QString& displayIp)
{
    return {QStringLiteral("SELECT ") + d.selectList({{QStringLiteral("B_JM.pumbun"), imageboardcolumn::kPartNo}}) +
                QStringLiteral(" FROM B_JAKUPJISI_MASTER B_JM"
                               " INNER JOIN B_EQUIPMENT B_E ON B_E.equipment_code = B_JM.equipment_code"
                               " WHERE B_E.img_ip = ? AND B_E.Monitor = ? AND B_JM.end_yn = ? AND B_JM.Real_Jakup = ?"
                               " ORDER BY B_JM.equipment_code, B_JM.seq DESC"),
            {displayIp, schema::code::monitorShown, schema::code::orderRunning, schema::code::realJakupShown}};
}

QString defaultImageFolder(const QString& programFolder, const QString& ownIp, bool windows)
{
    if (windows)
        return QStringLiteral("\\\\") + ownIp + QStringLiteral("\\c$\\img\\");
    return QDir(programFolder).filePath(QStringLiteral("img"));
}

bool isSafePictureName(const QString& partNo)
{
    return !partNo.isEmpty() && !partNo.contains(u'/') && !partNo.contains(u'\\') &&
           !partNo.contains(QStringLiteral("..")) && !partNo.contains(u':') && !partNo.contains(QChar(u'\0'));
}

QString productPicturePath(const QString& folder, const QString& partNo)
{
    // A fixed-width column of the plant database pads the part number with spaces.
    const QString name = partNo.trimmed();
    if (!isSafePictureName(name))
        return {};
    QString path = folder;
    if (!path.endsWith(u'/') && !path.endsWith(u'\\'))
        path += u'/';
    return path + name + QStringLiteral(".jpg");
}
