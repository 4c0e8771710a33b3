#include "input/SaveOutcome.h"

#include "data/Notifier.h"
#include "input/frm_MSG_001.h"

bool reportUncommitted(const TxResult& result, SaveFailure failure, Notifier& notifier, const QWidget* reference,
                       QWidget* parent)
{
    if (result.committed)
        return true;
    if (!result.refusal.isEmpty())
        frm_MSG_001::inform(reference, parent, result.refusal);
    else if (failure == SaveFailure::InformationBox)
        frm_MSG_001::inform(reference, parent, QStringLiteral("저장 실패"));
    else
        notifier.message(QStringLiteral("오류"), QStringLiteral("저장실패"), Notifier::Icon::Error);
    return false;
}
