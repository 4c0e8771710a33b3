#include "quality/InspectionKeys.h"

namespace {

const QString kOk = QStringLiteral("OK");
const QString kNg = QStringLiteral("NG");

} // namespace

QString inspectionDisplayAfter(const QString& display, InspectionKey key)
{
    // A word goes as a whole: replaced by the other word or by a number, or removed by backspace.
    const QString number = (display == kOk || display == kNg) ? QString() : display;
    switch (key) {
    case InspectionKey::Ok:
        return kOk;
    case InspectionKey::Ng:
        return kNg;
    case InspectionKey::Backspace:
        return number.isEmpty() ? number : number.chopped(1);
    case InspectionKey::DecimalPoint:
        return number.isEmpty() ? number : number + u'.';
    default: // a digit
        return number + QChar(u'0' + static_cast<int>(key));
    }
}
