#pragma once

#include "data/Database.h"

class Notifier;
class QWidget;

// How a save that failed on a database error is reported (the error itself was shown and logged
// already): "저장 실패" in the information dialog, or "저장실패" in an error box titled "오류".
enum class SaveFailure { InformationBox, ErrorBox };

// Reports a save that did not commit: a refusal in the information dialog (placed by `reference`),
// a database failure as `failure` says. True when it committed, and then nothing is shown.
bool reportUncommitted(const TxResult& result, SaveFailure failure, Notifier& notifier, const QWidget* reference,
                       QWidget* parent);
