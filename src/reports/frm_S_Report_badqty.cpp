#include "reports/frm_S_Report_badqty.h"

#include "reports/ReportQueries.h"
#include "terminal/TerminalServices.h"

namespace {

const QString kName = QStringLiteral("frm_S_Report_badqty");

namespace col = defectreportcolumn;

const GridColumn kColumns[] = {
    {.id = col::kOrderNo, .width = 18},
    {.id = col::kOpSeqSub, .width = 14, .hidden = true},
    {.id = col::kProcessCode, .width = 6, .hidden = true},
    {.id = col::kProcessName, .width = 10},
    {.id = col::kPartNo, .width = 26},
    {.id = col::kRevision, .width = 8, .hidden = true},
    {.id = col::kProductName, .width = 25},
    {.id = col::kDefectCode, .width = 13},
    {.id = col::kDefectName, .width = 30},
    {.id = col::kQuantity, .header = QStringLiteral("불량 수량"), .width = 10, .type = gridcell::Number, .halign = 1},
    {.id = col::kLastTime, .width = 6, .hidden = true},
    {.id = col::kEmployeeNo, .width = 8, .hidden = true},
    {.id = col::kUserId, .width = 15, .hidden = true},
    {.id = col::kRemark, .width = 15},
};

} // namespace

frm_S_Report_badqty::frm_S_Report_badqty(TerminalServices& services, TerminalNavigator& navigator)
    : ReportFrame(services, navigator, {kName, ReportScreen::Defects, QStringLiteral("불량내역 전체조회"), Qt::white})
{
    layOutGrid(2, kColumns);
    requery();
}

void frm_S_Report_badqty::runQuery()
{
    fillGrid(
        defectReportQuery(m_services.db.dialect(), m_services.localIp(), m_services.clock.today(), processFilter()));
}
