#include "boards/frm_S_ImgSHow_One.h"

#include "boards/MouldWatch.h"
#include "boards/OrderBoard.h"
#include "data/Clock.h"
#include "data/ConnectionNote.h"
#include "data/Database.h"
#include "grid/SpreadView.h"
#include "input/TouchStyle.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

namespace col = boardcolumn;

// The board's first widths but for the shown text columns: the customer's 35 cut the demo plant's
// "현대자동차(주) 울산공장" at both screen sizes and the delivered quantity's 12 cut six figures; they
// take the width from the product name and standard, which had room to spare.
const GridColumn kColumns[] = {
    {.id = col::kStatus, .header = QStringLiteral("완료\r\n유무"), .width = 11, .halign = 2, .hidden = true},
    {.id = col::kOrderNo, .header = QStringLiteral("수주\r\n번호"), .width = 30, .halign = 2, .hidden = true},
    {.id = col::kLineNo, .width = 15, .halign = 2, .hidden = true},
    {.id = col::kCustomerCode, .width = 20, .hidden = true},
    {.id = col::kCustomer, .width = 45, .halign = 2},
    {.id = col::kReceived, .width = 12, .type = gridcell::Date, .halign = 2, .hidden = true},
    {.id = col::kRequestedDate,
     .header = QStringLiteral("고객요청\r\n납품일자"),
     .width = 27,
     .type = gridcell::Date,
     .halign = 2,
     .hidden = true},
    {.id = col::kPartNo, .width = 30, .hidden = true},
    {.id = col::kProductName, .width = 45},
    {.id = col::kStandard, .width = 43},
    {.id = col::kRequestedQty,
     .header = QStringLiteral("고객요청\r\n납품수량"),
     .width = 19,
     .type = gridcell::Number,
     .halign = 1},
    {.id = col::kDeliveredQty,
     .header = QStringLiteral("납품\r\n수량"),
     .width = 19,
     .type = gridcell::Number,
     .halign = 1},
    {.id = col::kDeliveryDate,
     .header = QStringLiteral("납품\r\n일자"),
     .width = 26,
     .type = gridcell::Date,
     .halign = 2},
    // Only the note is left open for typing.
    {.id = col::kNote, .width = 19, .halign = 2, .locked = false},
    {.id = col::kRegistered, .width = 10, .hidden = true},
    {.id = col::kRegisteredBy, .width = 10, .hidden = true},
};
constexpr int kColumnCount = int(std::size(kColumns));

const QString kCaption = QStringLiteral("이미지 로더 1");
// The row numbers' column, in character widths: two digits whole in the grid's font.
constexpr int kRowNumberWidth = 7;
const int kDesignWidth = touchstyle::fromTwips(28500);

} // namespace

frm_S_ImgSHow_One::frm_S_ImgSHow_One(Database& db, Notifier& notifier, const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_db(db), m_clock(clock), m_grid(db), m_errorBox(notifier)
{
    setObjectName(QStringLiteral("frm_S_ImgSHow_One"));
    setWindowTitle(kCaption);

    // 28500 x 15600 twips at the top of the screen, kept inside the screen it opens on.
    QSize size(kDesignWidth, touchstyle::fromTwips(15600));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    setFixedSize(size);
    move(touchstyle::fromTwips(45), 0);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);

    // The notes one above the other beside the clock, so that both show whole on a narrow screen;
    // white on dark red (7.4:1) for the lost connection, black on orange (9:1) for the moulds.
    auto* band = new QHBoxLayout;
    auto* notes = new QVBoxLayout;
    lblStale = new QLabel(this);
    lblStale->setObjectName(QStringLiteral("lblStale"));
    lblStale->setStyleSheet(QStringLiteral("background: #B00000; color: #FFFFFF; padding: 2px 8px;"));
    lblMouldWatch = new QLabel(this);
    lblMouldWatch->setObjectName(QStringLiteral("lblMouldWatch"));
    lblMouldWatch->setStyleSheet(QStringLiteral("background: #FF8C00; color: #000000; padding: 2px 8px;"));
    for (QLabel* note : {lblStale, lblMouldWatch}) {
        note->setFont(boardpiece::bandFont());
        note->setWordWrap(true);
        note->hide();
        notes->addWidget(note);
    }
    band->addLayout(notes, 1);
    boardpiece::addClock(*this, *band, clock);
    root->addLayout(band);

    m_frame = new QGroupBox(orderBoardCaption(m_page), this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFont(touchstyle::font(QStringLiteral("굴림"), 12, true));
    auto* frameLayout = new QVBoxLayout(m_frame);
    ss = new SpreadView(m_frame);
    ss->setObjectName(QStringLiteral("ss"));
    frameLayout->addWidget(ss);
    root->addWidget(m_frame, 1);

    m_refreshCycle = new BoardRefreshCycle(*this, [this] { refresh(m_page.number + 1); });
    root->addWidget(m_refreshCycle->bar());

    m_grid.setSpr(ss);
    ss->viewport()->installEventFilter(this);
    lsGridInit();
    // A proportional layout: the shown columns share the grid's width as the window changes size.
    m_grid.keepColumnsFitted();
}

void frm_S_ImgSHow_One::lsGridInit()
{
    const auto scaled = [this](int size) { return qMax(1, qRound(size * m_scale)); };
    // Text shrinks a little faster than the columns: the cell margins do not shrink at all.
    const int fontSize = qMax(1, qRound(25 * (m_scale < 1.0 ? m_scale * 0.95 : 1.0)));
    m_grid.SetInit(0, kColumnCount, scaled(60), 0, fontSize, false, true, false, QStringLiteral("1"), true);
    m_grid.SetHeadInit(0, scaled(20), true, scaled(60));
    m_grid.SetHeadInitRow(0, fontSize, false, scaled(kRowNumberWidth));
    m_grid.setColumns(kColumns);
    m_grid.SetColor(1, kColumnCount, -1, -1, orderboard::kOnTimeColor);
    m_grid.SetForeColor2(1, -1, kColumnCount, -1, orderboard::kTextColor);
    // Nobody scrolls a wall board: it shows its rows a page at a time.
    ss->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ss->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page "n / m" in the frame's caption reads as far as the rows do.
    m_frame->setFont(touchstyle::font(QStringLiteral("굴림"), fontSize, true));
}

// The board is laid out for a 1900-pixel window; on a smaller screen the grid's fonts and rows
// shrink with it, as the columns do, so that nothing is cut off.
void frm_S_ImgSHow_One::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double scale = qMin(1.0, width() / double(kDesignWidth));
    if (qAbs(scale - m_scale) < 0.01)
        return;
    m_scale = scale;
    const bool filled = m_grid.MaxRows() > 0;
    lsGridInit();
    if (filled)
        lsQuery();
}

