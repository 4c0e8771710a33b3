#include "production/frm_S_operation_sheet.h"

#include "input/TouchStyle.h"
#include "input/TouchWindow.h"
#include "production/MoveSheet.h"
#include "production/RunningJob.h"
#include "terminal/TerminalServices.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr quint32 kBackground = 0xFFF8F0; // 0xBBGGRR: a pale blue
const QString kTitle = QStringLiteral("공정이동표 발행");

QPushButton* dialogButton(const QString& name, const QString& caption, const QColor& face, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(touchstyle::font(QStringLiteral("굴림"), 20, true));
    button->setFixedSize(150, touchstyle::kMinTouchTarget + 8);
    button->setAutoDefault(false);
    touchstyle::setFace(*button, face);
    return button;
}

} // namespace

frm_S_operation_sheet::frm_S_operation_sheet(TerminalServices& services, const RunningJob& job, QString workCenterTitle,
                                             QWidget* parent)
    : QDialog(parent), m_services(services), m_job(job), m_workCenterTitle(std::move(workCenterTitle))
{
    setObjectName(QStringLiteral("frm_S_operation_sheet"));
    setWindowTitle(kTitle);
    frameTouchWindow(*this, QSize(7620, 5700), touchstyle::fromBgr(kBackground), Qt::WindowStaysOnTopHint);
    placeTouchWindow(*this, nullptr, 0.5);

    auto* title = new QLabel(kTitle, this);
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 20, true));
    title->setAlignment(Qt::AlignCenter);
    lblQuestion = new QLabel(QStringLiteral("공정이동표 발행을 하시 겠습니까? "), this);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));
    lblQuestion->setFont(touchstyle::font(QStringLiteral("굴림"), 18, true));
    lblQuestion->setAlignment(Qt::AlignCenter);
    lblQuestion->setWordWrap(true);

    cmdmakestatement =
        dialogButton(QStringLiteral("cmdmakestatement"), QStringLiteral("발행"), touchstyle::kConfirmFace, this);
    cmdUnload = dialogButton(QStringLiteral("cmdUnload"), QStringLiteral("닫기"), touchstyle::kCancelFace, this);
    connect(cmdmakestatement, &QPushButton::clicked, this, &frm_S_operation_sheet::issue);
    connect(cmdUnload, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    buttons->addStretch(1);
    buttons->addWidget(cmdmakestatement);
    buttons->addWidget(cmdUnload);
    buttons->addStretch(1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 20);
    root->addWidget(title);
    root->addWidget(lblQuestion, 1);
    root->addLayout(buttons);
}

QString frm_S_operation_sheet::issue()
{
    // "발행" answers the question: the window closes first, so that a message about the sheet (no
    // template, no program to open it) does not cover the question, nor the window the spreadsheet
    // program opened under it.
    accept();
    const DocumentDesk& desk = m_services.documents;
    const QDir folder(desk.excelFolder());
    const QString copy = folder.filePath(
        kMoveSheetName + m_services.clock.now().toString(QStringLiteral("yyMMddhhmmss")) + QStringLiteral(".xlsx"));
    QString failure;
    {
        BusyPointer busy(m_services.notifier);
        failure =
            fillSheetCopy(folder.filePath(kMoveSheetTemplate), copy, kMoveSheetName,
                          moveSheetCells(m_job, m_workCenterTitle, m_services.clock.today()), moveSheetBarcode(m_job));
    }
    if (!failure.isEmpty()) {
        m_services.notifier.message(kTitle, failure, Notifier::Icon::Error);
        return {};
    }
    if (!desk.open(copy)) {
        m_services.notifier.message(kTitle, QStringLiteral("엑셀 파일을 열 프로그램이 없습니다.\n%1").arg(copy),
                                    Notifier::Icon::Warning);
    }
    return copy;
}
