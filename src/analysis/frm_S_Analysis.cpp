#include "analysis/frm_S_Analysis.h"

#include "analysis/ShiftCharts.h"
#include "analysis/frm_S_AnalysisRows.h"
#include "data/Clock.h"
#include "input/HeaderBar.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "reports/ReportTabs.h"
#include "terminal/TerminalServices.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kName = QStringLiteral("frm_S_Analysis");
const QColor kAvailability(40, 110, 190);
const QColor kQuality(60, 160, 90);
const QColor kDowntime(220, 120, 40);
const QColor kDefect(200, 60, 60);
const QColor kJob(40, 110, 190);
const QColor kStop(220, 60, 40);

QChartView* chartView(const QString& name, const QString& title, QWidget* parent)
{
    auto* view = new QChartView(parent);
    view->setObjectName(name);
    view->chart()->setTitle(title);
    view->chart()->setTitleFont(touchstyle::font(QStringLiteral("맑은 고딕"), 14, true));
    view->chart()->legend()->setAlignment(Qt::AlignBottom);
    view->chart()->setMargins(QMargins(4, 4, 4, 4));
    return view;
}

QStringList namesOf(const QList<ParetoBar>& bars)
{
    QStringList names;
    for (const ParetoBar& b : bars)
        names << (b.name.isEmpty() ? b.code : b.name);
    return names;
}

} // namespace

frm_S_Analysis::frm_S_Analysis(TerminalServices& services, TerminalNavigator& navigator)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_services(services), m_oee(services.db),
      m_downtime(services.db), m_defects(services.db), m_gantt(services.db)
{
    setObjectName(kName);
    setWindowTitle(QStringLiteral("분석"));
    setAutoFillBackground(true);
    touchstyle::coverPrimaryScreen(*this);
    move(0, 0);

    auto* header = new HeaderBar(services.clock, this);
    connect(header->btnJakupJisi(), &QPushButton::clicked, this, [&navigator] { navigator.showWorkOrderList(); });
    connect(header->btnDayReport(), &QPushButton::clicked, this, [&navigator] { navigator.showDayReport(); });
    connect(header->btnExit(), &QPushButton::clicked, this, [&navigator] { navigator.confirmExit(); });
    connectReportTabs(*header, navigator, ReportScreen::Analysis);

    dtpDate = new QDateEdit(services.clock.today(), this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 18, true));
    dtpDate->setMinimumSize(240, touchstyle::kMinTouchTarget);
    // Taken by a touch, not handed the first focus: the screen opens with no year marked for typing.
    dtpDate->setFocusPolicy(Qt::ClickFocus);
    connect(dtpDate, &QDateEdit::dateChanged, this, &frm_S_Analysis::refresh);
    const auto shiftButton = [this](const QString& name, const QString& text, Shift shift) {
        auto* button = new TouchButton(text, this);
        button->setObjectName(name);
        button->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 18, true));
        button->setMinimumSize(140, touchstyle::kMinTouchTarget);
        connect(button, &QPushButton::clicked, this, [this, shift] { chooseShift(shift); });
        return button;
    };
    btnDayShift = shiftButton(QStringLiteral("btnDayShift"), QStringLiteral("주간"), Shift::Day);
    btnNightShift = shiftButton(QStringLiteral("btnNightShift"), QStringLiteral("야간"), Shift::Night);
    btnDayShift->setChosen(true);
    lblOeeNote = new QLabel(QStringLiteral("제품 마스터에 표준 사이클타임이 없어 성능과 OEE 대신 가동률과 양품률을 "
                                           "표시합니다."),
                            this);
    lblOeeNote->setObjectName(QStringLiteral("lblOeeNote"));
    lblOeeNote->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 12, false));
    lblOeeNote->setWordWrap(true);
    auto* band = new QHBoxLayout;
    band->setSpacing(8);
    band->addWidget(dtpDate);
    band->addWidget(btnDayShift);
    band->addWidget(btnNightShift);
    band->addWidget(lblOeeNote, 1);

    QChartView* oee = chartView(QStringLiteral("chtOee"), QStringLiteral("설비별 가동률 / 양품률 (%)"), this);
    QChartView* gantt = chartView(QStringLiteral("chtGantt"), QStringLiteral("작업 / 비가동 (시)"), this);
    QChartView* downtime = chartView(QStringLiteral("chtDowntime"), QStringLiteral("비가동 파레토 (분)"), this);
    QChartView* defects = chartView(QStringLiteral("chtDefects"), QStringLiteral("불량 파레토 (수량)"), this);
    m_oee.setSpr(oee);
    m_gantt.setSpr(gantt);
    m_downtime.setSpr(downtime);
    m_defects.setSpr(defects);
    auto* charts = new QGridLayout;
    charts->setSpacing(6);
    charts->addWidget(oee, 0, 0);
    charts->addWidget(gantt, 0, 1);
    charts->addWidget(downtime, 1, 0);
    charts->addWidget(defects, 1, 1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 6, 8, 8);
    body->setSpacing(6);
    body->addLayout(band);
    body->addLayout(charts, 1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(header);
    root->addLayout(body, 1);
}

