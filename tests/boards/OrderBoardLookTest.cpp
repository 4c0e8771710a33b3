// The order status board read across a room: every text whole, every text readable on its
// background, and whole pages of rows.
#include "boards/frm_S_ImgSHow_One.h"
#include "fixtures/Contrast.h"
#include "fixtures/DemoPlantFixture.h"
#include "grid/GridHeaderView.h"
#include "grid/SpreadView.h"
#include "workorders/GridTextFit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The board on the screens it hangs on: its design size on a 1920x1080 screen, the whole screen,
// and the 1280x1024 screens.
const QSize kBoardSizes[] = {QSize(1900, 1040), QSize(1920, 1080), QSize(1280, 1024)};

std::string sizeName(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString();
}

SpreadView* gridOf(QWidget& board)
{
    return board.findChild<SpreadView*>(QStringLiteral("ss"));
}

QGroupBox* frameOf(QWidget& board)
{
    return board.findChild<QGroupBox*>(QStringLiteral("frame"));
}

void showAt(QWidget& board, QSize size)
{
    board.setFixedSize(size);
    board.show();
    QApplication::processEvents();
}

// One refresh of the timer: the next page.
void refresh(QWidget& board)
{
    auto* timer = board.findChild<QTimer*>(QStringLiteral("Timer1"));
    for (int tick = 0; tick < 100; ++tick)
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    QApplication::processEvents();
}

// Where the frame's caption (the page "n / m") is drawn, in the frame.
QRect captionRect(QGroupBox& frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
}

// The board's labels and its frame's caption that do not show whole.
QStringList clippedBoardTexts(QWidget& board)
{
    QStringList clipped;
    for (const QLabel* label : board.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect onBoard(label->mapTo(&board, QPoint(0, 0)), label->size());
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        if (!fits || !board.rect().contains(onBoard))
            clipped << QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text());
    }
    QGroupBox& frame = *frameOf(board);
    const QFontMetrics metrics(frame.font());
    const QRect caption = captionRect(frame);
    if (metrics.horizontalAdvance(frame.title()) > caption.width() || metrics.height() > caption.height() ||
        !frame.rect().contains(caption))
        clipped << QStringLiteral("caption \"%1\"").arg(frame.title());
    return clipped;
}

// Every text the board paints with what it is painted on, read off a picture of the board: the
// shown header cells, the row numbers and cells that hold text, the labels and the frame's caption.
struct Painted {
    QString where;
    contrast::PaintedPair pair;
};

QList<Painted> paintedTexts(QWidget& board)
{
    const QImage picture = board.grab().toImage();
    QList<Painted> painted;
    // Inside its outline and the style's margins: the text and its background only.
    const auto read = [&](const QString& where, const QWidget& widget, const QRect& area) {
        const QRect onBoard(widget.mapTo(&board, area.topLeft()), area.size());
        painted.append({where, contrast::paintedPair(picture, onBoard.adjusted(3, 3, -3, -3))});
    };

    SpreadView& grid = *gridOf(board);
    const auto* header = qobject_cast<const GridHeaderView*>(grid.horizontalHeader());
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        if (!header->text(0, column).isEmpty()) {
            read(QStringLiteral("header \"%1\"").arg(header->text(0, column)), *header->viewport(),
                 QRect(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height()));
        }
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QModelIndex index = grid.model()->index(row, column);
            const QRect cell = grid.visualRect(index);
            // Column 0 shows the row number.
            const QString text = column == 0 ? QString::number(row + 1) : index.data().toString();
            if (grid.isRowHidden(row) || text.isEmpty() || !grid.viewport()->rect().contains(cell))
                continue;
            read(QStringLiteral("row %1 \"%2\"").arg(row + 1).arg(text), *grid.viewport(), cell);
        }
    }
    for (const QLabel* label : board.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            read(QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text()), *label, label->contentsRect());
    }
    QGroupBox& frame = *frameOf(board);
    read(QStringLiteral("caption \"%1\"").arg(frame.title()), frame, captionRect(frame).adjusted(-3, -3, 3, 3));
    return painted;
}

