#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QMessageBox;
class QApplication;

// One look for every screen: the screens' Windows font names mapped to the installed Korean fonts,
// the chosen and unchosen button colours, and large touch targets.
namespace touchstyle {

inline const QColor kChosen{255, 128, 0};     // orange
inline const QColor kUnchosen{250, 250, 252}; // near-white
inline constexpr int kMinTouchTarget = 64;    // pixels

// A font by the name a screen gives it ("맑은 고딕", "굴림", "HY견고딕", "arial"), falling back to the
// installed Korean fonts so that Hangul always renders.
QFont font(const QString& windowsName, qreal pointSize, bool bold = false);

// Application font and palette; call once after the application object exists.
void apply(QApplication& app);

// Message box buttons big enough for a finger.
void enlargeDialogButtons(QMessageBox& box);

// 0xBBGGRR colour values as the database and the screens write them.
QColor fromBgr(quint32 bgr);
quint32 toBgr(const QColor& color);

} // namespace touchstyle
