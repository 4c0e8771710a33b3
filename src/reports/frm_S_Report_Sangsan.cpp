#include "reports/frm_S_Report_Sangsan.h"

#include "data/SharedFunctions.h"
#include "grid/SpreadView.h"
#include "input/TouchButton.h"
#include "input/TouchStyle.h"
#include "input/frmKey2.h"
#include "input/frm_MSG_001.h"
#include "reports/BoxLabelPrint.h"
#include "reports/PartTagPrint.h"
#include "reports/PrintCounts.h"
#include "reports/ReportQueries.h"
#include "reports/frm_S_LabelPreview.h"
#include "terminal/TerminalServices.h"

#include <QDateEdit>
#include <QHBoxLayout>

#include <utility>

namespace {

const QString kName = QStringLiteral("frm_S_Report_Sangsan");
const QString kPrint = QStringLiteral("출력");

namespace col = resultcolumn;

// Each box kind's pack quantity and the label count worked from it.
const std::pair<QString, QString> kBoxColumns[] = {{col::kSmallBoxQuantity, col::kSmallBoxPrints},
                                                   {col::kLargeBoxQuantity, col::kLargeBoxPrints}};

// The six label columns (pack quantities, print counts and the two print buttons) are shown, so
// that the operator can print from here. Two-line headers and widths in the proportions of what the
// columns hold, so that every header, order number, machine name and part number shows whole on a
// 1280 pixel screen (a long product name is cut there).
const GridColumn kColumns[] = {
    {.id = col::kOrderNo, .width = 27},
    {.id = col::kOpSeqSub, .width = 14, .hidden = true},
    {.id = col::kProcessCode, .width = 6, .hidden = true},
    {.id = col::kProcessName, .width = 10},
    {.id = col::kEquipmentName, .width = 34},
    {.id = col::kProductCode, .width = 15, .halign = 2, .hidden = true},
    {.id = col::kPartNo, .width = 26},
    {.id = col::kRevision, .width = 8, .hidden = true},
    {.id = col::kProductName, .width = 35},
    {.id = col::kPlanned, .header = QStringLiteral("계획\n수량"), .width = 11, .type = gridcell::Number, .halign = 1},
    {.id = col::kProduced, .header = QStringLiteral("생산\n수량"), .width = 11, .type = gridcell::Number, .halign = 1},
    {.id = col::kGood, .header = QStringLiteral("양품\n수량"), .width = 11, .type = gridcell::Number, .halign = 1},
    {.id = col::kBad, .header = QStringLiteral("불량\n수량"), .width = 11, .type = gridcell::Number, .halign = 1},
    {.id = col::kSmallBoxQuantity,
     .header = QStringLiteral("소포장\n수량"),
     .width = 10,
     .type = gridcell::Number,
     .halign = 2},
    {.id = col::kSmallBoxPrints,
     .header = QStringLiteral("소포장\n출력수"),
     .width = 10,
     .type = gridcell::Number,
     .halign = 2},
    {.id = col::kSmallBoxButton,
     .header = QStringLiteral("바코드\n소포장"),
     .width = 10,
     .type = gridcell::Button,
     .halign = 2},
    {.id = col::kLargeBoxQuantity,
     .header = QStringLiteral("대포장\n수량"),
     .width = 10,
     .type = gridcell::Number,
     .halign = 2},
    {.id = col::kLargeBoxPrints,
     .header = QStringLiteral("대포장\n출력수"),
     .width = 10,
     .type = gridcell::Number,
     .halign = 2},
    {.id = col::kLargeBoxButton,
     .header = QStringLiteral("바코드\n대포장"),
     .width = 10,
     .type = gridcell::Button,
     .halign = 2},
    {.id = col::kEmployeeNo, .width = 8, .hidden = true},
    {.id = col::kEmployeeName, .width = 15, .hidden = true},
    {.id = col::kCarName, .width = 15, .hidden = true},
    {.id = col::kEndDate, .width = 15, .hidden = true},
};

} // namespace

frm_S_Report_Sangsan::frm_S_Report_Sangsan(TerminalServices& services, TerminalNavigator& navigator)
    : ReportFrame(services, navigator,
                  {kName, ReportScreen::Results, QStringLiteral("실적내역 전체조회"), QColor(255, 255, 128)})
{
    dtpSt_date = new QDateEdit(m_services.clock.today(), this);
    dtpSt_date->setObjectName(QStringLiteral("dtpSt_date"));
    dtpSt_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtpSt_date->setCalendarPopup(true);
    dtpSt_date->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 18, true));
    dtpSt_date->setMinimumSize(240, touchstyle::kMinTouchTarget);
    m_titleBand->insertWidget(0, dtpSt_date);

    connect(ss, &SpreadView::cellClicked, this, &frm_S_Report_Sangsan::onCellClicked);
    connect(ss, &SpreadView::cellDoubleClicked, this, &frm_S_Report_Sangsan::onCellDoubleClicked);

    const auto command = [this](const QString& name, const QString& text) {
        auto* button = new TouchButton(text, this);
        button->setObjectName(name);
        button->setFont(btnFind->font());
        button->setMinimumSize(btnFind->minimumSize());
        m_commandBand->addWidget(button);
        return button;
    };
    connect(command(QStringLiteral("btnLabelPreview"), QStringLiteral("라벨 미리보기")), &QPushButton::clicked, this,
            [this] {
                if (const std::optional<ResultRow> row = chosenRow())
                    frm_S_LabelPreview(m_services, *row, this).ask();
            });
    connect(command(QStringLiteral("btn_gongjung"), QStringLiteral("공정이동표 출력")), &QPushButton::clicked, this,
            [this] {
                if (const std::optional<ResultRow> row = chosenRow())
                    printPartTag(m_services, *row, this);
            });

    layOutGrid(0, kColumns);
    m_grid.SetCellText(col::kSmallBoxButton, -1, kPrint);
    m_grid.SetCellText(col::kLargeBoxButton, -1, kPrint);
    // The title stays empty and the print counts unworked until a process or find-all is chosen.
    requery();
}

