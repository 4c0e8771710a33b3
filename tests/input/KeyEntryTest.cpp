/*
 * Clicks the on-screen keys of a digit keypad and two letter keyboards by object name, then checks
 * the display text, whether the window is still open, and the class's static KEYPAD_no. Tables of
 * KeyCase drive the two parameterised suites, and the keyboard suite runs its cases on both
 * classes through kKeyboards. KEYPAD_no is static and outlives each window, so tests that care
 * about a stale answer set it before opening one. Modal entry through ask() blocks, so those tests
 * queue their clicks on a zero timer first.
 */
#include "input/frmKey2.h"
#include "input/frmKey2_English.h"
#include "input/frmKey2_EnglishandNum.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// ASSERT_TRUE returns from this helper only: a missing key records a failure and skips the
// remaining keys, but the calling test carries on.
void press(QWidget& window, const QStringList& keys)
{
    for (const QString& name : keys) {
        auto* key = window.findChild<QPushButton*>(name);
        ASSERT_TRUE(key) << qPrintable(name);
        QTest::mouseClick(key, Qt::LeftButton);
    }
}

QString display(const QWidget& window)
{
    return window.findChild<QLineEdit*>(QStringLiteral("Text2"))->text();
}

// A key sequence on a freshly opened window that found `prior` as the last answer.
struct KeyCase {
    const char* name;
    QStringList keys;
    QString display;
    // False when the last key is expected to close the window, as confirm and cancel do.
    bool stillOpen;
    // Expected KEYPAD_no after the last key; kPrior here means that the sequence must leave the
    // old answer untouched.
    QString answer;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

const QString kPrior = QStringLiteral("prior");

class KeypadKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeypadKeys, EditTheDisplayAndAnswer)
{
    const KeyCase& c = GetParam();
    // Set before construction, so the constructor as well as the keys runs with a stale answer in
    // place.
    frmKey2::KEYPAD_no = kPrior;
    frmKey2 keypad;
    keypad.show();
    press(keypad, c.keys);
    EXPECT_EQ(display(keypad), c.display);
    EXPECT_EQ(keypad.isVisible(), c.stillOpen);
    EXPECT_EQ(frmKey2::KEYPAD_no, c.answer);
}

// Command13 confirms and Command14 cancels. Digits alone do not touch the answer on this keypad:
// 5, 6, backspace shows "5" while KEYPAD_no is still "prior". Cancelling after 4 leaves "4" in the
// display but empties the answer.
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeypadKeys,
    ::testing::Values(
        KeyCase{"ConfirmOnEmptyStaysOpen", {"Command13"}, "", true, kPrior},
        KeyCase{"Zero", {"cmd0", "Command13"}, "0", false, "0"},
        KeyCase{"LeadingZerosKept", {"cmd0", "cmd0", "cmd7", "Command13"}, "007", false, "007"},
        KeyCase{"EveryDigit",
                {"cmd1", "cmd2", "cmd3", "cmd4", "cmd5", "cmd6", "cmd7", "cmd8", "cmd9", "cmd0", "Command13"},
                "1234567890",
                false,
                "1234567890"},
        KeyCase{"BackspaceOnEmptyDoesNothing", {"cmdBackSpace", "cmd5", "cmd6", "cmdBackSpace"}, "5", true, kPrior},
        KeyCase{"ClearEmptiesTheDisplay", {"cmd1", "cmd2", "cmdCrea", "cmd3"}, "3", true, kPrior},
        KeyCase{"BlankKeysDoNothing", {"cmd9", "Command20", "Command19"}, "9", true, kPrior},
        KeyCase{"CancelEmptiesTheAnswer", {"cmd4", "Command14"}, "4", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Keypad, AskedModallyItReturnsTheAnswerAndLeavesItsMirror)
{
    {
        frmKey2 keypad;
        // ask() does not return until the window closes, so the clicks must be queued beforehand;
        // the zero timer fires once the modal event loop runs.
        QTimer::singleShot(0, &keypad, [&] { press(keypad, {"cmd0", "cmd4", "cmd2", "Command13"}); });
        EXPECT_EQ(keypad.ask(), std::optional<QString>(QStringLiteral("042")));
    }
    EXPECT_EQ(frmKey2::KEYPAD_no, "042") << "the mirror outlasts the window";

    frmKey2 next;
    QTimer::singleShot(0, &next, [&] { press(next, {"cmd7", "Command14"}); });
    // Cancel is told apart by nullopt from the call, while the static mirror can only show it as
    // empty text.
    EXPECT_EQ(next.ask(), std::nullopt);
    EXPECT_EQ(frmKey2::KEYPAD_no, "");
}

// Starts with "42" as the old answer and 7 typed but not confirmed; after Escape neither may
// remain.
TEST(Keypad, EscapeCountsAsCancel)
{
    frmKey2::KEYPAD_no = QStringLiteral("42");
    frmKey2 keypad;
    keypad.show();
    press(keypad, {"cmd7"});
    QTest::keyClick(&keypad, Qt::Key_Escape);
    EXPECT_FALSE(keypad.isVisible());
    EXPECT_EQ(frmKey2::KEYPAD_no, "") << "a window closed without confirm must not leave the old answer";
}

struct Keyboard {
    const char* name;
    std::function<std::unique_ptr<QDialog>(KeyEcho)> open;
    // Points to the static of the matching class, so a test can preset and read the answer without
    // knowing which keyboard it holds.
    QString* answer;
};

const Keyboard kKeyboards[] = {
    {"EnglishandNum", [](KeyEcho echo) { return std::make_unique<frmKey2_EnglishandNum>(echo); },
     &frmKey2_EnglishandNum::KEYPAD_no},
    {"English", [](KeyEcho echo) { return std::make_unique<frmKey2_English>(echo); }, &frmKey2_English::KEYPAD_no},
};

class KeyboardKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyboardKeys, EditTheDisplayAndAnswerOnBothKeyboards)
{
    const KeyCase& c = GetParam();
    for (const Keyboard& keyboard : kKeyboards) {
        SCOPED_TRACE(keyboard.name);
        *keyboard.answer = kPrior;
        const auto window = keyboard.open(KeyEcho::Plain);
        window->show();
        press(*window, c.keys);
        EXPECT_EQ(display(*window), c.display);
        EXPECT_EQ(window->isVisible(), c.stillOpen);
        EXPECT_EQ(*keyboard.answer, c.answer);
    }
}

