#pragma once

#include "data/DemoPlant.h"
#include "data/Schema.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "terminal/SignInState.h"
#include "terminal/TerminalServices.h"

#include <gtest/gtest.h>

// The demo plant on one engine, seen from this terminal's address; the clock stands at
// 2026-12-15 09:30 (T), so yesterday (Y) is 2026-12-14. Among its orders: T-3 001 running on R006;
// Y 001 finished on R001, Y 003 running on R005, Y 004 not started on R003; T 001 finished on R001,
// T 002 running on R002, T 003 running on R008, T 004 not started on R003, T 005 not started on
// R007, T 006 not started on R004, T 007 not started on R009.
class PlantTest : public ::testing::TestWithParam<DbEngine> {
protected:
    static inline const QString kIp = QStringLiteral("127.0.0.1");

    void SetUp() override
    {
        ASSERT_TRUE(createSchema(terminal.db));
        ASSERT_TRUE(seedDemoPlant(terminal.db, {kIp, terminal.clock.today()}));
        signIn.gEmployeeNo = QStringLiteral("E1001");
    }

    // A not started order numbered prodNo (its seq is prodNo + "001").
    void addOrder(const QString& prodNo, const QString& process, const QString& machine, const QString& product,
                  const QString& date)
    {
        namespace T = schema::B_JAKUPJISI_MASTER;
        ASSERT_TRUE(terminal.db.ExecSql(
            insertStatement(T::table,
                            {T::prod_no, T::seq, T::process_code, T::equipment_code, T::product_code, T::jisi_date,
                             T::order_qty, T::qty, T::bad_qty, T::end_yn, T::juya_gubun, T::employee_Su},
                            {prodNo, prodNo + QStringLiteral("001"), process, machine, product, date, 100, 0, 0,
                             QStringLiteral("1"), QStringLiteral("1"), 1}),
            QStringLiteral("test")));
    }

    QVariant value(const QString& sql, const QVariantList& values = {})
    {
        return terminal.db.QueryValue({sql, values}, QStringLiteral("test"));
    }
    int jobCount() { return value(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER")).toInt(); }
    QString orderState(const QString& seq)
    {
        return value(QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {seq}).toString();
    }
    bool exec(const QString& sql, const QVariantList& values = {})
    {
        return terminal.db.ExecSql({sql, values}, QStringLiteral("test"));
    }

    TestDatabase database{GetParam()};
    TestTerminal terminal{database};
    SignInState signIn;
    TerminalServices services{terminal.db, terminal.notifier, terminal.clock, signIn, kIp};
};
