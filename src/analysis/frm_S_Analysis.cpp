#include "analysis/frm_S_Analysis.h"

#include "analysis/frm_S_AnalysisRows.h"
#include "data/Clock.h"
#include "input/HeaderBar.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "machinelink/MachineLinks.h"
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
// The bars a Pareto has room for at 1280 pixels wide with its names whole under them.
constexpr qsizetype kParetoBars = 7;
const QColor kAvailability(40, 110, 190);
const QColor kQuality(30, 130, 70);
const QColor kPerformance(140, 80, 180);
const QColor kDowntime(200, 100, 30);
const QColor kDefect(200, 60, 60);
const QColor kIdle(150, 150, 150);
const QColor kJob(40, 110, 190);
const QColor kPlannedStop(240, 180, 40);
const QColor kStop(220, 60, 40);
const QColor kShortStop(110, 30, 100);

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

// Puts a chart's note in the middle of its plot, clear of the axes' labels.
void centreNote(QLabel* note, QChartView* view)
{
    note->adjustSize();
    // The chart view's scene is its viewport, pixel for pixel; the view's own mapping can lag behind
    // while the chart is laid out anew.
    const QChart* chart = view->chart();
    const QPoint centre = chart->mapToScene(chart->plotArea().center()).toPoint();
    note->move(centre - QPoint(note->width() / 2, note->height() / 2));
}

// The line over a chart that has nothing to draw: dark text on white, in the middle of its plot.
QLabel* emptyNote(const QString& name, QChartView* view)
{
    auto* note = new QLabel(view->viewport());
    note->setObjectName(name);
    note->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 16, true));
    note->setStyleSheet(QStringLiteral("QLabel { color: #303030; background: white; padding: 10px 18px; }"));
    note->hide();
    QObject::connect(view->chart(), &QChart::plotAreaChanged, note, [note, view] { centreNote(note, view); });
    return note;
}

void showNote(QLabel* note, QChartView* view, const QString& text)
{
    note->setText(text);
    centreNote(note, view);
    note->setVisible(!text.isEmpty());
}

QString clockOf(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("HH:mm"));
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
    lblOeeNote = new QLabel(QStringLiteral("가동률 = 실가동 ÷ (교대 시간 − 계획 정지), 작업이 없던 시간은 무작업. "
                                           "성능률 = 같은 설비·품번의 최근 30일 최고 사이클 ÷ 실제 사이클(짧은 정지 "
                                           "포함), 이 단말기의 설비 연결이 본 작업만."),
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
    lblMachinesEmpty = emptyNote(QStringLiteral("lblMachinesEmpty"), oee);
    lblGanttEmpty = emptyNote(QStringLiteral("lblGanttEmpty"), gantt);
    lblDowntimeEmpty = emptyNote(QStringLiteral("lblDowntimeEmpty"), downtime);
    lblDefectsEmpty = emptyNote(QStringLiteral("lblDefectsEmpty"), defects);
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
    const ShiftSettings& shifts = m_services.shifts;
    m_frame = {shiftWindow(dtpDate->date(), m_shift, shifts), m_services.clock.now(), shifts.plannedStopCodes};
    std::optional<ShiftRecord> record = loadShift(m_services.db, m_services.localIp(), m_frame.window, kName);
    m_record = record ? std::move(*record) : ShiftRecord{};
    m_press = m_services.machineLinks
                  ? loadPressRecord(m_services.db, m_services.machineLinks->history(), m_record, m_frame, kName)
                  : PressRecord{};
    m_stopMinutes = countedStopMinutes(m_record, m_frame);
    m_defectCounts = countedDefects(m_record, m_frame);
    drawMachines();
    drawParetos();
    drawGantt();
    showNotes(record ? shiftNotes(m_record, m_frame, m_downtimeBars, m_defectBars)
                     : ShiftNotes{kShiftUnread, kShiftUnread, kShiftUnread});
}

void frm_S_Analysis::showNotes(const ShiftNotes& notes)
{
    showNote(lblMachinesEmpty, m_oee.Spr(), notes.machines);
    showNote(lblGanttEmpty, m_gantt.Spr(), notes.machines);
    showNote(lblDowntimeEmpty, m_downtime.Spr(), notes.downtime);
    showNote(lblDefectsEmpty, m_defects.Spr(), notes.defects);
}