// Unlike on the digit keypad, a letter or hyphen clears the stale answer at once, while a decimal
// point typed first does not. A point is refused after an earlier one even if backspace removed
// it: B, point, backspace, point shows "B". Only an emptied display lifts this, so a second
// backspace or the clear key before the last point gives ".".
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyboardKeys,
    ::testing::Values(
        KeyCase{"LettersInUpperCase", {"cmda", "cmdz", "Command13"}, "AZ", false, "AZ"},
        KeyCase{"LetterClearsStaleAnswer", {"cmdq"}, "Q", true, ""},
        KeyCase{"HyphenClearsStaleAnswer", {"Command15"}, "-", true, ""},
        KeyCase{"DecimalPointKeepsStaleAnswer", {"Command3"}, ".", true, kPrior},
        KeyCase{
            "SecondDecimalPointIgnored", {"cmdb", "Command3", "cmdc", "Command3", "Command13"}, "B.C", false, "B.C"},
        KeyCase{"BackspaceLeavesDecimalPointRefused", {"cmdb", "Command3", "cmdBackSpace", "Command3"}, "B", true, ""},
        KeyCase{"BackspaceToEmptyAllowsDecimalPoint",
                {"cmdb", "Command3", "cmdBackSpace", "cmdBackSpace", "Command3"},
                ".",
                true,
                ""},
        KeyCase{"ClearAllowsDecimalPoint", {"cmdb", "Command3", "cmdCrea", "Command3"}, ".", true, ""},
        KeyCase{"HyphenAnywhere", {"Command15", "cmdx", "Command15", "Command15", "Command13"}, "-X--", false, "-X--"},
        KeyCase{"ConfirmOnEmptyStaysOpen", {"cmdBackSpace", "Command13"}, "", true, kPrior},
        KeyCase{"BlankKeysDoNothing", {"cmdm", "Command1", "Command20"}, "M", true, ""},
        KeyCase{"CancelAfterTyping", {"cmdk", "Command14"}, "K", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Keyboard, OnlyTheLetterAndDigitKeyboardHasDigits)
{
    frmKey2_EnglishandNum withDigits;
    withDigits.show();
    press(withDigits, {"cmd1", "cmd2", "cmd3", "cmd4", "cmd5", "cmd6", "cmd7", "cmd8", "cmd9", "cmd0", "Command3",
                       "cmd5", "Command13"});
    EXPECT_EQ(frmKey2_EnglishandNum::KEYPAD_no, "1234567890.5");

    frmKey2_English lettersOnly;
    // Looks for the names cmd0 to cmd9, the same ones pressed above on the other keyboard.
    for (int d = 0; d <= 9; ++d)
        EXPECT_FALSE(lettersOnly.findChild<QPushButton*>(QStringLiteral("cmd%1").arg(d))) << d;
}

TEST(Keyboard, SecretEntryShowsStarsAndAnswersTheCharacters)
{
    for (const Keyboard& keyboard : kKeyboards) {
        SCOPED_TRACE(keyboard.name);
        const auto window = keyboard.open(KeyEcho::Masked);
        window->show();
        press(*window, {"cmdp", "Command15", "Command3", "cmdw"});
        EXPECT_EQ(display(*window), "****");
        // Backspace must drop the real character together with its star: P, hyphen, point, W loses
        // the W, and confirm then answers "P-.".
        press(*window, {"cmdBackSpace"});
        EXPECT_EQ(display(*window), "***");
        press(*window, {"Command13"});
        EXPECT_EQ(*keyboard.answer, "P-.");
    }
}

} // namespace
