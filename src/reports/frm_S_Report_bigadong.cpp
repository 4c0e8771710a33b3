#include "reports/frm_S_Report_bigadong.h"

#include "reports/ReportQueries.h"
#include "terminal/TerminalServices.h"

namespace {

const QString kName = QStringLiteral("frm_S_Report_bigadong");

namespace col = downtimereportcolumn;

const GridColumn kColumns[] = {
    {.id = col::kIdx, .width = 20, .halign = 2, .hidden = true},
    {.id = col::kOpSeqSub, .width = 20, .halign = 2, .hidden = true},
    {.id = col::kProcessName, .width = 30},
    {.id = col::kEquipmentCode, .width = 20, .halign = 2, .hidden = true},
    {.id = col::kEquipmentName, .width = 40},
    {.id = col::kStartTime, .header = QStringLiteral("시작시각"), .width = 20, .halign = 2, .hidden = true},
    {.id = col::kEndTime, .width = 20, .halign = 2, .hidden = true},
    {.id = col::kProcessCode, .width = 6, .hidden = true},
    {.id = col::kDowntimeCode, .width = 15},
    {.id = col::kDowntimeName, .width = 20},
    {.id = col::kMinutes, .header = QStringLiteral("경과시간(분)"), .width = 20, .type = gridcell::Number, .halign = 1},
};

} // namespace

frm_S_Report_bigadong::frm_S_Report_bigadong(TerminalServices& services, TerminalNavigator& navigator)
    : ReportFrame(services, navigator,
                  {kName, ReportScreen::Downtime, QStringLiteral("비가동내역 전체조회"), Qt::white})
{
    layOutGrid(0, kColumns);
    requery();
}

void frm_S_Report_bigadong::runQuery()
{
    fillGrid(
        downtimeReportQuery(m_services.db.dialect(), m_services.localIp(), m_services.clock.today(), processFilter()));
}
