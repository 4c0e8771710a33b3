#pragma once

#include "fixtures/DemoPlantFixture.h"

inline const QDate kShiftDay(2026, 10, 5); // a day the demo plant has no rows on
inline const QString kDayText = QStringLiteral("2026-10-05");
inline const QString kDayBefore = QStringLiteral("2026-10-04");

// A day and a night on the demo plant's machines, as the terminal and other systems leave their rows,
// looked at the next morning at 06:00 (the night shift still running). Day 08:00-20:00, night
// 20:00-08:00; BG05 is a planned stop.
// - R001: a job 08:00-12:00 with a 30-minute stop; a job from 13:00 never saved (counts 0, a null
//   shift code as other systems leave it) with a 45-minute stop and a 30-minute one inside it.
// - R002: a night job 20:00-23:30 with a 20-minute stop.
// - R003: a day job 14:00-23:00, with a planned break 17:00-17:30 and 30 minutes typed on the
//   downtime dialog (a start time of '').
// - R004: a job of an order dated the day before, started 08:00 and ended 19:50: its save wrote the
//   order date into its start date. 90 minutes typed (a null start time).
// - R006: a job from 09:00 middle-saved at 11:00, its order still in progress; a stop running since
//   05:00.
// - R017: another terminal's machine.
// The other machines of the terminal have no job.
class ShiftFixture : public DemoPlantFixture {
protected:
    void SetUp() override
    {
        DemoPlantFixture::SetUp();
        terminal.clock.set(QDateTime(kShiftDay.addDays(1), QTime(6, 0)));
        services.shifts.plannedStopCodes = {QStringLiteral("BG05"), QStringLiteral("BG06")};
        struct Job {
            const char* seq;
            const char* machine;
            const char* product;
            QVariant shift;
            const char* orderDate;
            const char* startDate;
            const char* start;
            const char* endDate;
            const char* end;
            const char* endYn;
            int good, bad;
        };
        const Job jobs[] = {
            {"20261005101001", "R001", "SF2001", QStringLiteral("1"), "2026-10-05", "2026-10-05", "08:00", "2026-10-05",
             "12:00", "3", 450, 50},
            {"20261005102001", "R001", "FG1003", QVariant(), "2026-10-05", "2026-10-05", "13:00", "", "", "2", 0, 0},
            {"20261005103001", "R002", "FG1004", QStringLiteral("0"), "2026-10-05", "2026-10-05", "20:00", "2026-10-05",
             "23:30", "3", 600, 12},
            {"20261005104001", "R017", "FG1005", QStringLiteral("1"), "2026-10-05", "2026-10-05", "08:00", "2026-10-05",
             "17:00", "3", 900, 9},
            {"20261004105001", "R004", "FG1007", QStringLiteral("1"), "2026-10-04", "2026-10-04", "08:00", "2026-10-05",
             "19:50", "3", 3200, 18},
            {"20261005106001", "R003", "FG1003", QStringLiteral("1"), "2026-10-05", "2026-10-05", "14:00", "2026-10-05",
             "23:00", "3", 900, 90},
            {"20261005107001", "R006", "FG1007", QStringLiteral("1"), "2026-10-05", "2026-10-05", "09:00", "2026-10-05",
             "11:00", "2", 300, 0},
        };
        for (const Job& j : jobs) {
            const QString seq = QString::fromUtf8(j.seq);
            const QString prodNo = seq.left(11);
            const QString orderDate = QString::fromUtf8(j.orderDate);
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO B_JAKUPJISI_MASTER (prod_no, seq, process_code, "
                                            "equipment_code, product_code, cproduct_code, jisi_date, order_qty, "
                                            "end_yn, juya_gubun, sunbun) VALUES (?, ?, 'PR10', ?, ?, ?, ?, 5000, "
                                            "?, ?, '1')"),
                             {prodNo, seq, j.machine, j.product, j.product, orderDate, j.endYn, j.shift}));
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO P_SANGSAN_MASTER (Prod_no, Seq, Op_Seq, Op_Seq_sub, "
                                            "Process_Code, Equipment_Code, Product_Code, JisiQty, Qty, Bad_Qty, "
                                            "Sdate, Stime, Edate, Etime, Min, JISI_DATE, jakup_Date, employee_Su) "
                                            "VALUES (?, ?, ?, ?, 'PR10', ?, ?, 5000, ?, ?, ?, ?, ?, ?, 0, ?, ?, 1)"),
                             {prodNo, seq, seq, seq + QStringLiteral("001"), j.machine, j.product, j.good, j.bad,
                              j.startDate, j.start, j.endDate, j.end, orderDate, orderDate}));
        }
        const auto stop = [&](const char* seq, const char* machine, const char* code, QVariant startDate,
                              QVariant start, QVariant endDate, QVariant end, int minutes) {
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO P_BIGADONG (Op_seq, Op_seq_sub, EquipMent_Code, "
                                            "Bigadong_Code, Biga_Date, Sdate, Stime, Edate, Etime, Min) "
                                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             {seq, QString::fromUtf8(seq) + QStringLiteral("001"), machine, code, kDayText, startDate,
                              start, endDate, end, minutes}));
        };
        const QString next = QStringLiteral("2026-10-06");
        stop("20261005101001", "R001", "BG01", kDayText, "09:00", kDayText, "09:30", 30);
        stop("20261005102001", "R001", "BG03", kDayText, "14:00", kDayText, "14:45", 45);
        stop("20261005102001", "R001", "BG02", kDayText, "14:10", kDayText, "14:40", 30);
        stop("20261005103001", "R002", "BG01", kDayText, "21:00", kDayText, "21:20", 20);
        stop("20261005104001", "R017", "BG01", kDayText, "10:00", kDayText, "11:00", 60);
        stop("20261004105001", "R004", "BG02", nullText(), nullText(), nullText(), nullText(), 90);
        stop("20261005106001", "R003", "BG05", kDayText, "17:00", kDayText, "17:30", 30);
        stop("20261005106001", "R003", "BG04", QStringLiteral(""), QStringLiteral(""), QStringLiteral(""),
             QStringLiteral(""), 30);
        stop("20261005107001", "R006", "BG02", next, "05:00", QStringLiteral(""), QStringLiteral(""), 0);
        const auto defect = [&](const char* seq, const char* code, int quantity) {
            ASSERT_TRUE(exec(QStringLiteral("INSERT INTO P_BADQTY (Op_seq, Op_seq_sub, ProcessBad_code, Bad_Qty, "
                                            "Process_Code, Bigo, Last_Time) VALUES (?, ?, ?, ?, 'PR10', '', '101500')"),
                             {seq, QString::fromUtf8(seq) + QStringLiteral("001"), code, quantity}));
        };
        defect("20261005101001", "BD01", 30);
        defect("20261005101001", "BD02", 20);
        defect("20261005103001", "BD02", 12);
        defect("20261005104001", "BD01", 9);
        defect("20261005106001", "BD03", 90);
    }
};