// As many rows make a page as the grid shows whole: a new size shows the page anew.
bool frm_S_ImgSHow_One::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ss->viewport() && event->type() == QEvent::Resize && m_page.number > 0)
        showPage(m_page.number);
    return QWidget::eventFilter(watched, event);
}

void frm_S_ImgSHow_One::lsQuery()
{
    // A fill starts at the top: the page shown stays the page shown until the next tick.
    refresh(qMax(1, m_page.number));
}

void frm_S_ImgSHow_One::refresh(int page)
{
    const quint64 started = ++m_refreshesStarted;
    // Nobody answers questions at a wall board: while the connection is gone, every refresh tries
    // to open it again.
    if (!m_db.isOpen())
        m_db.reconnectQuietly();
    m_grid.SetbindRS(orderBoardQuery(m_db.dialect()), kCaption);
    const bool fresh = !m_grid.lastFillFailed();
    if (fresh) {
        colourRows();
        m_grid.setActiveCell(0, m_grid.MaxRows());
        showMouldWarnings();
    }
    if (started < m_refreshDrawn)
        return;
    m_refreshDrawn = started;
    if (fresh)
        m_lastGoodRefresh = m_clock.now();
    showFreshness(fresh);
    showPage(page);
}

void frm_S_ImgSHow_One::showMouldWarnings()
{
    const QDateTime now = m_clock.now();
    if (!mouldWatchDue(m_mouldsReadAt, now))
        return;
    Rows moulds;
    const bool read = m_db.queryAt(mouldWatchQuery(m_db.dialect()), kCaption, moulds);
    // A failed reading is tried again at the next refresh.
    if (read)
        m_mouldsReadAt = now;
    const QString note = read ? mouldWarningNote(mouldWarnings(moulds, m_clock.today())) : QString();
    lblMouldWatch->setText(note);
    lblMouldWatch->setVisible(!note.isEmpty());
}

void frm_S_ImgSHow_One::showFreshness(bool fresh)
{
    lblStale->setVisible(!fresh);
    if (!fresh)
        lblStale->setText(connectionLostNote(m_lastGoodRefresh, m_clock.today()));
    m_refreshCycle->showFreshness(fresh);
}

// A page is as many rows as the grid shows whole, and only those rows are on screen: no part of the
// next page shows below them, and the last page shows just the rows left over.
void frm_S_ImgSHow_One::showPage(int number)
{
    const int rowHeight = ss->verticalHeader()->defaultSectionSize();
    const int rowsPerPage = rowHeight > 0 ? ss->viewport()->height() / rowHeight : 1;
    m_page = boardPage(m_grid.MaxRows(), rowsPerPage, number);
    m_frame->setTitle(orderBoardCaption(m_page));
    {
        const auto pause = m_grid.pauseDrawing();
        for (int row = 1; row <= m_grid.MaxRows(); ++row)
            m_grid.SetRowHidden(row, row < m_page.firstRow || row > m_page.lastRow);
    }
    ss->scrollToTop();
}

void frm_S_ImgSHow_One::colourRows()
{
    const QDate today = m_clock.today();
    const auto pause = m_grid.pauseDrawing();
    for (int row = 1; row <= m_grid.MaxRows(); ++row) {
        const std::optional<int> colour = orderBoardRowColor(m_grid.TextWithColID(col::kStatus, row),
                                                             m_grid.TextWithColID(col::kRequestedDate, row), today);
        if (!colour) {
            m_errorBox.show();
            return;
        }
        // Rows are white through their columns (lsGridInit) and every fill makes them anew: only
        // the overdue ones need a colour of their own.
        if (*colour != orderboard::kOnTimeColor)
            m_grid.SetColor(1, kColumnCount, row, row, *colour);
    }
}
