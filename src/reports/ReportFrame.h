#pragma once

#include "grid/clsSpread.h"
#include "terminal/TerminalNavigator.h"

#include <QColor>
#include <QDate>
#include <QWidget>

#include <array>
#include <span>

class HeaderBar;
class QHBoxLayout;
class QLabel;
class SpreadView;
class TouchButton;
struct TerminalServices;

// The frame the three report screens share: the tab bar with its clock, a title band, the grid, a
// command band with the find-all button, and up to seven process buttons for the processes of this
// terminal's machines. A process button narrows the grid to its process, find-all shows them all;
// the chosen one is orange. The tabs go through the terminal's navigator.
class ReportFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kProcessButtonCount = 7;

    // Every process (btnFind): what the tabs of the other screens run after showing this one.
    void findAll();
    // The grid to a spreadsheet (btnExcel): the report's name as the page title, its day on the left
    // and the process shown on the right of the page header.
    QString exportToExcel();

protected:
    struct Look {
        QString name;
        ReportScreen own;
        QString findAllCaption;
        QColor background;
    };
    ReportFrame(TerminalServices& services, TerminalNavigator& navigator, const Look& look);

    // Fills the grid for the process filter (empty: every process), through fillGrid.
    virtual void runQuery() = 0;
    // Runs after a choice of process or find-all has filled the grid.
    virtual void afterChoice() {}
    // The day the process buttons and the query are for.
    virtual QDate reportDate() const;

    // Lays the grid out: rows 35 high in bold 13 point, one header row, the given columns.
    // operationMode 2: a touch marks the whole row.
    void layOutGrid(int operationMode, std::span<const GridColumn> columns);
    // Refreshes the process buttons, then fills the grid.
    void requery();
    // Fills the grid from the query. A query that fails (reported by the grid) leaves the grid
    // empty: rows of another day or process under the new title would be printed from.
    void fillGrid(const Statement& query);
    void chooseProcess(int index);
    QString processFilter() const { return m_processFilter; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    TerminalServices& m_services;
    clsSpread m_grid;
    SpreadView* ss = nullptr;
    QLabel* lblWC_name = nullptr;
    TouchButton* btnFind = nullptr;
    TouchButton* btnExcel = nullptr;
    // Where a screen adds its own controls: left of the title, right of the find-all button.
    QHBoxLayout* m_titleBand = nullptr;
    QHBoxLayout* m_commandBand = nullptr;

private:
    void refreshProcessButtons();
    void connectTabs(HeaderBar& header, ReportScreen own);

    TerminalNavigator& m_navigator;
    QString m_name;
    ReportScreen m_own;
    QString m_processFilter;
    std::array<TouchButton*, kProcessButtonCount> btnEquipment{};
};
