#pragma once

#include "grid/clsSpread.h"

#include <QWidget>

class Clock;
class Database;
class Notifier;
class QLabel;
class QProgressBar;
class QTableWidget;
class QTimer;

// Wall display of the plant's open sales orders: refreshed every ten seconds (the progress bar
// shows the time to the next refresh), overdue orders in light red, a clock in the top band.
class frm_S_ImgSHow_One final : public QWidget {
    Q_OBJECT
public:
    frm_S_ImgSHow_One(Database& db, Notifier& notifier, const Clock& clock, QWidget* parent = nullptr);

    // Fills the grid from the open orders and colours the rows.
    void lsQuery();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void lsGridInit();
    void onRefreshTick();
    void onClockTick();
    void colourRows();

    Database& m_db;
    Notifier& m_notifier;
    const Clock& m_clock;
    QLabel* lblDate = nullptr;
    QLabel* lblTime = nullptr;
    QTableWidget* ss = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    clsSpread m_grid;
    bool m_errorShown = false;
    double m_scale = 1.0;
};
