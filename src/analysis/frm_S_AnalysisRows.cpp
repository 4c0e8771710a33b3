#include "analysis/frm_S_AnalysisRows.h"

#include "analysis/ShiftCharts.h"
#include "grid/SpreadView.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "input/TouchWindow.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

namespace col = paretorowcolumn;

const GridColumn kColumns[] = {
    {.id = col::kMachine, .width = 22},
    {.id = col::kOpSeqSub, .width = 20},
    {.id = col::kName, .width = 16},
    {.id = col::kWhen, .width = 16, .halign = 2},
    {.id = col::kAmount, .width = 10, .type = gridcell::Number, .halign = 1},
};

} // namespace

frm_S_AnalysisRows::frm_S_AnalysisRows(Database& db, const QString& title, const Rows& rows, QWidget* parent)
    : QDialog(parent), m_grid(db)
{
    setObjectName(QStringLiteral("frm_S_AnalysisRows"));
    setWindowTitle(title);
    frameTouchWindow(*this, QSize(13500, 9000), touchstyle::fromBgr(touchstyle::kTouchWindowBgr),
                     Qt::WindowStaysOnTopHint);
    placeTouchWindow(*this, parent, 0);

    auto* caption = new QLabel(title, this);
    caption->setObjectName(QStringLiteral("lblTitle"));
    caption->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 20, true));
    caption->setAlignment(Qt::AlignCenter);
    ss = new SpreadView(this);
    ss->setObjectName(QStringLiteral("ss"));
    TouchButton* close = faceButton(QStringLiteral("cmdClose"), QStringLiteral("닫기"), touchstyle::kCancelFace, this);
    close->setFixedSize(touchstyle::fromTwips(2220), touchstyle::fromTwips(1200));
    close->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 20, true));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(15, 15, 15, 15);
    root->setSpacing(12);
    root->addWidget(caption);
    root->addWidget(ss, 1);
    root->addWidget(close, 0, Qt::AlignHCenter);

    m_grid.setSpr(ss);
    m_grid.SetInit(0, int(std::size(kColumns)), 40, 2, 15, true, true, false, QStringLiteral("1"), true);
    m_grid.setColumns(kColumns);
    m_grid.fill(rows);
}

void frm_S_AnalysisRows::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_grid.fitColumnsToWidth();
}
