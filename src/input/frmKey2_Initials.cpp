/*
 * Builds the consonant keypad: one character key per entry of hangulInitialKeys, in rows of five,
 * with the editing and closing keys placed around them. The list's order decides where each
 * consonant appears, while backspace, clear, confirm and cancel have fixed cells that the loop
 * must leave free.
 */
#include "input/frmKey2_Initials.h"

#include "data/HangulInitials.h"
#include "input/TouchStyle.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmKey2_Initials::frmKey2_Initials(QWidget* parent)
    : KeyEntryDialog(KEYPAD_no, KeyEntry::StaleAnswer::Kept, KeyEcho::Plain, QSize(9615, 9600),
                     touchstyle::fromBgr(touchstyle::kTouchWindowBgr), parent)
{
    setObjectName(QStringLiteral("frmKey2_Initials"));
    move(touchstyle::fromTwips(795), touchstyle::fromTwips(2400));

    constexpr int kPerRow = 5;
    const QSize keySize(1700, 1350);
    const QFont letterFont = touchstyle::font(QStringLiteral("맑은 고딕"), 40, true);
    const QFont functionFont = touchstyle::font(QStringLiteral("굴림"), 22, true);

    // Fourteen plain consonants and backspace in three rows, the doubled ones in the fourth.
    auto* keys = new QGridLayout;
    keys->setSpacing(12);
    const QStringList initials = hangulInitialKeys();
    for (int i = 0; i < int(initials.size()); ++i) {
        // Cell 14 (row 2, column 4) is reserved for backspace, so entries from index 14 on shift
        // by one: index 14 goes to cell 15, the start of row 3. Up to 19 entries fit before row 4,
        // where the function keys are.
        const int cell = i < 14 ? i : i + 1;
        keys->addWidget(characterKey(QStringLiteral("cmdInitial%1").arg(i + 1), initials[i].at(0),
                                     touchstyle::kUnchosen, keySize, letterFont),
                        cell / kPerRow, cell % kPerRow);
    }
    keys->addWidget(backspaceKey(keySize, letterFont), 2, 4);
    keys->addWidget(clearKey(keySize, functionFont), 4, 0);
    // Two columns and the spacing between them.
    const QSize wideKey(keySize.width() * 2 + 12 * touchstyle::kTwipsPerPixel, keySize.height());
    // Each wide key spans two columns: 3580 twips make 238 pixels, the same as two 113 pixel keys
    // and the 12 pixel gap.
    keys->addWidget(confirmKey(wideKey, functionFont), 4, 1, 1, 2);
    keys->addWidget(cancelKey(wideKey, functionFont), 4, 3, 1, 2);

    layOutUnderDisplay(keys, 20, 9015);
}
