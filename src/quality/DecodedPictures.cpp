#include "quality/DecodedPictures.h"

#include <QFileInfo>

#include <algorithm>

QPixmap DecodedPictures::load(const QString& path)
{
    const QFileInfo file(path);
    const QDateTime modified = file.lastModified();
    const qint64 size = file.size();
    if (const Decoded* kept = m_decoded.object(path); kept && kept->modified == modified && kept->size == size)
        return kept->picture;
    QPixmap picture;
    if (!picture.load(path)) {
        m_decoded.remove(path);
        return {};
    }
    const qsizetype costKb = std::max<qsizetype>(1, qsizetype(picture.width()) * picture.height() * 4 / 1024);
    m_decoded.insert(path, new Decoded{modified, size, picture}, costKb);
    return picture;
}
