#include "workorders/WorkListFixture.h"
#include "workorders/WorkOrderListQueries.h"

#include <gtest/gtest.h>

namespace {

namespace col = listcolumn;

QVariant nullInt()
{
    return QVariant(QMetaType::fromType<int>());
}

// The demo plant with orders at the edges of the list's window and of its figures: ended and open,
// running from long ago, dated the day before yesterday, without a date, state or quantity, without
// crew or worker, and with jobs that carry them or leave them empty.
class ListFormsTest : public PlantTest {
protected:
    void SetUp() override
    {
        PlantTest::SetUp();
        struct Order {
            const char* prodNo;
            QVariant date;
            QVariant endYn;
            int orderQty;
            QVariant crew;
            QVariant workerNo;
        };
        const QVariant none = nullText();
        const Order orders[] = {
            {"X01", QStringLiteral("2026-12-15"), QStringLiteral("1"), 100, nullInt(), none},
            {"X02", QStringLiteral("2026-12-14"), QStringLiteral("3"), 100, 1, none},
            {"X03", QStringLiteral("2026-12-13"), QStringLiteral("3"), 100, 1, QStringLiteral("E1001")},
            {"X04", QStringLiteral("2026-12-13"), QStringLiteral("1"), 100, 1, QStringLiteral("E1001")},
            {"X05", QStringLiteral("2026-11-01"), QStringLiteral("2"), 100, 4, QStringLiteral("E1001")},
            {"X06", QStringLiteral("2026-12-15"), QStringLiteral("2"), 100, 1, QStringLiteral("E9999")},
            {"X07", QStringLiteral("2026-12-14"), QStringLiteral("1"), 0, 1, none},
            {"X08", QStringLiteral("2026-12-14"), none, 100, 1, none},
            {"X09", none, QStringLiteral("2"), 100, nullInt(), none},
            {"X10", QStringLiteral("2026-12-13"), QStringLiteral("2"), 100, 2, none},
        };
        namespace T = schema::B_JAKUPJISI_MASTER;
        for (const Order& o : orders) {
            const QString prodNo = QString::fromLatin1(o.prodNo);
            ASSERT_TRUE(terminal.db.ExecSql(
                insertStatement(T::table,
                                {T::prod_no, T::seq, T::process_code, T::equipment_code, T::product_code, T::jisi_date,
                                 T::order_qty, T::qty, T::bad_qty, T::end_yn, T::juya_gubun, T::employee_Su,
                                 T::employee_No},
                                {prodNo, prodNo + QStringLiteral("001"), QStringLiteral("PR10"), QStringLiteral("R005"),
                                 QStringLiteral("FG1005"), o.date, o.orderQty, 40, 2, o.endYn, QStringLiteral("0"),
                                 o.crew, o.workerNo}),
                QStringLiteral("test")));
        }
        // Jobs: X02 two of them (the highest crew and worker count), X05 one without crew or worker,
        // X06 one whose worker stands in for the order's unknown one, X10 one without a worker.
        struct Job {
            const char* seq;
            const char* opSeqSub;
            QVariant crew;
            QVariant workerNo;
        };
        const Job jobs[] = {
            {"X02001", "XJ1001", 2, QStringLiteral("E1003")},
            {"X02001", "XJ2001", 3, QStringLiteral("E1004")},
            {"X05001", "XJ3001", nullInt(), none},
            {"X06001", "XJ4001", 2, QStringLiteral("E1002")},
            {"X10001", "XJ5001", 5, none},
        };
        namespace P = schema::P_SANGSAN_MASTER;
        for (const Job& j : jobs) {
            const QString seq = QString::fromLatin1(j.seq);
            ASSERT_TRUE(terminal.db.ExecSql(
                insertStatement(P::table,
                                {P::Prod_no, P::Seq, P::Op_Seq, P::Op_Seq_sub, P::employee_Su, P::employee_No},
                                {seq.left(3), seq, QString::fromLatin1(j.opSeqSub).left(3),
                                 QString::fromLatin1(j.opSeqSub), j.crew, j.workerNo}),
                QStringLiteral("test")));
        }
    }

    // Every column of every listed row as text, null apart from empty text.
    QStringList listedRows(const ListFilter& filter, ListQueryForm form)
    {
        Rows rows;
        EXPECT_TRUE(terminal.db.OpenQuery(
            workOrderListQuery(terminal.db.dialect(), filter, kIp, terminal.clock.today(), form), rows));
        QStringList listed;
        for (const QVariantList& row : rows.rows) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells << (cell.isNull() ? QStringLiteral("<null>") : cell.toString());
            listed << cells.join(u'|');
        }
        return listed;
    }

    // The forms this engine can run.
    QList<ListQueryForm> forms() const
    {
        QList<ListQueryForm> all{{false, false}, {false, true}};
        if (terminal.db.dialect().lateralJoin({}, {}))
            all << ListQueryForm{true, false} << ListQueryForm{true, true};
        return all;
    }
};

// The added orders of the full list as the operator reads them: number, crew, worker, state. The
// same on every engine, whatever form its dialect chooses.
TEST_P(ListFormsTest, EveryFormListsTheSameRowsWithTheirCrewAndWorker)
{
    Rows rows;
    ASSERT_TRUE(
        terminal.db.OpenQuery(workOrderListQuery(terminal.db.dialect(), {}, kIp, terminal.clock.today()), rows));
    QStringList added;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString prodNo = rows.value(r, col::kProdNo).toString();
        if (!prodNo.startsWith(u'X'))
            continue;
        QStringList cells{prodNo};
        for (const QString& column : {col::kCrew, col::kWorker, col::kStatus, col::kProducedQty}) {
            const QVariant cell = rows.value(r, column);
            cells << (cell.isNull() ? QStringLiteral("<null>") : cell.toString());
        }
        added << cells.join(u'|');
    }
    const QStringList expected{
        QStringLiteral("X01|<null>|<null>|미완료|42"), // today, no crew, worker or job
        QStringLiteral("X02|3|최지훈|완료|42"),        // yesterday: the highest of its two jobs
        QStringLiteral("X05|4|김철수|진행중|42"),      // running since November: the order's own
        QStringLiteral("X06|2|이영희|진행중|42"),      // the job's worker for an unknown one
        QStringLiteral("X08|1|<null>|<null>|42"),      // yesterday without a state
        QStringLiteral("X09|<null>|<null>|진행중|42"), // running without a date
        QStringLiteral("X10|5|<null>|진행중|42"),      // the day before yesterday, but running
    };
    EXPECT_EQ(added, expected);

    for (const ListFilter& filter : {ListFilter{}, ListFilter{QStringLiteral("PR10"), {}},
                                     ListFilter{QStringLiteral("PR10"), QStringLiteral("R005")}}) {
        const QStringList reference = listedRows(filter, {});
        EXPECT_GE(reference.size(), expected.size());
        for (const ListQueryForm form : forms())
            EXPECT_EQ(listedRows(filter, form), reference)
                << "lateral " << form.lateralJobs << ", or " << form.orOfConditions << ", process "
                << filter.processCode.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ListFormsTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
