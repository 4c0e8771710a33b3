#pragma once

#include "grid/clsSpread.h"
#include "quality/DecodedPictures.h"
#include "quality/InspectionHandOver.h"
#include "quality/InspectionJudgement.h"
#include "quality/InspectionSave.h"

#include <QPixmap>
#include <QWidget>

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class SpreadView;
class QTimer;
class TouchLabel;
struct TerminalServices;

// The inspection of the running job ("자주검사등록"): one grid row per item of the product's
// registered standard with the first, middle and last piece's samples, judged as they are entered
// (quality/InspectionJudgement.h), the picture of the standard, the inspector and the overall
// verdict. The day report keeps one instance and opens it for its job with open(); "등     록" saves
// it (then the screen closes and is set up afresh, hidden and empty until the next opening),
// "취      소" closes it, "성형조건" opens the moulding condition sheet of the same job.
class frm_S_jajutest final : public QWidget {
    Q_OBJECT
public:
    explicit frm_S_jajutest(TerminalServices& services, QWidget* parent = nullptr);
    ~frm_S_jajutest() override;

    // Fills the named fields from the hand-over, loads the grid (lsQuery) and shows the screen.
    void open(const InspectionHandOver& handOver);

    // Fills the grid and the inspector and entry-complete fields from the database, then loads the
    // standard's picture.
    void lsQuery();

    // Writes a sample or check value entered for a cell (a grid row from 1, a column by its
    // identifier, x1 to 검사확인) and judges the row, as the keypad's answer does.
    void enterValue(int row, const QString& columnId, const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildTitle();
    QWidget* buildFields();
    QWidget* buildBottomBar();
    // What loading the screen does, again after each save: the dates, the share and the grid.
    void setUp();
    void lsGridInit();
    // Empties every field and the grid and hides the screen until the next opening.
    void reload();
    void loadStandardPicture();
    void onClockTick();

    void onCellClicked(int gridRow, int column);
    // Judges the row of a changed sample cell (grid column from 1, row from 1).
    void judgeCell(int column, int row);
    void onInspectorClicked();
    void onPictureClicked();
    void onSave();
    void onDelete();
    void onMouldConditions();

    InspectedJob inspectedJob() const;
    InspectionEntry entry() const;
    QStringList itemVerdicts() const;
    void enterRemark(int row);
    QList<ItemSamples> gridSamples() const;
    void setVerdict(bool passed);
    void inform(const QString& text);

    TerminalServices& m_services;
    InspectionHandOver m_handOver;
    clsSpread m_grid;
    QPixmap m_picture;
    // The standards' drawings this screen decoded, for its next openings.
    DecodedPictures m_pictures;

    SpreadView* ss = nullptr;
    QDateEdit* dtpSt_date = nullptr;
    QDateEdit* dtptest_date = nullptr;
    QLabel* lbl_seq = nullptr;
    QLabel* lblpumbun = nullptr;
    QLabel* lblproduct_name = nullptr;
    QLabel* lbl_jaju_num = nullptr;
    QLabel* lbltest_num = nullptr;
    TouchLabel* lbl_employee = nullptr;
    QLabel* lblemployee_no = nullptr;
    QLabel* lbljuya = nullptr;
    QLabel* lblProduct_code = nullptr;
    QLabel* lblipha_su = nullptr;
    QLabel* lblJisi_Cnt = nullptr;
    QLabel* lblcar_name = nullptr;
    QLabel* lblstandard = nullptr;
    QLabel* lbldelete_type = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblTime = nullptr;
    TouchLabel* imgProduct = nullptr;
    QRadioButton* optPass = nullptr;
    QRadioButton* optNotpass = nullptr;
    QRadioButton* optCheck = nullptr;
    QTimer* Timer1 = nullptr;
};
