#include "workorders/frm_S_Jakup.h"

#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/ConsoleWarnings.h"
#include "fixtures/ModalAnswer.h"
#include "fixtures/TestDatabase.h"
#include "grid/SpreadView.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class frm_S_JakupTest : public ::testing::TestWithParam<DbEngine> {
protected:
    // Every grid a test fills is filled in all its columns: a query alias renamed without its
    // grid column (or the other way round) fails the test.
    void TearDown() override { EXPECT_EQ(consoleWarnings.unfilledGridColumns(), QStringList()); }
    ConsoleWarnings consoleWarnings;

    void SetUp() override
    {
        ASSERT_TRUE(createSchema(terminal.db));
        ASSERT_TRUE(seedDemoPlant(terminal.db, {QStringLiteral("127.0.0.1"), terminal.clock.today()}));
        state.gEmployeeNo = QStringLiteral("E1003");
        screen = std::make_unique<frm_S_Jakup>(services);
        screen->show();
        screen->setProcessAndMachine(QStringLiteral("PR10"), QStringLiteral("사출"), QStringLiteral("R002"),
                                     QStringLiteral("사출기 2호기 (450T)"));
        screen->lsQuery();
    }

    SpreadView* grid() { return screen->findChild<SpreadView*>(QStringLiteral("sprProduct")); }

    // Part numbers listed, in grid order.
    QStringList listed()
    {
        QStringList pumbuns;
        for (int row = 0; row < grid()->rowCount(); ++row)
            pumbuns << grid()->item(row, 4).text();
        return pumbuns;
    }

    void touchRowOf(const QString& pumbun)
    {
        const int row = int(listed().indexOf(pumbun));
        ASSERT_GE(row, 0) << pumbun.toStdString();
        const QRect cell = grid()->visualRect(grid()->model()->index(row, 5));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Presses save and answers the information dialog; returns its message.
    QString save()
    {
        QString message;
        answerNextModal([&](QWidget& dialog) {
            message = dialog.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
            clickButtons(dialog, {QStringLiteral("Command14")});
        });
        clickButtons(*screen, {QStringLiteral("cmdSave")});
        return message;
    }

    QStringList ordersOfTheMachine()
    {
        Rows rows;
        terminal.db.OpenQuery(
            {QStringLiteral("SELECT prod_no, product_code, order_qty, user_id FROM B_JAKUPJISI_MASTER "
                            "WHERE equipment_code = 'R002' AND jisi_date = '2026-12-15' ORDER BY prod_no"),
             {}},
            rows);
        QStringList orders;
        for (const QVariantList& row : rows.rows)
            orders << row[0].toString() + u' ' + row[1].toString() + u' ' + row[2].toString() + u' ' +
                          row[3].toString();
        return orders;
    }

    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
    SignInState state;
    TerminalServices services{terminal.db, terminal.notifier, terminal.clock, state, {}};
    std::unique_ptr<frm_S_Jakup> screen;
};

TEST_P(frm_S_JakupTest, OpenedFromTheListItShowsTheMachineAndItsProducts)
{
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("txtprocess_name"))->text(), "사출");
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("txtequipment_name"))->text(), "사출기 2호기 (450T)");
    EXPECT_EQ(screen->findChild<QLineEdit*>(QStringLiteral("txtequipment_code"))->text(), "R002");
    QStringList sorted = listed();
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("86511-AA000"), QStringLiteral("86611-AA000")}));

    // The part-number search typed on the keyboard.
    answerNextModal([](QWidget& keyboard) {
        clickButtons(keyboard, {QStringLiteral("cmd6"), QStringLiteral("cmd5"), QStringLiteral("cmd1"),
                                QStringLiteral("cmd1"), QStringLiteral("Command13")});
    });
    QTest::mouseClick(screen->findChild<QLineEdit*>(QStringLiteral("txtPumbun")), Qt::LeftButton);
    clickButtons(*screen, {QStringLiteral("cmd_query")});
    EXPECT_EQ(listed(), QStringList{QStringLiteral("86511-AA000")});
    EXPECT_EQ(grid()->item(0, 6).text(), "280");
}

TEST_P(frm_S_JakupTest, SavingTheTouchedProductCreatesTodaysNextOrderAndCloses)
{
    touchRowOf(QStringLiteral("86611-AA000"));

    EXPECT_EQ(save(), "저장이 완료되었습니다.");

    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(ordersOfTheMachine(), (QStringList{QStringLiteral("20261215002 SF2001 400 E1002"),
                                                 QStringLiteral("20261215010 FG1003 205 E1003")}));
}

TEST_P(frm_S_JakupTest, WithoutATouchedProductSaveWritesNothingAndSaysWhy)
{
    const QStringList before = ordersOfTheMachine();

    EXPECT_EQ(save(), "작업지시를 등록할 품목을 선택하여 주십시요.");

    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(ordersOfTheMachine(), before);
}

TEST_P(frm_S_JakupTest, TheRefusalOfTheThousandthOrderIsShownAndTheScreenStays)
{
    ASSERT_TRUE(terminal.db.ExecSql({QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq) "
                                                    "VALUES ('20261215999', '20261215999001')"),
                                     {}},
                                    {}));
    const QStringList before = ordersOfTheMachine();
    touchRowOf(QStringLiteral("86511-AA000"));

    const QString message = save();

    EXPECT_TRUE(message.contains(QStringLiteral("999"))) << message.toStdString();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(ordersOfTheMachine(), before);
}

INSTANTIATE_TEST_SUITE_P(Engines, frm_S_JakupTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
