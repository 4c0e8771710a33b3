#include "input/LetterKeyboard.h"

#include "input/TouchStyle.h"
#include "input/TouchWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kLettersPerRow = 9;
const QSize kDigitKey(900, 1000);
const QSize kKey(1200, 1000);
const QSize kWideKey(2400 + 90, 1000); // two keys and the gap between them

} // namespace

LetterKeyboard::LetterKeyboard(QString& answer, KeyEcho echo, DigitRow digitRow, QSize sizeInTwips, QWidget* parent)
    : KeyEntryDialog(answer, KeyEntry::StaleAnswer::ClearedByTyping, echo, sizeInTwips,
                     touchstyle::fromBgr(touchstyle::kTouchWindowBgr), parent)
{
    placeTouchWindow(*this, nullptr, 0);

    const QFont letterFont = touchstyle::font(QStringLiteral("HY견고딕"), 36, true);
    const QFont digitFont = touchstyle::font(QStringLiteral("HY견고딕"), 24, true);
    const QFont functionFont = touchstyle::font(QStringLiteral("굴림"), 18, true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 16, 16);
    root->setSpacing(6);
    display()->setFixedWidth(kLettersPerRow * touchstyle::fromTwips(kKey.width()) + (kLettersPerRow - 1) * 6);
    root->addWidget(display(), 0, Qt::AlignHCenter);
    root->addStretch(1);

    if (digitRow == DigitRow::Present) {
        auto* digits = new QHBoxLayout;
        digits->setSpacing(6);
        digits->addStretch(1);
        for (int i = 1; i <= 10; ++i) {
            const int d = i % 10;
            digits->addWidget(characterKey(QStringLiteral("cmd%1").arg(d), QChar(u'0' + d), touchstyle::kUnchosen,
                                           kDigitKey, digitFont));
        }
        digits->addStretch(1);
        root->addLayout(digits);
    }

    auto* keys = new QGridLayout;
    keys->setSpacing(6);
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const int index = letter - u'A';
        const QString name = QStringLiteral("cmd") + QChar(letter).toLower();
        keys->addWidget(characterKey(name, QChar(letter), touchstyle::kLetterFace, kKey, letterFont),
                        index / kLettersPerRow, index % kLettersPerRow);
    }
    keys->addWidget(backspaceKey(kKey, letterFont), 2, 8);
    keys->addWidget(characterKey(QStringLiteral("Command15"), u'-', touchstyle::kUnchosen, kKey, letterFont), 3, 0);
    keys->addWidget(decimalPointKey(kKey, letterFont), 3, 1);
    keys->addWidget(blankKey(QStringLiteral("Command1"), kKey), 3, 2);
    keys->addWidget(blankKey(QStringLiteral("Command20"), kKey), 3, 3);
    keys->addWidget(clearKey(kKey, functionFont), 3, 4);
    keys->addWidget(confirmKey(kWideKey, functionFont), 3, 5, 1, 2);
    keys->addWidget(cancelKey(kWideKey, functionFont), 3, 7, 1, 2);
    root->addLayout(keys);
    root->addStretch(1);
}
