#include "production/frm_S_bigadong2.h"

#include "input/SaveOutcome.h"
#include "input/TouchStyle.h"
#include "terminal/TerminalServices.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kName = QStringLiteral("frm_S_bigadong2");

const GridColumn kColumns[] = {
    {.id = downtimecolumn::kIdx, .width = 0, .hidden = true},
    {.id = downtimecolumn::kOpSeqSub, .width = 15, .hidden = true},
    {.id = downtimecolumn::kProduct, .width = 8, .hidden = true},
    {.id = downtimecolumn::kCode, .width = 10, .halign = 2, .hidden = true},
    {.id = downtimecolumn::kName, .width = 22},
    {.id = downtimecolumn::kMinutes, .width = 15, .type = gridcell::Number, .halign = 1, .locked = false},
    {.id = downtimecolumn::kStopMinutes, .width = 16, .type = gridcell::Number, .halign = 1},
};

void addHiddenField(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->hide();
}

} // namespace

frm_S_bigadong2::frm_S_bigadong2(TerminalServices& services, const RunningJob& job, QWidget* parent,
                                 std::optional<StopPeriod> period)
    : CodeEntryDialog(services, kName, QStringLiteral("비가동 등록"), 2.0 / 5, parent), m_job(job),
      m_period(std::move(period))
{
    if (m_period) {
        lblStopPeriod = new QLabel(this);
        lblStopPeriod->setObjectName(QStringLiteral("lblStopPeriod"));
        lblStopPeriod->setWordWrap(true);
        lblStopPeriod->setFont(touchstyle::font(QStringLiteral("맑은 고딕"), 16, true));
        lblStopPeriod->setStyleSheet(QStringLiteral("color: #b00000;"));
        topArea()->addWidget(lblStopPeriod);
        showPeriod();
    }
    // The job the dialog works for, kept in the named fields the operator does not see.
    for (const auto& [name, text] :
         {std::pair{"lblProduct_code", job.productCode}, std::pair{"lblOp_seq_sub", job.opSeqSub},
          std::pair{"lblprocess_code", job.workCenterCode}, std::pair{"lblEquipment_code", job.equipmentCode},
          std::pair{"lblEmployee_su", job.crew}})
        addHiddenField(QString::fromUtf8(name), text, this);
    lsGridInit(kColumns, downtimecolumn::kMinutes);
    lsBigaList();
}

void frm_S_bigadong2::lsBigaList()
{
    m_grid.SetbindRS(downtimeListQuery(m_services.db.dialect(), m_job), kName);
}

QList<DowntimeLine> frm_S_bigadong2::lines() const
{
    QList<DowntimeLine> lines;
    for (int row = 1; row <= m_grid.MaxRows(); ++row) {
        lines.append({m_grid.TextWithColID(downtimecolumn::kCode, row),
                      m_grid.ValueWithColID(downtimecolumn::kMinutes, row).toInt()});
    }
    return lines;
}

void frm_S_bigadong2::otherCellTouched(int row, const QString& /*columnId*/)
{
    if (!m_period)
        return;
    m_reasonCode = m_grid.TextWithColID(downtimecolumn::kCode, row);
    m_reasonName = m_grid.TextWithColID(downtimecolumn::kName, row);
    ss->selectRow(row - 1);
    showPeriod();
}

void frm_S_bigadong2::showPeriod()
{
    const QString reason = m_reasonCode.isEmpty() ? QStringLiteral("사유를 선택하세요") : m_reasonName;
    lblStopPeriod->setText(stopPeriodText(*m_period) + QStringLiteral(" → ") + reason);
}

bool frm_S_bigadong2::save()
{
    std::optional<StopReason> reason;
    if (m_period && !m_reasonCode.isEmpty())
        reason = StopReason{m_period->idx, m_reasonCode};
    const TxResult saved = saveDowntime(m_services.db, m_job, lines(), m_services.signIn.gEmployeeNo,
                                        m_services.clock.now(), kName, reason);
    m_saved = reportUncommitted(saved, SaveFailure::InformationBox, m_services.notifier, parentWidget(), this);
    return m_saved;
}

bool frm_S_bigadong2::ask()
{
    m_saved = false;
    exec();
    return m_saved;
}
