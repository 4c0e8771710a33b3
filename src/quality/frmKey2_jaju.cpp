#include "quality/frmKey2_jaju.h"

#include "input/TouchStyle.h"
#include "input/TouchWindow.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QSize kWindow(9525, 10110);
const QSize kKey(2100, 1500);
// Peach, where the numeric keypad is blue: a sample value is not mistaken for a count.
const QColor kBackground(255, 224, 192);
// The keys of the first row of digits.
const QColor kGreyKey(192, 192, 192);
// The two words are values, not commands: pale faces, unlike confirm and cancel.
const QColor kOkFace(200, 230, 255);
const QColor kNgFace(255, 205, 205);

} // namespace

frmKey2_jaju::frmKey2_jaju(QWidget* parent, Values values)
    : KeyEntryDialog(KEYPAD_no, KeyEntry::StaleAnswer::Kept, KeyEcho::Plain, kWindow, kBackground, parent)
{
    setObjectName(QStringLiteral("frmKey2_jaju"));
    // At the right of the screen, whole on a 1280 px one too.
    const QRect room = touchRoom(nullptr);
    move(std::min(touchstyle::fromTwips(9795), room.right() + 1 - width()), touchstyle::fromTwips(3000));

    const QFont functionFont = touchstyle::font(QStringLiteral("굴림"), 24, true);
    const auto digit = [&](int d) {
        return inspectionKey(QStringLiteral("cmd%1").arg(d), QString::number(d),
                             d >= 1 && d <= 3 ? kGreyKey : touchstyle::kUnchosen, digitKey(d));
    };

    auto* keys = new QGridLayout;
    keys->setSpacing(10);
    for (int d = 1; d <= 9; ++d)
        keys->addWidget(digit(d), (d - 1) / 3, (d - 1) % 3);
    if (values == Values::NumbersAndWords) {
        keys->addWidget(inspectionKey(QStringLiteral("cmdOK"), QStringLiteral("OK"), kOkFace, InspectionKey::Ok), 0, 3);
        keys->addWidget(inspectionKey(QStringLiteral("cmd_NG"), QStringLiteral("NG"), kNgFace, InspectionKey::Ng), 1, 3);
    }
    keys->addWidget(confirmKey(kKey, functionFont), 2, 3);
    keys->addWidget(inspectionKey(QStringLiteral("cmdBackSpace"), QStringLiteral("←"), touchstyle::kFunctionFace,
                                  InspectionKey::Backspace),
                    3, 0);
    keys->addWidget(digit(0), 3, 1);
    keys->addWidget(inspectionKey(QStringLiteral("Command3"), QStringLiteral("."), touchstyle::kUnchosen,
                                  InspectionKey::DecimalPoint),
                    3, 2);
    keys->addWidget(cancelKey(kKey, functionFont), 3, 3);
    // A wrong sample is taken back with an empty answer.
    QPushButton* erase = eraseKey(kKey, functionFont);
    erase->setFixedWidth(touchstyle::fromTwips(4 * kKey.width()) + 3 * keys->spacing());
    keys->addWidget(erase, 4, 0, 1, 4);

    layOutUnderDisplay(keys, 16, 9015);
}

QPushButton* frmKey2_jaju::inspectionKey(const QString& name, const QString& caption, const QColor& face,
                                         InspectionKey key)
{
    return KeyEntryDialog::key(name, caption, face, kKey, touchstyle::font(QStringLiteral("HY견고딕"), 36, true),
                               [this, key] { retype(inspectionDisplayAfter(typed(), key)); });
}
