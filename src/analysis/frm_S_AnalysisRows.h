#pragma once

#include "data/Statement.h"
#include "grid/clsSpread.h"

#include <QDialog>

class Database;
class SpreadView;

// The rows behind a touched Pareto bar: machine, production row, what it was, when, and its
// quantity or minutes. "닫기" (`cmdClose`) closes it.
class frm_S_AnalysisRows final : public QDialog {
    Q_OBJECT
public:
    frm_S_AnalysisRows(Database& db, const QString& title, const Rows& rows, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    SpreadView* ss = nullptr;
    clsSpread m_grid;
};