void frm_S_Analysis::chooseShift(Shift shift)
{
    m_shift = shift;
    btnDayShift->setChosen(shift == Shift::Day);
    btnNightShift->setChosen(shift == Shift::Night);
    refresh();
}

void frm_S_Analysis::refresh()
{
    std::optional<ShiftRecord> record = loadShift(m_services.db, m_services.localIp(), dtpDate->date(), m_shift, kName);
    if (!record)
        return;
    m_record = std::move(*record);
    m_drawnAt = shiftCutOff(dtpDate->date(), m_services.clock.now());
    drawOee();
    drawParetos();
    drawGantt();
}

void frm_S_Analysis::drawOee()
{
    const QList<MachineOee> machines = machineOee(m_record.jobs, m_record.stops, m_drawnAt);
    QStringList names;
    ChartBars availability{QStringLiteral("가동률"), {}, kAvailability};
    ChartBars quality{QStringLiteral("양품률"), {}, kQuality};
    for (const MachineOee& m : machines) {
        names << (m.machineName.isEmpty() ? m.machine : m.machineName);
        availability.values << std::round(percentOf(m.availability) * 10) / 10;
        quality.values << std::round(percentOf(m.quality) * 10) / 10;
    }
    m_oee.showBars(names, {availability, quality}, QStringLiteral("@value%"), 100);
}

void frm_S_Analysis::drawParetos()
{
    m_downtimeBars = pareto(downtimeEntries(m_record.stops, m_drawnAt));
    m_defectBars = pareto(defectEntries(m_record.defects));
    const auto draw = [](clsChart& chart, const QList<ParetoBar>& bars, const QString& name, const QColor& colour) {
        ChartBars totals{name, {}, colour};
        QList<double> shares;
        for (const ParetoBar& b : bars) {
            totals.values << std::round(b.total);
            shares << std::round(b.cumulativeShare * 1000) / 1000;
        }
        const QList<QBarSet*> sets = chart.showBars(namesOf(bars), {totals}, QStringLiteral("@value"));
        chart.addShareLine(QStringLiteral("누적 %"), shares);
        return sets.value(0);
    };
    connect(draw(m_downtime, m_downtimeBars, QStringLiteral("비가동(분)"), kDowntime), &QBarSet::clicked, this,
            &frm_S_Analysis::listDowntime);
    connect(draw(m_defects, m_defectBars, QStringLiteral("불량 수량"), kDefect), &QBarSet::clicked, this,
            &frm_S_Analysis::listDefects);
}

void frm_S_Analysis::drawGantt()
{
    const QDate day = dtpDate->date();
    const QList<GanttLine> jobs = jobLines(m_record.jobs, day, m_drawnAt);
    const QList<GanttLine> stops = stopLines(m_record.stops, m_record.jobs, day, m_drawnAt);
    double from = 24;
    double to = 0;
    for (const QList<GanttLine>* kind : {&jobs, &stops})
        for (const GanttLine& line : *kind)
            for (const GanttBar& bar : line.bars) {
                from = std::min(from, bar.start);
                to = std::max(to, bar.end);
            }
    if (from > to) { // nothing in the shift: its usual hours
        from = m_shift == Shift::Day ? 8 : 20;
        to = from + 12;
    }
    m_gantt.showGantt({{QStringLiteral("작업"), kJob, jobs}, {QStringLiteral("비가동"), kStop, stops}},
                      std::floor(from), std::ceil(to), QStringLiteral("시 (24 이후는 다음 날)"));
}

void frm_S_Analysis::listDowntime(int bar)
{
    if (bar < 0 || bar >= m_downtimeBars.size())
        return;
    const ParetoBar& chosen = m_downtimeBars[bar];
    frm_S_AnalysisRows(m_services.db, QStringLiteral("비가동: ") + namesOf({chosen}).value(0),
                       downtimeBarRows(chosen, m_record.stops, m_record.jobs, m_drawnAt), this)
        .exec();
}

void frm_S_Analysis::listDefects(int bar)
{
    if (bar < 0 || bar >= m_defectBars.size())
        return;
    const ParetoBar& chosen = m_defectBars[bar];
    frm_S_AnalysisRows(m_services.db, QStringLiteral("불량: ") + namesOf({chosen}).value(0),
                       defectBarRows(chosen, m_record.defects, m_record.jobs), this)
        .exec();
}
