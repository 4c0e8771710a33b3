#include "reports/ReportFrame.h"

#include "data/SharedFunctions.h"
#include "grid/SpreadView.h"
#include "input/HeaderBar.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "reports/ReportQueries.h"
#include "reports/ReportTabs.h"
#include "terminal/TerminalServices.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QColor kTitleBand{71, 121, 252};
const QColor kTitleText{255, 255, 192};

TouchButton* commandButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new TouchButton(text, parent);
    button->setObjectName(name);
    button->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 16, true));
    button->setMinimumSize(240, touchstyle::kMinTouchTarget + 8);
    return button;
}

} // namespace

ReportFrame::ReportFrame(TerminalServices& services, TerminalNavigator& navigator, const Look& look)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_services(services), m_grid(services.db),
      m_navigator(navigator), m_name(look.name), m_own(look.own)
{
    setObjectName(look.name);
    setWindowTitle(QStringLiteral("작업지시목록"));
    QPalette background = palette();
    background.setColor(QPalette::Window, look.background);
    setPalette(background);
    setAutoFillBackground(true);
    touchstyle::coverPrimaryScreen(*this);
    move(0, 0);

    auto* header = new HeaderBar(services.clock, this);
    connectTabs(*header, look.own);

    lblWC_name = new QLabel(this);
    lblWC_name->setObjectName(QStringLiteral("lblWC_name"));
    lblWC_name->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 26.25, true));
    lblWC_name->setAlignment(Qt::AlignCenter);
    lblWC_name->setMinimumHeight(touchstyle::kMinTouchTarget);
    lblWC_name->setAutoFillBackground(true);
    QPalette band = lblWC_name->palette();
    band.setColor(QPalette::Window, kTitleBand);
    band.setColor(QPalette::WindowText, kTitleText);
    lblWC_name->setPalette(band);
    m_titleBand = new QHBoxLayout;
    m_titleBand->setSpacing(8);
    m_titleBand->addWidget(lblWC_name, 1);

    ss = new SpreadView(this);
    ss->setObjectName(QStringLiteral("ss"));
    ss->viewport()->installEventFilter(this);
    m_grid.setSpr(ss);
    m_grid.setDocumentDesk(services.documents);

    btnFind = commandButton(QStringLiteral("btnFind"), look.findAllCaption, this);
    connect(btnFind, &QPushButton::clicked, this, &ReportFrame::findAll);
    m_commandBand = new QHBoxLayout;
    m_commandBand->setSpacing(12);
    m_commandBand->addWidget(btnFind);
    btnExcel = commandButton(QStringLiteral("btnExcel"), QStringLiteral("엑셀 변환"), this);
    btnExcel->setMinimumWidth(180);
    connect(btnExcel, &QPushButton::clicked, this, &ReportFrame::exportToExcel);
    m_commandBand->addWidget(btnExcel);
    m_commandBand->addStretch(1);

    auto* processBand = new QHBoxLayout;
    processBand->setSpacing(6);
    for (int i = 0; i < kProcessButtonCount; ++i) {
        auto* button = new TouchButton(QString(), this);
        button->setObjectName(QStringLiteral("btnEquipment_%1").arg(i));
        button->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 15, true));
        // Seven to a row on the narrowest screen: the layout decides the width, not the caption.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setFixedHeight(touchstyle::kMinTouchTarget + 8);
        button->hide();
        processBand->addWidget(button, 1);
        connect(button, &QPushButton::clicked, this, [this, i] { chooseProcess(i); });
        btnEquipment[i] = button;
    }

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 6, 8, 8);
    body->setSpacing(6);
    body->addLayout(m_titleBand);
    body->addWidget(ss, 1);
    body->addLayout(m_commandBand);
    body->addLayout(processBand);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(header);
    root->addLayout(body, 1);
}

void ReportFrame::connectTabs(HeaderBar& header, ReportScreen own)
{
    connect(header.btnJakupJisi(), &QPushButton::clicked, this, [this] { m_navigator.showWorkOrderList(); });
    connect(header.btnDayReport(), &QPushButton::clicked, this, [this] { m_navigator.showDayReport(); });
    connect(header.btnExit(), &QPushButton::clicked, this, [this] { m_navigator.confirmExit(); });
    connectReportTabs(header, m_navigator, own);
}

QDate ReportFrame::reportDate() const
{
    return m_services.clock.today();
}

bool ReportFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The grid learns its width from the layout, after this window's own resize.
    if (watched == ss->viewport() && event->type() == QEvent::Resize)
        m_grid.fitColumnsToWidth();
    return QWidget::eventFilter(watched, event);
}

void ReportFrame::layOutGrid(int operationMode, std::span<const GridColumn> columns)
{
    m_grid.SetInit(0, int(columns.size()), 35, operationMode, 13, true, true, false, QStringLiteral("1"), true);
    // Smaller than the styled default, so that the narrow columns show their whole header.
    m_grid.SetHeadInit(0, 13, true, 56);
    m_grid.setColumns(columns);
}

void ReportFrame::requery()
{
    refreshProcessButtons();
    runQuery();
}

void ReportFrame::fillGrid(const Statement& query)
{
    m_grid.SetbindRS(query, m_name);
    if (m_grid.lastFillFailed())
        ss->setRowCount(0);
}

void ReportFrame::refreshProcessButtons()
{
    Rows processes;
    m_services.db.OpenRows(reportProcessesQuery(m_services.db.dialect(), m_services.localIp(), reportDate()), m_name,
                           processes);
    // Seven buttons: a terminal with more processes on one day shows the first seven by name.
    for (int i = 0; i < kProcessButtonCount; ++i) {
        TouchButton& button = *btnEquipment[i];
        if (i >= processes.size()) {
            button.setText(QString());
            button.setTag(QString());
            button.setChosen(false);
            button.hide();
            continue;
        }
        button.setText(CleanText(processes.value(i, reportprocess::kName)));
        button.setTag(CleanText(processes.value(i, reportprocess::kCode)));
        // The chosen process stays marked where a new day's list moved it.
        button.setChosen(!m_processFilter.isEmpty() && button.tag() == m_processFilter);
        button.show();
    }
}

void ReportFrame::chooseProcess(int index)
{
    TouchButton& pressed = *btnEquipment[index];
    m_processFilter = pressed.tag();
    lblWC_name->setText(pressed.text());
    requery(); // marks the button of the process
    btnFind->setChosen(false);
    afterChoice();
}

QString ReportFrame::exportToExcel()
{
    const QString title = m_own == ReportScreen::Results   ? QStringLiteral("실적내역")
                          : m_own == ReportScreen::Defects ? QStringLiteral("불량내역")
                                                           : QStringLiteral("비가동내역");
    return m_grid.Excel_Convert(this, title,
                                QStringLiteral("일자 : %1").arg(reportDate().toString(QStringLiteral("yyyy-MM-dd"))),
                                QStringLiteral("공정 : %1").arg(lblWC_name->text()));
}

void ReportFrame::findAll()
{
    m_processFilter.clear();
    requery(); // no process button stays marked
    btnFind->setChosen(true);
    lblWC_name->setText(btnFind->text());
    afterChoice();
}
