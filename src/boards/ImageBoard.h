#pragma once

#include "data/SqlDialect.h"
#include "data/Statement.h"

#include <QString>

// The product image board's query column (its identifier).
namespace imageboardcolumn {
inline const QString kPartNo = QStringLiteral("품번");
} // namespace imageboardcolumn

// The part numbers of the orders running now (end_yn "2", Real_Jakup "1") on the machines that show
// their product on the display PC at `displayIp` (img_ip, Monitor "2"). The first row decides: the
// first machine by code, its latest order.
Statement imageBoardQuery(const SqlDialect& dialect, const QString& displayIp);

namespace imageboard {
// The picture shown when no product picture can be shown, under the program folder.
inline const QString kFallbackPicture = QStringLiteral("img/no_photo.gif");
} // namespace imageboard

// The picture folder of an installation without the ImageFolder setting: on Windows the display PC's
// own administrative share, "\\<ip>\c$\img\"; elsewhere the folder "img" under the program folder.
QString defaultImageFolder(const QString& programFolder, const QString& ownIp, bool windows);

// Whether a part number (from the database) can be used as a file name as it stands: not empty, no
// path separator ("/" or "\"), no "..", no drive prefix or other ":", no NUL. Any other part number
// would name a file elsewhere than in the picture folder.
bool isSafePictureName(const QString& partNo);

// The product's picture file "<folder>/<part number>.jpg" (the part number without outer spaces);
// empty when the part number is not safe as a file name (the board then shows the fallback picture).
QString productPicturePath(const QString& folder, const QString& partNo);

// Where the image board finds its pictures.
struct ImageBoardFiles {
    // The program folder: the fallback picture is kFallbackPicture under it.
    QString programFolder;
    // The installation's ImageFolder; empty: defaultImageFolder of this platform.
    QString imageFolder{};
    // The installation's TerminalIp; empty: the host lookup gives the display PC's address.
    QString terminalIpSetting{};
};
