#include "quality/frm_S_jaju_employee.h"

#include "grid/SpreadView.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "input/TouchWindow.h"
#include "input/frmKey2_Initials.h"
#include "production/EmployeePicker.h"
#include "terminal/TerminalServices.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("frm_S_jaju_employee");

const GridColumn kColumns[] = {
    {.id = employeecolumn::kIdx, .width = 0, .hidden = true},
    {.id = employeecolumn::kEmployeeNo, .width = 18},
    {.id = employeecolumn::kName, .width = 18},
};

TouchButton* commandButton(const QString& name, const QString& text, const QColor& face, QWidget* parent)
{
    TouchButton* button = faceButton(name, text, face, parent);
    // Three side by side within the picker's width.
    button->setFixedSize(touchstyle::fromTwips(1740), touchstyle::fromTwips(1500));
    button->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 22, true));
    return button;
}

} // namespace

frm_S_jaju_employee::frm_S_jaju_employee(TerminalServices& services, QWidget* parent)
    : QDialog(parent), m_grid(services.db)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("검사자 선택"));
    frameTouchWindow(*this, QSize(6330, 9060), touchstyle::fromBgr(touchstyle::kTouchWindowBgr),
                     Qt::WindowStaysOnTopHint);
    placeTouchWindow(*this, nullptr, 0);

    ss = new SpreadView(this);
    ss->setObjectName(QStringLiteral("ss"));
    ss->setFixedSize(touchstyle::fromTwips(5880), touchstyle::fromTwips(6840));
    TouchButton* confirm =
        commandButton(QStringLiteral("cmdSave"), QStringLiteral("확인"), touchstyle::kConfirmFace, this);
    TouchButton* cancel =
        commandButton(QStringLiteral("Command14"), QStringLiteral("취소"), touchstyle::kCancelFace, this);
    // A Korean name by touch: its initial consonants narrow the list.
    TouchButton* initials =
        commandButton(QStringLiteral("cmdInitials"), QStringLiteral("초성"), touchstyle::kFunctionFace, this);

    auto* commands = new QHBoxLayout;
    commands->setSpacing(8);
    commands->addWidget(initials);
    commands->addStretch(1);
    commands->addWidget(confirm);
    commands->addWidget(cancel);
    commands->addStretch(1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(15, 15, 15, 15);
    root->setSpacing(12);
    root->addWidget(ss, 0, Qt::AlignHCenter);
    root->addLayout(commands);

    connect(confirm, &QPushButton::clicked, this, &frm_S_jaju_employee::onConfirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(initials, &QPushButton::clicked, this, [this] {
        if (const std::optional<QString> typed = frmKey2_Initials(this).ask())
            showEmployees(*typed);
    });

    m_grid.setSpr(ss);
    m_grid.SetInit(0, int(std::size(kColumns)), 40, 0, 16, true, true, false, QStringLiteral("1"), true);
    m_grid.setColumns(kColumns);
    // Every employee; the consonant keypad narrows what is shown.
    if (services.db.queryAt(employeeSearchQuery(services.db.dialect(), {}, {}), kName, m_employees))
        showEmployees({});
}

void frm_S_jaju_employee::showEmployees(const QString& initials)
{
    m_grid.fill(employeesNamed(m_employees, initials));
    if (m_grid.MaxRows() > 0)
        m_grid.setActiveCell(2, 1);
}

void frm_S_jaju_employee::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_grid.fitColumnsToWidth();
}

void frm_S_jaju_employee::onConfirm()
{
    const int row = ss->currentRow() + 1;
    if (row < 1)
        return;
    m_chosen = JobWorker{m_grid.TextWithColID(employeecolumn::kEmployeeNo, row),
                         m_grid.TextWithColID(employeecolumn::kName, row)};
    accept();
}

std::optional<JobWorker> frm_S_jaju_employee::ask()
{
    m_chosen.reset();
    exec();
    return m_chosen;
}
