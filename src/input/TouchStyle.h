#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QAbstractButton;
class QMessageBox;
class QWidget;
class QApplication;

// One look for every screen: the screens' Windows font names mapped to the installed Korean fonts,
// the chosen and unchosen button colours, and large touch targets.
class QLabel;
class QWidget;

namespace touchstyle {

inline const QColor kChosen{255, 128, 0};     // orange
inline const QColor kUnchosen{250, 250, 252}; // near-white
inline constexpr int kMinTouchTarget = 64;    // pixels

// Caption and value boxes of the data screens.
inline const QColor kCaptionBack{0, 32, 96};            // dark blue
inline const QColor kCaptionText{255, 255, 0};          // yellow
inline const QColor kValueBack{255, 255, 255};          // white
inline const QColor kClickableValueBack{255, 255, 192}; // light yellow: touch it to change it

// Header band of the operator screens: the date and the clock in large yellow text on it.
inline const QColor kHeaderBand{24, 36, 64};
inline const QColor kHeaderText{255, 255, 0};

// Background of the keypads and dialogs (0xBBGGRR): a clear blue.
inline constexpr quint32 kTouchWindowBgr = 0xE39613;

// Faces of the keypad keys and of the dialog buttons.
inline const QColor kConfirmFace{0, 140, 70};
inline const QColor kCancelFace{200, 40, 40};
inline const QColor kFunctionFace{40, 60, 110};
inline const QColor kLetterFace{0xD0, 0xD0, 0xD0};

// Screen definitions measure in twips; the terminal draws 15 twips to a pixel.
inline constexpr int kTwipsPerPixel = 15;
constexpr int fromTwips(int twips)
{
    return twips / kTwipsPerPixel;
}

// A font by the name a screen gives it ("맑은 고딕", "굴림", "HY견고딕", "arial"), falling back to the
// installed Korean fonts so that Hangul always renders.
QFont font(const QString& windowsName, qreal pointSize, bool bold = false);

// Application font and palette; call once after the application object exists.
void apply(QApplication& app);

// Places a full-screen window over the whole primary screen (the touch screens run one window at a time).
void coverPrimaryScreen(QWidget& window);

// A caption box of the dialogs: bold centred text, yellow on dark blue, at least `minWidth` wide
// and a touch target high.
QLabel* captionBox(const QString& text, QWidget* parent, int minWidth);

// Message box buttons big enough for a finger.
void enlargeDialogButtons(QMessageBox& box);

// A flat button face of one colour, darker while pressed, with text in a readable contrast.
void setFace(QAbstractButton& button, const QColor& face);

// 0xBBGGRR colour values as the database and the screens write them.
QColor fromBgr(quint32 bgr);
quint32 toBgr(const QColor& color);

} // namespace touchstyle
