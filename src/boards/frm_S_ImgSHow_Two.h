#pragma once

#include "boards/BoardPieces.h"
#include "boards/ImageBoard.h"

#include <QPixmap>
#include <QWidget>

class Clock;
class Database;
class Notifier;

// The product picture of the image board: drawn as large as the frame allows, its proportions kept
// (a product photo stretched to a wide wall screen would be no likeness), on white with a border.
// Without a picture it says so.
class ProductPicture final : public QWidget {
public:
    explicit ProductPicture(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};

// Wall display of the product being made on the machines whose product this PC shows (img_ip is
// the PC's address, Monitor "2"): its picture by part number, the fallback picture when there is
// none, looked for again every ten seconds (the progress bar shows the time to the next look), a
// clock in the top band. A failed look says "연결오류" and the cycle goes on; while the database
// cannot be reached, each look first tries to connect again.
//
// Size: the window opens on the second monitor when there is one (the screen at x = 1366, where
// the display PCs' second screen starts) and fills that screen; the picture scales with it.
class frm_S_ImgSHow_Two final : public QWidget {
    Q_OBJECT
public:
    frm_S_ImgSHow_Two(Database& db, Notifier& notifier, const Clock& clock, ImageBoardFiles files,
                      QWidget* parent = nullptr);

    // Looks up the running product and shows its picture.
    void lsQuery();

private:
    void showPicture(const QString& file);
    QPixmap fallbackPicture() const;

    Database& m_db;
    Notifier& m_notifier;
    ImageBoardFiles m_files;
    ProductPicture* imgProduct = nullptr;
    BoardRefreshCycle* m_refreshCycle = nullptr;
    BoardErrorBox m_errorBox;
};
