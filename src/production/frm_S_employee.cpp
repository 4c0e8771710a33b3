#include "production/frm_S_employee.h"

#include "data/Database.h"
#include "grid/SpreadView.h"
#include "input/KeyboardField.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "input/TouchWindow.h"
#include "input/frmKey2_Initials.h"
#include "input/frm_MSG_001.h"
#include "production/EmployeePicker.h"
#include "terminal/TerminalServices.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("frm_S_employee");
const QString kCaption = QStringLiteral("작업자 선택");

const GridColumn kColumns[] = {
    {.id = employeecolumn::kIdx, .width = 0, .hidden = true},
    {.id = employeecolumn::kEmployeeNo, .width = 25},
    {.id = employeecolumn::kName, .width = 25},
};

QLineEdit* searchBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 18, true));
    box->setMinimumHeight(touchstyle::kMinTouchTarget);
    return box;
}

void addHiddenField(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->hide();
}

} // namespace

frm_S_employee::frm_S_employee(TerminalServices& services, const RunningJob& job, QWidget& screenBehind,
                               QWidget* parent)
    : QDialog(parent), m_services(services), m_job(job), m_screenBehind(screenBehind), m_grid(services.db)
{
    setObjectName(kName);
    setWindowTitle(kCaption);
    frameTouchWindow(*this, QSize(10500, 12600), touchstyle::fromBgr(touchstyle::kTouchWindowBgr),
                     Qt::WindowStaysOnTopHint);
    // Across the top of the day report, leaving room below for its information boxes.
    move(screenBehind.mapToGlobal(QPoint((screenBehind.width() - width()) / 2, 0)));

    txtemployee_name = searchBox(QStringLiteral("txtemployee_name"), this);
    txtemployee_no = searchBox(QStringLiteral("txtemployee_no"), this);
    openKeyboardOnTouch(*txtemployee_name);
    openKeyboardOnTouch(*txtemployee_no);
    TouchButton* query =
        faceButton(QStringLiteral("cmd_query_0"), QStringLiteral("조회"), touchstyle::kFunctionFace, this);
    // A Korean name by touch: its initial consonants on their own keypad.
    TouchButton* initials =
        faceButton(QStringLiteral("cmdInitials"), QStringLiteral("초성"), touchstyle::kFunctionFace, this);
    query->setMinimumHeight(2 * touchstyle::kMinTouchTarget + 6);
    // The job the picker works for, kept in the named fields the operator does not see.
    addHiddenField(QStringLiteral("lblProcess_code"), job.processCode, this);
    addHiddenField(QStringLiteral("lblOp_seq_sub"), job.opSeqSub, this);

    auto* search = new QGridLayout;
    search->setSpacing(6);
    search->addWidget(touchstyle::captionBox(QStringLiteral("작 업 자"), this, 140), 0, 0);
    search->addWidget(txtemployee_name, 0, 1);
    search->addWidget(touchstyle::captionBox(QStringLiteral("사     번"), this, 140), 1, 0);
    search->addWidget(txtemployee_no, 1, 1);
    search->addWidget(initials, 0, 2);
    search->addWidget(query, 0, 3, 2, 1);
    search->setColumnStretch(1, 1);

    ss = new SpreadView(this);
    ss->setObjectName(QStringLiteral("ss"));

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    TouchButton* save = faceButton(QStringLiteral("cmdSave"), QStringLiteral("저장"), touchstyle::kConfirmFace, this);
    TouchButton* close = faceButton(QStringLiteral("Command14"), QStringLiteral("닫기"), touchstyle::kCancelFace, this);
    commands->addWidget(save);
    commands->addWidget(close);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 12, 12, 12);
    root->setSpacing(10);
    root->addLayout(search);
    root->addWidget(ss, 1);
    root->addLayout(commands);

    connect(query, &QPushButton::clicked, this, &frm_S_employee::lsQuery);
    connect(initials, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> typed = frmKey2_Initials(this).ask()) {
            txtemployee_name->setText(*typed);
            lsQuery();
        }
    });
    connect(save, &QPushButton::clicked, this, &frm_S_employee::onSave);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    m_grid.setSpr(ss);
    lsGridInit();
    lsQuery();
}

void frm_S_employee::lsGridInit()
{
    m_grid.SetInit(0, int(std::size(kColumns)), 45, 0, 18, true, true, false, QStringLiteral("1"), true);
    m_grid.setColumns(kColumns);
}

void frm_S_employee::lsQuery()
{
    Rows found;
    if (m_services.db.queryAt(
            employeeSearchQuery(m_services.db.dialect(), txtemployee_name->text(), txtemployee_no->text()), kName,
            found))
        m_grid.fill(employeesNamed(found, txtemployee_name->text()));
}

void frm_S_employee::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_grid.fitColumnsToWidth();
}

void frm_S_employee::onSave()
{
    // Only a row the operator has touched counts: a grid that merely has a current cell from
    // gaining focus would otherwise make its first employee the worker.
    const QModelIndex current = ss->currentIndex();
    if (!current.isValid() || !ss->selectionModel()->isSelected(current))
        return showInformation(QStringLiteral("목록에서 작업자를 먼저 선택하세요."));
    const int row = current.row() + 1;
    const JobWorker worker{m_grid.TextWithColID(employeecolumn::kEmployeeNo, row),
                           m_grid.TextWithColID(employeecolumn::kName, row)};
    if (!saveJobWorker(m_services.db, m_job, worker, kCaption))
        showInformation(QStringLiteral("저장 실패"));
    m_chosen = worker;
    accept();
}

std::optional<JobWorker> frm_S_employee::ask()
{
    m_chosen.reset();
    exec();
    return m_chosen;
}

void frm_S_employee::showInformation(const QString& text)
{
    // Placed by the screen behind (the day report) and clear of this picker.
    frm_MSG_001::inform(&m_screenBehind, this, text);
}