QDate frm_S_Report_Sangsan::reportDate() const
{
    return dtpSt_date->date();
}

void frm_S_Report_Sangsan::runQuery()
{
    fillGrid(resultsReportQuery(m_services.db.dialect(), m_services.localIp(), reportDate(), processFilter()));
    m_touchedRow = 0;
}

void frm_S_Report_Sangsan::afterChoice()
{
    computePrintCounts();
}

void frm_S_Report_Sangsan::computePrintCounts()
{
    const auto pause = m_grid.pauseDrawing();
    for (int row = 1; row <= m_grid.MaxRows(); ++row)
        computePrintCounts(row);
}

void frm_S_Report_Sangsan::computePrintCounts(int row)
{
    const double good = m_grid.ValueWithColID(col::kGood, row).toDouble();
    for (const auto& [perBox, prints] : kBoxColumns) {
        const int count = boxLabelCount(good, m_grid.ValueWithColID(perBox, row).toDouble());
        m_grid.setTextWithColID(prints, row, QString::number(count));
    }
}

void frm_S_Report_Sangsan::onCellClicked(int row, int column)
{
    m_touchedRow = row + 1;
    // A print button's click arrives when the button is released.
    const QString id = m_grid.GetColID(column);
    if (id == col::kSmallBoxButton)
        printBoxLabel(m_services, rowAt(row + 1), BoxKind::Small, this);
    else if (id == col::kLargeBoxButton)
        printBoxLabel(m_services, rowAt(row + 1), BoxKind::Large, this);
}

void frm_S_Report_Sangsan::onCellDoubleClicked(int row, int column)
{
    const QString id = m_grid.GetColID(column);
    for (const auto& [perBox, prints] : kBoxColumns) {
        if (id == prints) {
            // A cancelled keypad empties the count, so that nothing prints by mistake.
            const std::optional<QString> typed = frmKey2(this).ask();
            if (typed && !typed->isEmpty() && !typedLabelCount(*typed))
                return frm_MSG_001::inform(this, this, kTooManyLabels);
            m_grid.setTextWithColID(id, row + 1, typed.value_or(QStringLiteral("")));
        } else if (id == perBox) {
            // The terminal has no keyboard: the pack quantity is typed on the keypad too, and the
            // row's label count follows it. A cancelled keypad keeps the quantity.
            const std::optional<QString> typed = frmKey2(this).ask();
            if (!typed || typed->isEmpty())
                return;
            if (!storableCount(*typed))
                return frm_MSG_001::inform(this, this, kCountTooLarge);
            m_grid.setTextWithColID(id, row + 1, *typed);
            computePrintCounts(row + 1);
        }
    }
}

std::optional<ResultRow> frm_S_Report_Sangsan::activeRow() const
{
    if (m_touchedRow < 1 || m_touchedRow > m_grid.MaxRows())
        return std::nullopt;
    return rowAt(m_touchedRow);
}

std::optional<ResultRow> frm_S_Report_Sangsan::chosenRow()
{
    std::optional<ResultRow> row = activeRow();
    if (!row)
        frm_MSG_001::inform(this, this, QStringLiteral("실적을 선택해주십시오."));
    return row;
}

ResultRow frm_S_Report_Sangsan::rowAt(int row) const
{
    const auto text = [&](const QString& id) { return m_grid.TextWithColID(id, row); };
    const auto number = [&](const QString& id) { return m_grid.ValueWithColID(id, row).toDouble(); };
    // The box counts as numbers ("1200"), not as the grid shows them ("1,200"); empty stays empty.
    const auto count = [&](const QString& id) {
        const QVariant value = m_grid.ValueWithColID(id, row);
        return value.toString().trimmed().isEmpty() ? QString() : QString::number(qint64(value.toDouble()));
    };
    ResultRow result;
    result.orderNo = text(col::kOrderNo);
    result.opSeqSub = text(col::kOpSeqSub);
    result.processCode = text(col::kProcessCode);
    result.processName = text(col::kProcessName);
    result.equipmentName = text(col::kEquipmentName);
    result.productCode = text(col::kProductCode);
    result.partNo = text(col::kPartNo);
    result.revNo = text(col::kRevision);
    result.productName = text(col::kProductName);
    result.planned = number(col::kPlanned);
    result.produced = number(col::kProduced);
    result.good = number(col::kGood);
    result.bad = number(col::kBad);
    result.smallBoxQuantity = count(col::kSmallBoxQuantity);
    result.smallBoxPrints = count(col::kSmallBoxPrints);
    result.largeBoxQuantity = count(col::kLargeBoxQuantity);
    result.largeBoxPrints = count(col::kLargeBoxPrints);
    result.employeeNo = text(col::kEmployeeNo);
    result.employeeName = text(col::kEmployeeName);
    result.carName = text(col::kCarName);
    result.endDate = text(col::kEndDate);
    return result;
}
