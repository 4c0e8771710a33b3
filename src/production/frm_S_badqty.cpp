#include "production/frm_S_badqty.h"

#include "data/SchemaDefinition.h"
#include "input/CaptionValueBox.h"
#include "input/SaveOutcome.h"
#include "input/frmKey2_EnglishandNum.h"
#include "terminal/TerminalServices.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("frm_S_badqty");
const QColor kAddedInk(0, 0, 176);

const GridColumn kColumns[] = {
    {.id = defectcolumn::kIdx, .width = 0, .hidden = true},
    {.id = defectcolumn::kOpSeqSub, .width = 15, .hidden = true},
    {.id = defectcolumn::kProcess, .width = 15, .hidden = true},
    {.id = defectcolumn::kProduct, .width = 8, .hidden = true},
    {.id = defectcolumn::kCode, .width = 10, .halign = 2, .hidden = true},
    {.id = defectcolumn::kName, .width = 30},
    {.id = defectcolumn::kQty, .width = 15, .type = gridcell::Number, .halign = 1, .locked = false},
    {.id = defectcolumn::kRemark, .width = 40, .locked = false},
};

QLabel* countBox(const QString& caption, const QString& name, QWidget* parent, QHBoxLayout& row)
{
    auto* box = new CaptionValueBox(caption, name, parent);
    box->caption()->setMinimumSize(160, 48);
    box->value()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row.addWidget(box, 1);
    return box->value();
}

} // namespace

frm_S_badqty::frm_S_badqty(TerminalServices& services, const RunningJob& job, QWidget* parent)
    : CodeEntryDialog(services, kName, QStringLiteral("불량 등록"), 2.0 / 3, parent), m_job(job)
{
    auto* counts = new QHBoxLayout;
    counts->setSpacing(8);
    txtBad_cnt = countBox(QStringLiteral("미입력 불량"), QStringLiteral("txtBad_cnt"), this, *counts);
    txtBad_Total_cnt = countBox(QStringLiteral("입력 불량"), QStringLiteral("txtBad_Total_cnt"), this, *counts);
    topArea()->addLayout(counts);

    lsGridInit(kColumns, defectcolumn::kQty);
    lsBadList();
    showWorkingCounts();
}

void frm_S_badqty::lsBadList()
{
    m_grid.SetbindRS(defectListQuery(m_services.db.dialect(), m_job), kName);
}

QList<DefectLine> frm_S_badqty::lines() const
{
    QList<DefectLine> lines;
    for (int row = 1; row <= m_grid.MaxRows(); ++row) {
        lines.append({m_grid.TextWithColID(defectcolumn::kCode, row),
                      m_grid.ValueWithColID(defectcolumn::kQty, row).toInt(),
                      m_grid.TextWithColID(defectcolumn::kRemark, row)});
    }
    return lines;
}

void frm_S_badqty::showWorkingCounts()
{
    int assigned = 0;
    for (const DefectLine& line : lines())
        assigned += line.qty;
    const int toAssign = int(m_job.bad) - assigned;
    txtBad_Total_cnt->setText(QString::number(assigned));
    // More entered than the day report counted is the usual entry of new defects, not an error.
    txtBad_cnt->setText(toAssign < 0 ? QStringLiteral("+%1 추가").arg(-toAssign) : QString::number(toAssign));
    QPalette palette = txtBad_cnt->palette();
    palette.setColor(QPalette::WindowText, toAssign < 0 ? kAddedInk : Qt::black);
    txtBad_cnt->setPalette(palette);
}

void frm_S_badqty::otherCellTouched(int row, const QString& columnId)
{
    if (columnId != defectcolumn::kRemark)
        return;
    if (const std::optional<QString> typed = frmKey2_EnglishandNum(KeyEcho::Plain, this).ask())
        m_grid.setTextWithColID(defectcolumn::kRemark, row,
                                typed->left(textColumnLength(QStringLiteral("P_BADQTY"), QStringLiteral("bigo"))));
}

bool frm_S_badqty::save()
{
    const DefectSave saved =
        saveDefects(m_services.db, m_job, lines(), m_services.signIn.gEmployeeNo, m_services.clock.now(), kName);
    if (!reportUncommitted(saved.result, SaveFailure::InformationBox, m_services.notifier, parentWidget(), this))
        return false;
    m_savedTotal = saved.total;
    return true;
}

std::optional<int> frm_S_badqty::ask()
{
    m_savedTotal.reset();
    exec();
    return m_savedTotal;
}
