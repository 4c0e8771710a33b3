#include "reports/BoxLabelPrint.h"

#include "reports/ResultRow.h"
#include "reports/SerialLabelPort.h"
#include "terminal/TerminalServices.h"

namespace {
const QString kLocation = QStringLiteral("frm_S_Report_Sangsan");
} // namespace

void printBoxLabel(TerminalServices& services, const ResultRow& row, BoxKind kind, QWidget*)
{
    const bool large = kind == BoxKind::Large;
    const auto refuse = [&](const QString& text) {
        services.notifier.message(QStringLiteral("오류"), text, Notifier::Icon::Error);
    };
    // No count (a cancelled keypad) would print the printer's default of one label.
    if ((large ? row.largeBoxPrints : row.smallBoxPrints).toLongLong() <= 0) {
        const QString count =
            large ? QStringLiteral("대포장출력수가 0 입니다.") : QStringLiteral("소포장출력수가 0 입니다.");
        return refuse(count + QStringLiteral("\n출력할 수 없습니다."));
    }
    // A job that fails before the port is open (the product is missing from the master, or the port
    // cannot be opened) is reported as the printer's connection; one that fails while it is open
    // shows nothing.
    const std::optional<BoxLabelValues> values = loadBoxLabel(services.db, row, kind, kLocation);
    // A job not saved yet has no lot to deliver under, as the part tag says too.
    if (values && values->deliveryLot.isEmpty())
        return refuse(QStringLiteral("LOT NO가 없습니다."));
    const SerialJob job =
        values ? sendOverSerial(services.labelPort, boxLabelWrites(*values, kind)) : SerialJob::NotOpened;
    if (job == SerialJob::NotOpened)
        services.notifier.message(kProgramTitle, QStringLiteral("프린터의 연결상태를 확인하세요!!"),
                                  Notifier::Icon::Information);
}
