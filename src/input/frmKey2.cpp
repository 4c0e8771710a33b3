#include "input/frmKey2.h"

#include "input/TouchStyle.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmKey2::frmKey2(QWidget* parent)
    : KeyEntryDialog(KEYPAD_no, KeyEntry::StaleAnswer::Kept, KeyEcho::Plain, QSize(9615, 9000),
                     touchstyle::fromBgr(touchstyle::kTouchWindowBgr), parent)
{
    setObjectName(QStringLiteral("frmKey2"));
    move(touchstyle::fromTwips(795), touchstyle::fromTwips(3000));

    const QSize keySize(2100, 1500);
    const QFont digitFont = touchstyle::font(QStringLiteral("HY견고딕"), 36, true);
    const QFont functionFont = touchstyle::font(QStringLiteral("굴림"), 24, true);
    const auto digit = [&](int d) {
        return characterKey(QStringLiteral("cmd%1").arg(d), QChar(u'0' + d), touchstyle::kUnchosen, keySize, digitFont);
    };

    auto* keys = new QGridLayout;
    keys->setSpacing(12);
    for (int d = 1; d <= 9; ++d)
        keys->addWidget(digit(d), (d - 1) / 3, (d - 1) % 3);
    keys->addWidget(clearKey(keySize, functionFont), 0, 3);
    keys->addWidget(backspaceKey(keySize, digitFont), 1, 3);
    keys->addWidget(blankKey(QStringLiteral("Command20"), keySize), 2, 3);
    keys->addWidget(digit(0), 3, 0);
    keys->addWidget(confirmKey(keySize, functionFont), 3, 1);
    keys->addWidget(cancelKey(keySize, functionFont), 3, 2);
    keys->addWidget(blankKey(QStringLiteral("Command19"), keySize), 3, 3);

    layOutUnderDisplay(keys, 20, 9015);
}
