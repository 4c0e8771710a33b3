/*
 * Checks the sign-in: how an authority text becomes seven levels, what the member query binds, and
 * what an attempt leaves behind. An attempt upper-cases the entry and either fills the sign-in
 * state or shows a failure box and counts the failure. The count lives in the SignIn object, while
 * the employee number and levels live in the state passed to it, so a test that needs a fresh
 * start renews both. Boxes, log file and connection are read back through the test terminal.
 */
#include "workorders/SignIn.h"

#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "data/SqlServerDialect.h"
#include "fixtures/TestDatabase.h"
#include "fixtures/TsqlCheck.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using Levels = std::array<QString, 7>;

// Levels A to G written as one text, "-" for an empty level: "12-----".
QString levelsText(const Levels& levels)
{
    QString text;
    for (const QString& level : levels)
        text += level.isEmpty() ? QStringLiteral("-") : level;
    return text;
}

TEST(ParseAuthority, PairsUpToHalfTheLengthRoundedToEvenAndLevelsAToGOnly)
{
    // Half the length is rounded to the even neighbour: 5 characters give 2.5 and so 2 pairs, 7
    // give 3.5 and so 4. With 7 the last pair is a letter without a level, and as later pairs
    // overwrite earlier ones, it empties that letter's level. Pairs may come in any order, and an
    // unknown letter is skipped without ending the reading.
    const struct {
        const char* power;
        const char* levels;
    } cases[] = {
        {"A2B2C2D2E2F2G2", "2222222"},
        {"", "-------"},
        {"C1B2C", "-21----"},     // 5 characters: 2 pairs, the trailing C is not read
        {"A1B1C1A", "-11----"},   // 7 characters: 4 pairs, the 4th empties A
        {"B1B", "-------"},       // 3 characters: 2 pairs, the 2nd empties B
        {"A1B1C1D1A", "1111---"}, // 9 characters: 4 pairs
        {"A1H2C1", "1-1----"},    // H is no level
        {"a1G3", "------3"},      // nor is a lower-case letter
        {"G9A0", "0-----9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(levelsText(parseAuthority(QString::fromUtf8(c.power))), QString::fromUtf8(c.levels)) << c.power;
}

TEST(MemberCheckQuery, BindsTheNumberAndPasswordAndParsesAsTsql)
{
    const Statement query = memberCheckQuery(QStringLiteral("E1001"), QStringLiteral("ADMIN1"));
    EXPECT_FALSE(query.sql.contains(QStringLiteral("ADMIN1")));
    EXPECT_EQ(query.values, (QVariantList{QStringLiteral("E1001"), QStringLiteral("ADMIN1")}));
    EXPECT_TRUE(isStrictTsql(StatementList{query}));
}

// The leading blank is part of the text: the log test expects two blanks after the colon.
const QString kLocation = QStringLiteral(" 로그인");
const QString kZumpa = QStringLiteral("ZUMPA");

class SignInTest : public ::testing::TestWithParam<DbEngine> {
protected:
    // Called by the tests and not by a SetUp, because one test needs a database without tables.
    void seedPlant()
    {
        ASSERT_TRUE(createSchema(terminal.db));
        ASSERT_TRUE(seedDemoPlant(terminal.db, {QStringLiteral("127.0.0.1"), terminal.clock.today()}));
    }
    // Gives an empty text when the log file of the clock's day cannot be opened, so a missing log
    // fails the count of its entries.
    QString errorLog() const
    {
        QFile file(terminal.log.fileFor(terminal.clock.now()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
    SignInState state;
};

// One row of the table below: the entry, the maintenance code in force, and what must be seen
// afterwards. A failed attempt leaves employeeNo empty and levels at seven dashes.
struct Attempt {
    const char* name;
    const char* number;
    const char* password;
    const char* maintenanceCode;
    bool signedIn;
    const char* notice; // the box shown: a notice on success, the failure message otherwise
    const char* employeeNo;
    const char* levels;
};

TEST_P(SignInTest, OneAttemptSignsInOrCountsAFailure)
{
    seedPlant();
    // The maintenance rows enter the code as both number and password, and case does not matter.
    // No employee name belongs to it, so the notice starts with the bare honorific. An empty code
    // turns this entry off, even when nothing is typed.
    const Attempt attempts[] = {
        {"lower case is upper-cased", "e1001", "admin1", "ZUMPA", true, "김철수님 확인되었습니다.", "E1001", "2222222"},
        {"five-character authority", "E1004", "CHOI22", "ZUMPA", true, "최지훈님 확인되었습니다.", "E1004", "12-----"},
        {"foreign level letter", "E1008", "HAN88", "ZUMPA", true, "한상철님 확인되었습니다.", "E1008", "1-1----"},
        {"wrong password", "E1001", "ADMIN2", "ZUMPA", false, "로그인실패! (1회) 다시 확인하여 주시기 바랍니다.", "",
         "-------"},
        {"maintenance by default", "zumpa", "ZUMPA", "ZUMPA", true, "님 확인되었습니다.", "ZUMPA", "2222222"},
        {"maintenance code changed", "SERVICE9", "SERVICE9", "service9", true, "님 확인되었습니다.", "SERVICE9",
         "2222222"},
        {"old maintenance code", "ZUMPA", "ZUMPA", "SERVICE9", false,
         "로그인실패! (1회) 다시 확인하여 주시기 바랍니다.", "", "-------"},
        {"maintenance disabled", "ZUMPA", "ZUMPA", "", false, "로그인실패! (1회) 다시 확인하여 주시기 바랍니다.", "",
         "-------"},
        {"empty entry never matches a disabled code", "", "", "", false,
         "로그인실패! (1회) 다시 확인하여 주시기 바랍니다.", "", "-------"},
    };
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(a.name);
        // State, boxes and SignIn start anew for each row; a kept SignIn would count on and show
        // (2회) at the second failure.
        state = SignInState{};
        terminal.notifier.shown.clear();
        SignIn signIn(terminal.db, state, QString::fromUtf8(a.maintenanceCode), kLocation);

        const SignIn::Outcome outcome = signIn.attempt(QString::fromUtf8(a.number), QString::fromUtf8(a.password));

        EXPECT_EQ(outcome, a.signedIn ? SignIn::Outcome::SignedIn : SignIn::Outcome::Failed);
        ASSERT_EQ(terminal.notifier.shown.size(), 1);
        EXPECT_EQ(terminal.notifier.shown[0].title, a.signedIn ? "알림" : "로그인실패");
        EXPECT_EQ(terminal.notifier.shown[0].text, QString::fromUtf8(a.notice));
        EXPECT_EQ(state.gEmployeeNo, QString::fromUtf8(a.employeeNo));
        EXPECT_EQ(levelsText(state.gAuthority), QString::fromUtf8(a.levels));
    }
}

TEST_P(SignInTest, TheThirdFailureClosesTheConnectionAndEndsTheProgram)
{
    seedPlant();
    // One SignIn serves all three attempts, so a wrong password, an unknown number and an empty
    // password add up to the third failure.
    SignIn signIn(terminal.db, state, kZumpa, kLocation);
    EXPECT_EQ(signIn.attempt(QStringLiteral("E1001"), QStringLiteral("X")), SignIn::Outcome::Failed);
    EXPECT_EQ(signIn.attempt(QStringLiteral("E9999"), QStringLiteral("ADMIN1")), SignIn::Outcome::Failed);
    EXPECT_TRUE(terminal.db.isOpen());
    EXPECT_EQ(signIn.attempt(QStringLiteral("E1001"), QString()), SignIn::Outcome::EndProgram);

    EXPECT_FALSE(terminal.db.isOpen());
    EXPECT_EQ(terminal.notifier.texts(),
              (QStringList{QStringLiteral("로그인실패! (1회) 다시 확인하여 주시기 바랍니다."),
                           QStringLiteral("로그인실패! (2회) 다시 확인하여 주시기 바랍니다."),
                           QStringLiteral("비밀번호 3회 오류입니다. 프로그램을 종료합니다.")}));
    EXPECT_EQ(terminal.notifier.shown.last().title, "로그인실패");
    EXPECT_EQ(terminal.notifier.shown.last().icon, Notifier::Icon::Error);
    EXPECT_TRUE(state.gEmployeeNo.isEmpty());
}

TEST_P(SignInTest, AFailedMemberQueryIsLoggedTwiceWithoutThePasswordAndCountsAsAFailure)
{
    // No schema: the employee table is missing.
    SignIn signIn(terminal.db, state, kZumpa, kLocation);
    EXPECT_EQ(signIn.attempt(QStringLiteral("E1001"), QStringLiteral("SECRET77")), SignIn::Outcome::Failed);

    ASSERT_EQ(terminal.notifier.shown.size(), 2) << terminal.notifier.texts().join(u'|').toStdString();
    EXPECT_FALSE(terminal.notifier.shown[0].text.isEmpty()) << "the database's description";
    EXPECT_EQ(terminal.notifier.shown[1].text, "로그인실패! (1회) 다시 확인하여 주시기 바랍니다.");
    // After one failure this is already 2, the number of the attempt to come, while the box names
    // the failure just made.
    EXPECT_EQ(signIn.failedTry(), 2);
    EXPECT_FALSE(terminal.notifier.busy());
    const QString log = errorLog();
    EXPECT_EQ(log.count(QStringLiteral("ERR NO(")), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("ERR LOCATION :  로그인 / "))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("SECRET77")));
    EXPECT_FALSE(terminal.notifier.texts().join(u'\n').contains(QStringLiteral("SECRET77")));
}

INSTANTIATE_TEST_SUITE_P(Engines, SignInTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
