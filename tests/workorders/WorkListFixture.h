/*
 * Gives the work list tests a demo plant with a signed-in employee, and helpers that add an order
 * and read back job counts and order states.
 */
#pragma once

#include "data/Schema.h"
#include "fixtures/DemoPlantFixture.h"

// The demo plant with E1001 signed in.
class PlantTest : public DemoPlantFixture {
protected:
    void SetUp() override
    {
        // The base has to set up the plant before the employee is signed in.
        DemoPlantFixture::SetUp();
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

    int jobCount() { return value(QStringLiteral("SELECT COUNT(*) FROM P_SANGSAN_MASTER")).toInt(); }
    QString orderState(const QString& seq)
    {
        // Gives an empty text for a seq without a row, which is how a test sees that an order was
        // deleted; "1" is not started and "2" is running.
        return value(QStringLiteral("SELECT end_yn FROM B_JAKUPJISI_MASTER WHERE seq = ?"), {seq}).toString();
    }
};
