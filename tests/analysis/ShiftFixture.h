/*
 * Adds one day of known jobs, stops and defects to the demo plant's database, for tests that read
 * a shift back. Each job is written as a work order and a production row; its stops and defects
 * refer to it by the same sequence number, with "001" appended for the sub-sequence. The tests
 * expect sums of these quantities, so a changed number here changes their figures too.
 */
#pragma once

#include "fixtures/DemoPlantFixture.h"

inline const QDate kShiftDay(2026, 10, 5); // a day the demo plant has no rows on
// The same day as kShiftDay in the text form the date columns take. The two must agree, since rows
// are written with this one and shifts are looked up with the other.
inline const QString kDayText = QStringLiteral("2026-10-05");

// A day and a night on the demo plant's machines: R001 (two day jobs, one with a null shift code as
// other systems leave it), R002 (a night job), R017 (another terminal's machine), with stops and
// defect entries on them.
class ShiftFixture : public DemoPlantFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, because the inserts below need the database it prepares.
        DemoPlantFixture::SetUp();
        // The shift is a QVariant so that an empty one can be bound as null. An empty end time
        // stands for a job that is still running.
        struct Job {
            const char* seq;
            const char* machine;
            const char* product;
            QVariant shift;
            const char *start, *end;
            int good, bad;
        };
        const Job jobs[] = {
            {"20261005101001", "R001", "SF2001", QStringLiteral("1"), "08:00", "12:00", 450, 50},
            {"20261005102001", "R001", "FG1003", QVariant(), "12:30", "", 380, 20},
            {"20261005103001", "R002", "FG1004", QStringLiteral("0"), "20:00", "23:30", 600, 12},
            {"20261005104001", "R017", "FG1005", QStringLiteral("1"), "08:00", "17:00", 900, 9},
        };
        for (const Job& j : jobs) {
            const QString seq = QString::fromUtf8(j.seq);
            // The order number is the first 11 of the 14 characters: 20261005101001 belongs to
            // order 20261005101.
            const QString prodNo = seq.left(11);
            // Of the two rows written per job, only this one carries the shift code.
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, "
                                            "equipment_code, product_code, cproduct_code, jisi_date, order_qty, "
                                            "end_yn, juya_gubun, sunbun) VALUES (?, ?, 'PR10', ?, ?, ?, ?, 1000, "
                                            "'2', ?, '1')"),
                             {prodNo, seq, j.machine, j.product, j.product, kDayText, j.shift}));
            // Min is 0 even for finished jobs, so a job's length has to come from its start and
            // end. For a running job Edate is a null string and Etime an empty one.
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO P_SANGSAN_MASTER (Prod_no, Seq, Op_Seq, Op_Seq_sub, "
                                            "Process_Code, Equipment_Code, Product_Code, JisiQty, Qty, Bad_Qty, "
                                            "Sdate, Stime, Edate, Etime, Min, JISI_DATE, jakup_Date, employee_Su) "
                                            "VALUES (?, ?, ?, ?, 'PR10', ?, ?, 1000, ?, ?, ?, ?, ?, ?, 0, ?, ?, 1)"),
                             {prodNo, seq, seq, seq + QStringLiteral("001"), j.machine, j.product, j.good, j.bad,
                              kDayText, j.start, QString::fromUtf8(j.end).isEmpty() ? QString() : kDayText,
                              QString::fromUtf8(j.end), kDayText, kDayText}));
        }
        // An ASSERT inside a lambda leaves only the lambda: a failed insert marks the test as
        // failed, but SetUp goes on with the next row. Start and end share one date, so a stop
        // across midnight cannot be written this way.
        const auto stop = [&](const char* seq, const char* machine, const char* code, const char* start,
                              const char* end, int minutes) {
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO P_BIGADONG (Op_seq, Op_seq_sub, EquipMent_Code, "
                                            "Bigadong_Code, Biga_Date, Sdate, Stime, Edate, Etime, Min) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             {seq, QString::fromUtf8(seq) + QStringLiteral("001"), machine, code, kDayText, kDayText,
                              start, kDayText, end, minutes}));
        };
        // The minutes are stored as given and not worked out from the times, so the two must be
        // kept in step: 09:00 to 09:30 is 30.
        stop("20261005101001", "R001", "BG01", "09:00", "09:30", 30);
        stop("20261005102001", "R001", "BG03", "14:00", "14:45", 45);
        stop("20261005103001", "R002", "BG01", "21:00", "21:20", 20);
        stop("20261005104001", "R017", "BG01", "10:00", "11:00", 60);
        const auto defect = [&](const char* seq, const char* code, int quantity) {
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO P_BADQTY (Op_seq, Op_seq_sub, ProcessBad_code, Bad_Qty, "
                                            "Process_Code, Bigo, Last_Time) VALUES (?, ?, ?, ?, 'PR10', '', '101500')"),
                             {seq, QString::fromUtf8(seq) + QStringLiteral("001"), code, quantity}));
        };
        // The quantities per job add up to its bad count above, for instance 30 + 20 = 50 for the
        // first job.
        defect("20261005101001", "BD01", 30);
        defect("20261005101001", "BD02", 20);
        defect("20261005102001", "BD01", 20);
        defect("20261005103001", "BD02", 12);
        defect("20261005104001", "BD01", 9);
    }
};
