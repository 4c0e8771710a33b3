#include "quality/InspectionQueries.h"

#include "fixtures/DemoPlantFixture.h"
#include "fixtures/QtPrinters.h"
#include "production/DayReportQueries.h"
#include "production/RunningJob.h"
#include "quality/InspectionHandOver.h"
#include "quality/StandardsShareConnection.h"
#include "terminal/JobHandOver.h"

#include <gtest/gtest.h>

namespace {

namespace col = inspectioncolumn;

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

class InspectionQueriesTest : public DemoPlantFixture {
protected:
    Rows items(const char* product, const char* seq, int shiftCode)
    {
        Rows out;
        EXPECT_TRUE(terminal.db.queryAt(inspectionItemsQuery(terminal.db.dialect(), u(product), u(seq), shiftCode),
                                        QStringLiteral("test"), out));
        return out;
    }
    static QStringList column(const Rows& rows, const QString& name)
    {
        QStringList texts;
        for (qsizetype r = 0; r < rows.size(); ++r)
            texts << rows.value(r, name).toString();
        return texts;
    }
};

// Today's order 002 (SF2001) has an inspection saved for the day shift by its worker 박민수.
TEST_P(InspectionQueriesTest, ItemsOfTheStandardWithTheShiftsSavedInspection)
{
    const Rows day = items("SF2001", "20261215002001", 1);
    ASSERT_EQ(day.size(), 7);
    EXPECT_EQ(column(day, col::kTestName),
              QStringList({u("외관 상태"), u("색상"), u("전장"), u("두께"), u("중량"), u("휨 (변형량)"), u("체결력")}));
    EXPECT_EQ(column(day, col::kTypeName).first(), u("외관"));
    EXPECT_EQ(column(day, col::kMin), QStringList({"", "", "1818", "2.8", "2320", "", "150"}));
    EXPECT_EQ(column(day, col::kMax), QStringList({"", "", "1822", "3.2", "2380", "1.5", ""}));
    EXPECT_EQ(column(day, QStringLiteral("x2")),
              QStringList({u("OK"), u("양호"), u("1819.8"), u("3.26"), u("2351"), u("1.1"), u("176")}));
    EXPECT_EQ(column(day, QStringLiteral("x3")), QStringList(7, QString()));
    EXPECT_EQ(column(day, col::kVerdict).at(3), u("불합격"));
    EXPECT_EQ(column(day, col::kInspectorNo).first(), u("E1003"));
    EXPECT_EQ(column(day, col::kComplete).first(), u("0"));
    EXPECT_EQ(column(day, col::kInspector).first(), u("박민수"));

    // The night shift of the same order has nothing saved: the saved day shift does not show.
    const Rows night = items("SF2001", "20261215002001", 0);
    ASSERT_EQ(night.size(), 7);
    for (const QString& name : {u("x1"), u("x2"), col::kCheck, col::kVerdict, col::kRemark, col::kInspectorNo}) {
        EXPECT_EQ(column(night, name), QStringList(7, QString())) << name.toStdString();
    }
    EXPECT_EQ(column(night, col::kComplete).first(), u("0"));
}

TEST_P(InspectionQueriesTest, WithoutASavedInspectionTheWorkOrdersEmployeeInspects)
{
    ASSERT_TRUE(
        exec(QStringLiteral("UPDATE B_JAKUPJISI_MASTER SET employee_No = 'E1007' WHERE seq = '20261215003001'")));
    const Rows rows = items("FG1001", "20261215003001", 1);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(column(rows, col::kStandard),
              QStringList({u("흐름, 이물, 스크래치 없을 것"), u("한도견본 일치"), u("25 이상")}));
    EXPECT_EQ(column(rows, QStringLiteral("x1")), QStringList(3, QString()));
    EXPECT_EQ(column(rows, col::kVerdict), QStringList(3, QString()));
    EXPECT_EQ(column(rows, col::kInspector), QStringList(3, u("윤서연")));
    EXPECT_EQ(column(rows, col::kInspectorNo), QStringList(3, QString()));
}

// Inner joins: an item whose test item or type is not listed, a product of an unlisted vehicle
// model, a standard drafted but not registered, and a product without an order of that seq.
TEST_P(InspectionQueriesTest, ItemsAndProductsTheMastersDoNotKnowAreLeftOut)
{
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_TESTLIST (testlist_code, testlist_name, testlist_type_code)"
                                    " VALUES ('TL50', '게이트 잔량', 'TT99')")));
    for (const char* item : {"TL50", "TL99"}) {
        ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_STD_SUB (process_test_num, process_test_num_sub,"
                                        " testlist_code, spec_std, sortby) VALUES ('QS-FG1001', ?, ?, '0.5 이하', 9)"),
                         {QStringLiteral("QS-FG1001-") + u(item), u(item)}));
    }
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_STD (process_test_num, product_code, reg_yn, path)"
                                    " VALUES ('QS-FG1099', 'FG1099', '1', '')")));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO Q_CHOJUNGJONGTEST_STD_SUB (process_test_num, process_test_num_sub,"
                                    " testlist_code, sortby) VALUES ('QS-FG1099', 'QS-FG1099-01', 'TL01', 1)")));
    ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, product_code, end_yn)"
                                    " VALUES ('20261215010', '20261215010001', 'FG1099', '1')")));

    const struct {
        const char* product;
        const char* seq;
        int rows;
    } cases[] = {
        {"FG1001", "20261215003001", 3}, // the two unknown items are not listed
        {"FG1099", "20261215010001", 0}, // vehicle model X99 is not in B_CAR
        {"FG1004", "20261215004001", 0}, // drafted, reg_yn '0'
        {"SF2001", "20261215003001", 0}, // that order is of FG1001
    };
    for (const auto& c : cases)
        EXPECT_EQ(items(c.product, c.seq, 1).size(), c.rows) << c.product << " " << c.seq;
}

