#pragma once

#include "boards/BoardPieces.h"
#include "boards/OrderBoard.h"
#include "grid/clsSpread.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class Clock;
class Database;
class Notifier;
class QGroupBox;
class QLabel;
class SpreadView;

// Wall display of the plant's open sales orders: refreshed every ten seconds (the progress bar
// shows the time to the next refresh), overdue orders in light red, a clock in the top band. Rows
// that do not fit are shown a page at a time, one page further at each refresh. When the database
// cannot be reached it keeps its last rows, says so in red and reconnects at the next refresh.
class frm_S_ImgSHow_One final : public QWidget {
    Q_OBJECT
public:
    frm_S_ImgSHow_One(Database& db, Notifier& notifier, const Clock& clock, QWidget* parent = nullptr);

    // Fills the grid from the open orders and colours the rows.
    void lsQuery();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lsGridInit();
    void colourRows();
    // Fills and colours the grid, says whether its rows are fresh, and shows page `page`.
    void refresh(int page);
    void showFreshness(bool fresh);
    // Names the running machines whose mould has used 90 % of its check limit; read once a minute.
    void showMouldWarnings();
    // Scrolls page `number` (the first when there is none such) to the top and names it.
    void showPage(int number);

    Database& m_db;
    const Clock& m_clock;
    QLabel* lblStale = nullptr;
    QLabel* lblMouldWatch = nullptr;
    QGroupBox* m_frame = nullptr;
    SpreadView* ss = nullptr;
    BoardRefreshCycle* m_refreshCycle = nullptr;
    clsSpread m_grid;
    BoardErrorBox m_errorBox;
    BoardPage m_page{1, 0, 0, 1}; // page 0: none shown yet, the first refresh shows page 1
    std::optional<QDateTime> m_lastGoodRefresh;
    std::optional<QDateTime> m_mouldsReadAt;
    // Refreshes started and the latest one drawn: a refresh can run while an earlier one waits on
    // its message box, and the earlier one must not draw over it afterwards.
    quint64 m_refreshesStarted = 0;
    quint64 m_refreshDrawn = 0;
    double m_scale = 1.0;
};
