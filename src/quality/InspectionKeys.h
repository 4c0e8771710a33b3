#pragma once

#include <QString>

// The keys of the inspection keypad that edit its display (confirm and cancel end the entry); the
// digits first, each at its own value.
enum class InspectionKey {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    DecimalPoint,
    Ok,
    Ng,
    Backspace
};

// The key of digit d (0 to 9).
constexpr InspectionKey digitKey(int d)
{
    return static_cast<InspectionKey>(d);
}

// The display of the inspection keypad after a key. A sample value is a number or one of the words
// "OK" and "NG":
//  - a digit or the decimal point first empties a display holding a word; a digit is then appended;
//  - the decimal point is appended only to a display that is not empty (a value never starts with
//    it); a second point is not refused;
//  - OK and NG replace the display with their word;
//  - backspace removes the last character, or the whole word; on an empty display it does nothing.
QString inspectionDisplayAfter(const QString& display, InspectionKey key);