TEST_P(InspectionQueriesTest, HandOverCarriesTheJobTheNumbersTheQuantityAndTheSavedVerdict)
{
    const auto handOverOf = [&](const JobHandOver& handOver) {
        const RunningJob job = loadRunningJob(terminal.db, handOver, QStringLiteral("test"));
        EXPECT_TRUE(job.isLoaded());
        const std::optional<InspectionNumbers> numbers = findInspectionNumbers(
            terminal.db, job.productCode, job.seq, inspectionShiftCode(job.shift), QStringLiteral("test"));
        EXPECT_TRUE(numbers.has_value());
        return inspectionHandOver(terminal.db, job, numbers.value_or(InspectionNumbers{}), QStringLiteral("test"));
    };
    const InspectionHandOver saved =
        handOverOf({u("PR10"), u("R002"), u("20261215002001"), u("MD-86511-01"), u("20261215002001")});
    EXPECT_EQ(saved.job.seq, u("20261215002001"));
    EXPECT_EQ(saved.standardNumber, u("QS-SF2001"));
    EXPECT_EQ(saved.inspectionNumber, u("20261215001"));
    EXPECT_EQ(saved.quantity, 400) << "120 good, 3 defective and 277 to make";
    EXPECT_FALSE(saved.passed) << "saved as failed";

    const InspectionHandOver fresh =
        handOverOf({u("PR40"), u("R008"), u("20261215003001"), u(""), u("20261215003001")});
    EXPECT_EQ(fresh.standardNumber, u("QS-FG1001"));
    EXPECT_EQ(fresh.inspectionNumber, QString());
    EXPECT_TRUE(fresh.passed);

    ASSERT_TRUE(exec(QStringLiteral("UPDATE Q_CHOJUNGJONGTEST_RESULT SET process_test_result = '1'")));
    EXPECT_TRUE(handOverOf({u("PR10"), u("R002"), u("20261215002001"), u("MD-86511-01"), u("20261215002001")}).passed);
}

INSTANTIATE_TEST_SUITE_P(Engines, InspectionQueriesTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

// The share is connected by its network name through the Win32 API, with the login in the call:
// no command runs, so no command line holds the password (the Windows build is checked by
// share_login_windows_build).
TEST(StandardsShare, TheRemoteNameOfTheServerAsTheSettingGivesIt)
{
    const struct {
        const char* server;
        const char* remote;
    } cases[] = {
        {"QSERVER", "\\\\QSERVER\\IPC$"},
        {" //192.168.0.10/standard ", "\\\\192.168.0.10\\standard"},
        {"\\\\QSERVER\\", "\\\\QSERVER\\IPC$"},
        {"\\\\QSERVER\\std\\drawings", "\\\\QSERVER\\std\\drawings"},
        {"", ""},
        {" // ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shareRemoteName({u(c.server), u("qc"), u("s3cr;t")}), u(c.remote)) << c.server;
}

} // namespace
