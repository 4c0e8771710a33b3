#pragma once

#include <QCache>
#include <QDateTime>
#include <QPixmap>
#include <QString>

// Pictures read from their files, kept decoded by path while the file stays as it was: a
// standard's drawing (960 × 800) takes far longer to decode than the screen showing it takes to
// open. A file whose modification time or size changed since is decoded again.
class DecodedPictures {
public:
    // The picture of the file at `path`; null when it cannot be read or decoded.
    QPixmap load(const QString& path);

private:
    struct Decoded {
        QDateTime modified;
        qint64 size = 0;
        QPixmap picture;
    };
    // A few standards' drawings, about 3 MB each: the products a terminal moulds in a week.
    static constexpr qsizetype kCapacityKb = 32 * 1024;
    QCache<QString, Decoded> m_decoded{kCapacityKb};
};
