#include "fixtures/ModalAnswer.h"
#include "quality/InspectionKeys.h"
#include "quality/frmKey2_jaju.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Keys written as on their faces: digits, ".", "OK", "NG" and "<" for backspace.
QString afterKeys(const QString& keys)
{
    QString display;
    for (const QString& face : keys.split(u' ', Qt::SkipEmptyParts)) {
        InspectionKey key = InspectionKey::Backspace;
        if (face == u".")
            key = InspectionKey::DecimalPoint;
        else if (face == u"OK")
            key = InspectionKey::Ok;
        else if (face == u"NG")
            key = InspectionKey::Ng;
        else if (face != u"<")
            key = digitKey(face.toInt());
        display = inspectionDisplayAfter(display, key);
    }
    return display;
}

TEST(InspectionKeys, KeySequencesGiveTheSampleValue)
{
    const struct {
        const char* keys;
        const char* display;
    } cases[] = {
        {"1 . 2 5", "1.25"},    {". 5", "5"}, // a point never comes first
        {"0 0 7", "007"},                     // typed as it is
        {"1 2 . . 5", "12..5"},               // a second point is not refused
        {"OK 7", "7"},                        // a digit replaces a word
        {"NG . 3", "3"},                      // so does the point, which then cannot come first
        {"7 OK", "OK"},                       // a word replaces a number
        {"OK NG", "NG"},        {"NG <", ""}, // backspace removes a word as a whole
        {"3 . 5 <", "3."},      {"< <", ""},  // nothing to remove
        {"9 8 < < < 4", "4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(afterKeys(QString::fromUtf8(c.keys)), QString::fromUtf8(c.display)) << c.keys;
}

// Opens the keypad, presses `keys` by name and hands it to `check` while it is still open.
std::optional<QString> askPressing(const QStringList& keys, const std::function<void(QWidget& keypad)>& check)
{
    frmKey2_jaju keypad;
    answerNextModal([&](QWidget& open) {
        clickButtons(open, keys);
        check(open);
        if (open.isVisible()) {
            ADD_FAILURE() << "the keypad is still open";
            clickButtons(open, {QStringLiteral("Command14")});
        }
    });
    return keypad.ask();
}

QString displayOf(QWidget& keypad)
{
    return keypad.findChild<QLineEdit*>(QStringLiteral("Text2"))->text();
}

TEST(InspectionKeypad, EveryKeyEditsTheDisplayAndConfirmNeedsAValue)
{
    const std::optional<QString> answer = askPressing({QStringLiteral("Command13")}, [](QWidget& keypad) {
        EXPECT_TRUE(keypad.isVisible()) << "confirm on an empty display leaves the keypad open";
        const struct {
            QStringList keys;
            const char* display;
        } presses[] = {
            {{"cmd1", "cmd2", "cmd3", "cmd4", "cmd5", "cmd6", "cmd7", "cmd8", "cmd9", "cmd0"}, "1234567890"},
            {{"cmdOK"}, "OK"},
            {{"Command3", "cmd_NG", "cmdBackSpace"}, ""},
            {{"cmd1", "Command3", "cmd2", "cmd5"}, "1.25"},
        };
        for (const auto& press : presses) {
            clickButtons(keypad, press.keys);
            EXPECT_EQ(displayOf(keypad), QString::fromUtf8(press.display)) << press.keys.join(u' ').toStdString();
        }
        clickButtons(keypad, {QStringLiteral("Command13")});
    });
    EXPECT_EQ(answer, QStringLiteral("1.25"));
    EXPECT_EQ(frmKey2_jaju::KEYPAD_no, QStringLiteral("1.25"));
}

TEST(InspectionKeypad, EachOpeningStartsEmptyAndCancelLeavesNoAnswer)
{
    askPressing({QStringLiteral("cmd_NG"), QStringLiteral("Command13")}, [](QWidget&) {});
    ASSERT_EQ(frmKey2_jaju::KEYPAD_no, QStringLiteral("NG"));
    const std::optional<QString> answer = askPressing({QStringLiteral("cmd4")}, [](QWidget& keypad) {
        EXPECT_EQ(displayOf(keypad), QStringLiteral("4")) << "the last answer is not on the display";
        clickButtons(keypad, {QStringLiteral("Command14")});
    });
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(frmKey2_jaju::KEYPAD_no, QString());
}

} // namespace
