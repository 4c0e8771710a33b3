#include "workorders/FrmLogIn.h"

#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/ModalAnswer.h"
#include "fixtures/TestDatabase.h"
#include "input/TouchLabel.h"
#include "terminal/ExitCodes.h"
#include "terminal/TerminalServices.h"
#include "workorders/frm_S_Login.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The keys of the letter and digit keyboard that type `text` ("-" and digits included).
QStringList keysFor(const QString& text)
{
    QStringList keys;
    for (const QChar c : text)
        keys << (c == u'-' ? QStringLiteral("Command15") : QStringLiteral("cmd") + c.toLower());
    return keys;
}

class FrmLogInTest : public ::testing::TestWithParam<DbEngine> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(createSchema(terminal.db));
        ASSERT_TRUE(seedDemoPlant(terminal.db, {QStringLiteral("127.0.0.1"), terminal.clock.today()}));
        screen.show();
    }

    QLineEdit* box(const char* name) { return screen.findChild<QLineEdit*>(QString::fromUtf8(name)); }
    void click(const char* name) { clickButtons(screen, {QString::fromUtf8(name)}); }

    // Touches a box and types `text` on the keyboard it opens; returns what the keyboard displayed.
    QString typeOnKeyboard(const char* boxName, const QString& text)
    {
        QString displayed;
        answerNextModal([&](QWidget& keyboard) {
            EXPECT_EQ(keyboard.objectName(), "frmKey2_EnglishandNum");
            clickButtons(keyboard, keysFor(text));
            displayed = keyboard.findChild<QLineEdit*>(QStringLiteral("Text2"))->text();
            clickButtons(keyboard, {QStringLiteral("Command13")});
        });
        QTest::mouseClick(box(boxName), Qt::LeftButton);
        return displayed;
    }

    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
    SignInState state;
    TerminalServices services{terminal.db, terminal.notifier, terminal.clock, state, {}};
    FrmLogIn screen{services, QStringLiteral("ZUMPA")};
    QSignalSpy signedIn{&screen, &FrmLogIn::signedIn};
    QSignalSpy endRequested{&screen, &FrmLogIn::programEndRequested};
};

TEST_P(FrmLogInTest, TypedOnTheKeyboardTheEmployeeSignsInAndTheScreenCloses)
{
    EXPECT_EQ(typeOnKeyboard("txt_member_code", QStringLiteral("E1001")), "E1001");
    EXPECT_EQ(typeOnKeyboard("txt_member_pass", QStringLiteral("ADMIN1")), "******");
    EXPECT_EQ(box("txt_member_code")->text(), "E1001");
    EXPECT_EQ(box("txt_member_pass")->text(), "ADMIN1");
    EXPECT_EQ(box("txt_member_pass")->displayText(), "******");

    click("btn_ok");

    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(state.gEmployeeNo, "E1001");
    EXPECT_EQ(state.gEmployeeName, "김철수");
    EXPECT_EQ(terminal.notifier.texts(), QStringList{QStringLiteral("김철수님 확인되었습니다.")});
    EXPECT_EQ(endRequested.count(), 0);
}

TEST_P(FrmLogInTest, LowerCaseTypedOnAKeyboardAndEnterSignIn)
{
    QTest::keyClicks(box("txt_member_code"), QStringLiteral("e1003"));
    QTest::keyClicks(box("txt_member_pass"), QStringLiteral("park01"));
    QTest::keyClick(box("txt_member_pass"), Qt::Key_Return);

    EXPECT_EQ(signedIn.count(), 1);
    EXPECT_EQ(state.gEmployeeNo, "E1003");
}

TEST_P(FrmLogInTest, TheBoxesKeepTheirLengthAndACancelledKeyboardChangesNothing)
{
    typeOnKeyboard("txt_member_code", QStringLiteral("ABCDEFGHIJKL"));
    typeOnKeyboard("txt_member_pass", QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(box("txt_member_code")->text(), "ABCDEFGHIJ");
    EXPECT_EQ(box("txt_member_pass")->text(), "ABCDEFGH");

    answerNextModal([](QWidget& keyboard) {
        clickButtons(keyboard, {QStringLiteral("cmdx"), QStringLiteral("Command14")});
    });
    QTest::mouseClick(box("txt_member_code"), Qt::LeftButton);
    EXPECT_EQ(box("txt_member_code")->text(), "ABCDEFGHIJ");
}

TEST_P(FrmLogInTest, TheThirdFailedTryAsksTheProgramToEndWithItsOwnCode)
{
    box("txt_member_code")->setText(QStringLiteral("E1001"));
    box("txt_member_pass")->setText(QStringLiteral("WRONG"));
    click("btn_ok");
    click("btn_ok");
    EXPECT_EQ(endRequested.count(), 0);
    click("btn_ok");

    ASSERT_EQ(endRequested.count(), 1);
    EXPECT_EQ(endRequested[0][0].toInt(), kExitSignInRefused) << "not the code of a lost database connection";
    EXPECT_FALSE(terminal.db.isOpen());
    EXPECT_EQ(signedIn.count(), 0);
    EXPECT_EQ(terminal.notifier.texts().last(), "비밀번호 3회 오류입니다. 프로그램을 종료합니다.");
}

TEST_P(FrmLogInTest, ExitEndsTheProgramAtOnce)
{
    click("btn_exit");
    ASSERT_EQ(endRequested.count(), 1);
    EXPECT_EQ(endRequested[0][0].toInt(), kExitNormal);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, FrmLogInTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

TEST(PlantSelection, ATouchChoosesThePlantDatabaseAndCloses)
{
    const struct {
        const char* label;
        const char* caption;
        const char* dbName;
    } plants[] = {{"lbl_orv", "본 사", "MES_ORV"}, {"lbl_navelo", "나 벨", "MES_NAVELO"}};
    TestDatabase database(DbEngine::Sqlite);
    TestTerminal terminal(database, false);
    for (const auto& plant : plants) {
        terminal.db.setDbName(QStringLiteral("MES_VELK"));
        frm_S_Login screen(terminal.db);
        QSignalSpy chosen(&screen, &frm_S_Login::plantChosen);
        screen.show();
        auto* label = screen.findChild<TouchLabel*>(QString::fromUtf8(plant.label));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), QString::fromUtf8(plant.caption));

        QTest::mouseClick(label, Qt::LeftButton);

        EXPECT_EQ(terminal.db.gDbName(), QString::fromUtf8(plant.dbName));
        EXPECT_EQ(chosen.count(), 1);
        EXPECT_FALSE(screen.isVisible());
    }
}

} // namespace
