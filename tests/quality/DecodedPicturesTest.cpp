#include "quality/DecodedPictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

bool drawPicture(const QString& path, const QColor& colour)
{
    QImage picture(960, 800, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path);
}

// A standard's drawing is decoded at its first showing and kept while its file stays as it was; a
// drawing saved over it (a later modification time) is decoded again, and a file gone shows none.
TEST(DecodedPictures, KeptUntilTheirFileChanges)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("86511-AA000.png"));
    ASSERT_TRUE(drawPicture(path, Qt::red));
    DecodedPictures pictures;
    const QPixmap first = pictures.load(path);
    ASSERT_FALSE(first.isNull());
    QPixmapCache::clear(); // Qt's own cache would otherwise hand the same picture back
    EXPECT_EQ(pictures.load(path).cacheKey(), first.cacheKey()) << "kept, not decoded again";

    ASSERT_TRUE(drawPicture(path, Qt::blue));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QFileInfo(path).lastModified().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    const QPixmap changed = pictures.load(path);
    EXPECT_NE(changed.cacheKey(), first.cacheKey());
    EXPECT_EQ(changed.toImage().pixelColor(480, 400), QColor(Qt::blue));

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(pictures.load(path).isNull());
    EXPECT_TRUE(pictures.load(folder.filePath(QStringLiteral("missing.png"))).isNull());
}

} // namespace