void frm_S_Analysis::drawMachines()
{
    QStringList names;
    ChartBars availability{QStringLiteral("가동률"), {}, kAvailability};
    ChartBars quality{QStringLiteral("양품률"), {}, kQuality};
    ChartBars performance{QStringLiteral("성능률 (30일 최고 사이클 대비)"), {}, kPerformance};
    bool paced = false;
    // From the last machine up: the chart lists its first category lowest, and the first machine
    // stands on top, beside its line of the Gantt.
    const QList<MachineShift> machines = machineShifts(m_record, m_frame);
    const QHash<QString, MachinePace> paces = machinePaces(m_press, m_frame);
    for (auto m = machines.crbegin(); m != machines.crend(); ++m) {
        const MachinePace pace = paces.value(m->machine);
        names << machineLabel(*m);
        availability.values << std::round(percentOf(m->availability) * 10) / 10;
        performance.values << std::round(percentOf(pace.performance) * 10) / 10;
        quality.values << std::round(percentOf(m->quality) * 10) / 10;
        paced = paced || pace.performance;
    }
    QList<ChartBars> sets{availability, quality};
    if (paced)
        sets.insert(1, performance);
    const QList<QBarSet*> drawn = m_oee.showBars(names, sets, QStringLiteral("@value%"), 100, Qt::Horizontal);
    m_oee.chart()->setTitle(paced ? QStringLiteral("설비별 가동률 / 성능률 / 양품률 (%)")
                                  : QStringLiteral("설비별 가동률 / 양품률 (%)"));
    // Three bars a machine are thinner than the values' usual letters.
    if (paced)
        for (QBarSet* set : drawn)
            set->setLabelFont(touchstyle::font(QStringLiteral("맑은 고딕"), 8));
}

void frm_S_Analysis::drawParetos()
{
    m_downtimeBars = foldSmallest(pareto(downtimeEntries(m_record, m_stopMinutes)), kParetoBars);
    m_defectBars = foldSmallest(pareto(defectEntries(m_record, m_defectCounts)), kParetoBars);
    const auto draw = [](clsChart& chart, const QList<ParetoBar>& bars, const QString& name, const QColor& colour) {
        ChartBars totals{name, {}, colour};
        QList<double> shares;
        for (const ParetoBar& b : bars) {
            totals.values << std::round(b.total);
            shares << std::round(b.cumulativeShare * 1000) / 1000;
        }
        const QList<QBarSet*> sets = chart.showBars(namesOf(bars), {totals}, QStringLiteral("@value"));
        for (QAbstractAxis* axis : chart.chart()->axes(Qt::Horizontal))
            axis->setLabelsFont(touchstyle::font(QStringLiteral("맑은 고딕"), 9)); // whole names under the bars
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
    const ShiftWindow& window = m_frame.window;
    QList<GanttKind> kinds{{QStringLiteral("작업"), kJob, jobLines(m_record, m_frame)},
                           {QStringLiteral("무작업"), kIdle, idleLines(m_record, m_frame)},
                           {QStringLiteral("계획 정지"), kPlannedStop, stopLines(m_record, m_frame, true)},
                           {QStringLiteral("비가동"), kStop, stopLines(m_record, m_frame, false)}};
    // Only a terminal whose press links saw the shift knows its short stops.
    const QList<GanttLine> shortStops = shortStopLines(m_record, m_frame, shortStandsInShift(m_press, m_frame));
    if (!shortStops.isEmpty())
        kinds.append({QStringLiteral("짧은 정지"), kShortStop, shortStops});
    m_gantt.showGantt(kinds, hoursOf(m_frame, window.start), hoursOf(m_frame, window.end),
                      QStringLiteral("시 (%1~%2, 24 이후는 다음 날)").arg(clockOf(window.start), clockOf(window.end)));
}

void frm_S_Analysis::listDowntime(int bar)
{
    if (bar < 0 || bar >= m_downtimeBars.size())
        return;
    const ParetoBar& chosen = m_downtimeBars[bar];
    frm_S_AnalysisRows(m_services.db, QStringLiteral("비가동: ") + namesOf({chosen}).value(0),
                       downtimeBarRows(chosen, m_record, m_stopMinutes), this)
        .exec();
}

void frm_S_Analysis::listDefects(int bar)
{
    if (bar < 0 || bar >= m_defectBars.size())
        return;
    const ParetoBar& chosen = m_defectBars[bar];
    frm_S_AnalysisRows(m_services.db, QStringLiteral("불량: ") + namesOf({chosen}).value(0),
                       defectBarRows(chosen, m_record, m_defectCounts), this)
        .exec();
}
