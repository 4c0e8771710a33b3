/*
 * Carries one job into the day-report screen: the process and machine codes into its members, the
 * other fields and the process again into labels, then the screen's own query.
 */
#include "workorders/JobHandOver.h"

#include "production/frm_S_dayReport.h"
#include "workorders/TerminalNavigator.h"

#include <QLabel>

namespace {

void setField(QWidget& screen, const QString& name, const QString& text)
{
    // The label is looked up by name at run time, so a missing one costs a log line and the
    // hand-over goes on.
    if (auto* label = screen.findChild<QLabel*>(name))
        label->setText(text);
    else
        qWarning("day report has no field %s", qPrintable(name));
}

} // namespace

void handOverJob(TerminalNavigator& navigator, const JobHandOver& job)
{
    frm_S_dayReport& screen = navigator.showDayReport();
    screen.lvSerchSQL = job.processCode;
    screen.lvEquipment_code = job.equipmentCode;
    setField(screen, QStringLiteral("lblseq"), job.seq);
    setField(screen, QStringLiteral("lblMold_No"), job.moldNo);
    if (!job.opSeqSub.isEmpty())
        setField(screen, QStringLiteral("lblOp_seq_sub"), job.opSeqSub);
    setField(screen, QStringLiteral("lblProcess_code"), job.processCode);
    // Comes last, once the fields are filled.
    screen.lsQuery();
}