QStringList poorContrasts(const QList<Painted>& painted)
{
    QStringList poor;
    for (const Painted& p : painted) {
        if (p.pair.ratio() < contrast::kText)
            poor << QStringLiteral("%1: %2 on %3, %4:1")
                        .arg(p.where, p.pair.ink.name(), p.pair.back.name())
                        .arg(p.pair.ratio(), 0, 'f', 2);
    }
    return poor;
}

bool paintsOn(const QList<Painted>& painted, const QColor& background)
{
    return std::any_of(painted.cbegin(), painted.cend(), [&](const Painted& p) { return p.pair.back == background; });
}

const QColor kOverdue(255, 128, 128);

// The demo plant's open orders: overdue and timely rows of its five customers, the longest of them
// "현대자동차(주) 울산공장" and "현대모비스(주) 아산공장", and a mould near its check.
class OrderBoardLook : public DemoPlantFixture {};

TEST_P(OrderBoardLook, EveryColumnShowsWholeAtEitherScreenSize)
{
    // A plausible long line beside the demo's: the longest name, the longest product, big numbers.
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO P_PRODUCT_SUJU (Order_no, No, customer_code, Order_Date, "
                                    "Demand_date, product_code, Demand_su, Nabpum_su, bigo, last_date, user_id, fin) "
                                    "VALUES ('SO261215', '1', 'C001', '2026-12-15', '2026-12-31', 'FG1007', "
                                    "128000, 127500, '재고확인', '2026-12-15', 'E1001', 0)")));
    for (const QSize size : kBoardSizes) {
        frm_S_ImgSHow_One board(terminal.db, terminal.notifier, terminal.clock);
        showAt(board, size);
        board.lsQuery();
        QApplication::processEvents();
        SpreadView& grid = *gridOf(board);
        ASSERT_EQ(grid.rowCount(), 26) << sizeName(size);
        EXPECT_EQ(clippedGridTexts(grid), QStringList()) << sizeName(size);
        EXPECT_EQ(clippedBoardTexts(board), QStringList()) << sizeName(size);
        // The page "n / m" reads as far as the rows.
        EXPECT_NE(frameOf(board)->title(), QStringLiteral("현황판")) << "the rows take several pages";
        EXPECT_GE(QFontInfo(frameOf(board)->font()).pixelSize(), QFontInfo(grid.font()).pixelSize()) << sizeName(size);
    }
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// Overdue rows stay light red, the others white, and each text reads at 4.5:1 at least on what it is
// painted on, the notes of a lost connection and of a mould near its check among them.
TEST_P(OrderBoardLook, EveryTextReadsOnItsBackground)
{
    for (const QSize size : kBoardSizes) {
        frm_S_ImgSHow_One board(terminal.db, terminal.notifier, terminal.clock);
        showAt(board, size);
        board.lsQuery();
        QApplication::processEvents();
        ASSERT_FALSE(board.findChild<QLabel*>(QStringLiteral("lblMouldWatch"))->isHidden());
        const QList<Painted> fresh = paintedTexts(board);
        EXPECT_TRUE(paintsOn(fresh, kOverdue)) << sizeName(size);
        EXPECT_TRUE(paintsOn(fresh, Qt::white)) << sizeName(size);
        EXPECT_EQ(poorContrasts(fresh), QStringList()) << sizeName(size);

        // The pages after the first (at 1280x1024 the board has two, and the third refresh shows
        // the first again).
        for (int page = 2; page <= 3; ++page) {
            refresh(board);
            EXPECT_EQ(poorContrasts(paintedTexts(board)), QStringList()) << sizeName(size) << " page " << page;
        }
    }

    // The orders' table gone: the board keeps its rows and says they are stale.
    frm_S_ImgSHow_One board(terminal.db, terminal.notifier, terminal.clock);
    showAt(board, QSize(1280, 1024));
    board.lsQuery();
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE P_PRODUCT_SUJU")));
    board.lsQuery();
    QApplication::processEvents();
    ASSERT_FALSE(board.findChild<QLabel*>(QStringLiteral("lblStale"))->isHidden());
    const QList<Painted> stale = paintedTexts(board);
    EXPECT_TRUE(paintsOn(stale, kOverdue));
    EXPECT_EQ(poorContrasts(stale), QStringList());
    EXPECT_EQ(clippedBoardTexts(board), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Engines, OrderBoardLook, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
