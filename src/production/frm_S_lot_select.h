#pragma once

#include "grid/clsSpread.h"
#include "production/LotSelectQueries.h"
#include "production/RunningJob.h"

#include <QDialog>
#include <QHash>

#include <optional>

class QLabel;
class QLineEdit;
class SpreadView;
struct TerminalServices;

// The lot selection of one row of the day report's lot grid: lists the lots of the row's component
// that have stock, warns when an older lot with stock should be drawn first, and answers the lot
// touched and saved, or the lot of a scanned label, which must be a lot of the component with stock
// and passes the same warning. The scanner types into the bar code box as a keyboard and ends with
// Enter.
class frm_S_lot_select final : public QDialog {
    Q_OBJECT
public:
    frm_S_lot_select(TerminalServices& services, const RunningJob& job, QWidget* parent = nullptr);

    // Hands the dialog the row's component and lot, the job's production row and machine, and
    // lists the component's lots.
    void lsProductCode(const QString& argProductCode, const QString& argLot_no, const QString& argOpSeqSub,
                       const QString& argEquipment_code);

    // Shows the dialog modally: the chosen lot with its stock, nothing when it was closed.
    std::optional<ChosenLot> ask();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void lsGridInit();
    void lsQuery();
    void onSave();
    void onBarcode();
    // Answers `lotNo` with its stock, after the first-in first-out warning when an older lot has stock.
    void take(const QString& lotNo, double stock);
    // Whether the operator still wants the lot when an older one has stock.
    bool drawAnyway(const QString& olderLot);
    void setHidden(const QString& name, const QString& text);

    TerminalServices& m_services;
    const RunningJob& m_job;
    QString m_productCode;
    QString m_lotNo;
    QString m_opSeqSub;
    QString m_equipmentCode;
    std::optional<ChosenLot> m_chosen;
    QHash<QString, QLabel*> m_hiddenFields;
    SpreadView* ss = nullptr;
    QLineEdit* txtBarcode = nullptr;
    QLabel* lblCurrentLot = nullptr;
    clsSpread m_grid;
};
