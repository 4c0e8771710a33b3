#pragma once

#include "input/KeyEntry.h"

class QLineEdit;

// Makes a text box open the letter and digit keyboard when it is touched. The keyboard is shown
// modally; a non-empty answer replaces the box's text (cut to the box's maximum length), a
// cancelled one leaves it as it was. `echo` masks the keyboard's display for a password.
void openKeyboardOnTouch(QLineEdit& box, KeyEcho echo = KeyEcho::Plain);
