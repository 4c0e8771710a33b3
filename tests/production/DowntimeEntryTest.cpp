/*
 * Checks how downtime of a production row is stored in P_BIGADONG, which holds two kinds of rows:
 * minutes typed per code, and stop periods timed by the database server. The engine tests act
 * through the inherited terminal and job, then read the table back with plain SQL. A period is
 * opened with an empty code and no end, ended with its minutes, and given a reason by a later
 * save. Two clocks are involved: the terminal's fixed one dates the rows, while the server's gives
 * starts and ends, so those are checked against ranges. Reading a stored start is also tested
 * without a database.
 */
#include "production/DowntimeEntry.h"

#include "data/DateText.h"
#include "production/EntryFixture.h"
#include "production/StopPeriods.h"

#include <QFile>

namespace {

// Every save built by lines() sends all of these, so a code missing from a test's map arrives as 0
// and is not simply left out.
const QStringList kDowntimeCodes{"BG01", "BG02", "BG03", "BG04", "BG05", "BG06", "BG07", "BG08"};

class DowntimeEntry : public EntryTest {
protected:
    // QMap::value gives 0 for a code that was not entered: {{"BG01", 45}} becomes BG01 at 45 and
    // seven lines at 0, which is how a step asks for the other codes to be cleared.
    static QList<DowntimeLine> lines(const QMap<QString, int>& minutes)
    {
        QList<DowntimeLine> all;
        for (const QString& code : kDowntimeCodes)
            all.append({code, minutes.value(code)});
        return all;
    }
    // Passes no StopReason, so it covers typed minutes alone; tests that give a period its reason
    // call saveDowntime themselves.
    TxResult save(const QList<DowntimeLine>& lines)
    {
        return saveDowntime(terminal.db, job, lines, signIn.gEmployeeNo, terminal.clock.now(), QStringLiteral("test"));
    }
    // Gives the first row as text, with SQL NULL as the word NULL so that a comparison can tell it
    // from an empty string.
    QStringList row(const QString& sql, const QVariantList& values)
    {
        Rows rows;
        EXPECT_TRUE(terminal.db.OpenRows({sql, values}, QStringLiteral("test"), rows)) << sql.toStdString();
        QStringList texts;
        // value(0) gives an empty list when no row was found, so the caller's comparison fails
        // instead of reading out of range.
        for (const QVariant& v : rows.rows.value(0))
            texts << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        return texts;
    }
    // The server's date and "HH:MM" as the server's clock gives them now.
    QDateTime serverNow()
    {
        // The reply is read by position, date first and then time. The seconds are kept; a caller
        // comparing with a stored "HH:mm" has to drop them itself.
        const QVariantList clock = terminal.db.QueryFirstRow({terminal.db.dialect().clockQuery(), {}}, {});
        return QDateTime(QDate::fromString(clock.value(0).toString(), Qt::ISODate),
                         QTime::fromString(clock.value(1).toString(), QStringLiteral("HH:mm:ss")));
    }
    // The timed periods of a machine and production row: sdate, stime, edate, etime, min, oldest first.
    QList<QStringList> periods(const QString& equipment, const QString& opSeqSub)
    {
        Rows rows;
        // The empty code is what selects periods here: typed rows carry a code, and a period that
        // has been given its reason no longer appears.
        terminal.db.OpenQuery({QStringLiteral("SELECT sdate, stime, edate, etime, min FROM P_BIGADONG"
                                              " WHERE equipment_code = ? AND op_seq_sub = ? AND bigadong_code = ''"
                                              " ORDER BY idx"),
                               {equipment, opSeqSub}},
                              rows);
        QList<QStringList> all;
        for (const QVariantList& r : rows.rows) {
            QStringList texts;
            for (const QVariant& v : r)
                texts << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            all << texts;
        }
        return all;
    }
    QString errorLog() const
    {
        // The log file is found through the terminal's clock, not the server's. A file that cannot
        // be opened reads as empty text, so a search for an entry in it finds nothing.
        QFile file(terminal.log.fileFor(terminal.clock.now()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Position 0 is the stop flag as the text TRUE or FALSE, position 1 the time that goes with
    // it.
    QStringList machineState(const char* equipment)
    {
        return row(QStringLiteral("SELECT bigadong, work_time FROM REAL_TIME WHERE equipment_code = ?"),
                   {QString::fromUtf8(equipment)});
    }
};

TEST_P(DowntimeEntry, SavesOneRowPerCodeAndKeepsWhatItDoesNotEdit)
{
    ASSERT_EQ(storedDowntime(), (QMap<QString, int>{{"BG07", 15}}));
    // The steps build on each other, so their order matters: the second updates BG01 from 30 to 45
    // and deletes BG04, and the third deletes BG01.
    const struct {
        QMap<QString, int> entered;
        QMap<QString, int> stored;
    } steps[] = {
        // The demo's BG07 row is a stop period with its own times: a typed 0 leaves it.
        {{{"BG01", 30}, {"BG04", 12}}, {{"BG01", 30}, {"BG04", 12}, {"BG07", 15}}},
        {{{"BG01", 45}}, {{"BG01", 45}, {"BG07", 15}}},
        {{}, {{"BG07", 15}}},
    };
    for (const auto& step : steps) {
        ASSERT_TRUE(save(lines(step.entered)).committed) << terminal.notifier.texts().join(u'|').toStdString();
        EXPECT_EQ(storedDowntime(), step.stored);
        // BG04 is stored by the first step alone, so this branch runs once and leaves the remark
        // that the second step looks for.
        if (step.stored.contains(QStringLiteral("BG04"))) {
            // A new row: the job, its crew and today; no start or end, an empty remark.
            EXPECT_EQ(row(QStringLiteral("SELECT prod_no, seq, op_seq, equipment_code, employee_su, biga_date, sdate,"
                                         " etime, bigo, last_date, last_time, user_id FROM P_BIGADONG"
                                         " WHERE bigadong_code = 'BG04' AND op_seq_sub = ?"),
                          {job.opSeqSub}),
                      (QStringList{"", "", "20261215002", "R002", "1", "2026-12-15", "NULL", "NULL", "", "2026-12-15",
                                   "093000", "E1001"}));
            // A remark another system gave the row stays through the next save.
            ASSERT_TRUE(exec(QStringLiteral("UPDATE P_BIGADONG SET bigo = '금형 세척' "
                                            "WHERE bigadong_code = 'BG01' AND op_seq_sub = ?"),
                             {job.opSeqSub}));
        } else if (step.stored.contains(QStringLiteral("BG01"))) {
            // The minutes have changed from 30 to 45 by now. The remark would be gone if the save
            // had replaced the row instead of updating it.
            EXPECT_EQ(
                value(QStringLiteral("SELECT bigo FROM P_BIGADONG WHERE bigadong_code = 'BG01' AND op_seq_sub = ?"),
                      {job.opSeqSub})
                    .toString(),
                QStringLiteral("금형 세척"));
        }
    }
}

// With no downtime codes the dialog's list is empty: nothing is written and no transaction runs,
// so not even a missing table can fail it.
TEST_P(DowntimeEntry, NoLinesSaveNothingWithoutATransaction)
{
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE P_BIGADONG")));
    // An empty save reports committed although nothing ran, so a caller can treat it as a success.
    EXPECT_TRUE(save({}).committed);
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
}

// The stop button opens a period at the server's time and flags the machine stopped; the run
// button ends every open period of the machine and production row with the minutes the server
// counts, and flags the machine running. Coded downtime (no start time) and other machines'
// periods stay as they are.
TEST_P(DowntimeEntry, StopAndRunTimeAPeriodByTheServersClock)
{
    // The other machine's open period and the BG03 row are created first, as the two kinds of rows
    // that the run button has to pass over.
    const RunningJob other = load(demojob::kToday003);
    ASSERT_TRUE(
        startDowntime(terminal.db, other, signIn.gEmployeeNo, terminal.clock.now(), QStringLiteral("t")).committed);
    ASSERT_TRUE(save(lines({{"BG03", 20}})).committed);

    // The test cannot set the server's clock, so it reads it on both sides of the call and expects
    // the start to lie between the two readings.
    const QDateTime before = serverNow();
    ASSERT_TRUE(
        startDowntime(terminal.db, job, signIn.gEmployeeNo, terminal.clock.now(), QStringLiteral("test")).committed);
    const QDateTime after = serverNow();
    QList<QStringList> opened = periods(job.equipmentCode, job.opSeqSub);
    ASSERT_EQ(opened.size(), 1);
    const QDateTime start = QDateTime(QDate::fromString(opened[0][0], Qt::ISODate),
                                      QTime::fromString(opened[0][1], QStringLiteral("HH:mm")));
    // The stored start has no seconds, so the lower bound drops them too: a stop at 09:30:42 is
    // stored as 09:30, which is earlier than a reading of 09:30:41 but not earlier than 09:30:00.
    EXPECT_TRUE(start >= before.addSecs(-before.time().second()) && start <= after)
        << opened[0].join(u' ').toStdString();
    EXPECT_EQ(opened[0].mid(2), (QStringList{"NULL", "NULL", "NULL"}));
    // biga_date follows the terminal's clock, unlike the start. The crew count is 0 here, where a
    // typed row of the same job stores 1.
    EXPECT_EQ(row(QStringLiteral("SELECT biga_date, employee_su, bigo, user_id FROM P_BIGADONG"
                                 " WHERE op_seq_sub = ? AND bigadong_code = ''"),
                  {job.opSeqSub}),
              (QStringList{"2026-12-15", "0", "", "E1001"}));
    const QStringList stopped = machineState("R002");
    EXPECT_EQ(stopped.value(0), QStringLiteral("TRUE"));
    // work_time includes seconds, so it is compared with the reading as it is.
    EXPECT_GE(QDateTime::fromString(stopped.value(1), QStringLiteral("yyyy-MM-dd HH:mm:ss")), before);

    // The period began 75 minutes ago; a second one begins now.
    const QDateTime earlier = start.addSecs(-75 * 60);
    // The update reaches every uncoded row of the job, so it has to run before the second period
    // is opened, or both would begin 75 minutes ago.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE P_BIGADONG SET sdate = ?, stime = ? WHERE op_seq_sub = ? AND "
                                    "bigadong_code = ''"),
                     {datetext::date(earlier.date()), datetext::hourMinute(earlier.time()), job.opSeqSub}));
    ASSERT_TRUE(
        startDowntime(terminal.db, job, signIn.gEmployeeNo, terminal.clock.now(), QStringLiteral("test")).committed);

    // A single call has to end both open periods.
    ASSERT_TRUE(stopDowntime(terminal.db, job, QStringLiteral("test")).committed);
    const QDateTime ended = serverNow();
    const QList<QStringList> closed = periods(job.equipmentCode, job.opSeqSub);
    ASSERT_EQ(closed.size(), 2);
    for (const QStringList& period : closed) {
        EXPECT_EQ(period[2], datetext::date(ended.date()));
        EXPECT_NE(period[3], QStringLiteral("NULL"));
    }
    const int minutes = closed[0][4].toInt();
    // The start is a whole minute, and the server may enter the next one during the test: from
    // 08:15, an end at 09:30 gives 75 and one at 09:31 gives 76.
    EXPECT_TRUE(minutes == 75 || minutes == 76) << minutes;
    EXPECT_LE(closed[1][4].toInt(), 1);
    EXPECT_EQ(machineState("R002").value(0), QStringLiteral("FALSE"));

    EXPECT_EQ(storedDowntime().value(QStringLiteral("BG03")), 20) << "coded downtime keeps its minutes";
    // If the row were missing, value(3) would be an empty string and not "NULL", so this also
    // proves that the period still exists.
    EXPECT_EQ(periods(other.equipmentCode, other.opSeqSub).value(0).value(3), QStringLiteral("NULL"))
        << "the other machine's period stays open";
    EXPECT_EQ(machineState("R008").value(0), QStringLiteral("TRUE"));
}

// Open periods another system left with a start that is no date and time end with 0 minutes (the
// log names each) instead of failing the run button on every engine; the readable period beside
// them gets its minutes.
TEST_P(DowntimeEntry, AnUnreadableStartEndsItsPeriodWithoutMinutesAndFailsNothing)
{
    ASSERT_TRUE(
        startDowntime(terminal.db, job, signIn.gEmployeeNo, terminal.clock.now(), QStringLiteral("test")).committed);
    const QDateTime earlier = serverNow().addSecs(-30 * 60);
    // This has no condition on the code and rewrites the times of every row of the job. Run after
    // the inserts below, it would make their starts readable.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE P_BIGADONG SET sdate = ?, stime = ? WHERE op_seq_sub = ?"),
                     {datetext::date(earlier.date()), datetext::hourMinute(earlier.time()), job.opSeqSub}));
    // Each pair fails in its own way: text that is no date, a time out of range, a month and day
    // out of range, a NULL date, and slashes in place of dashes.
    const struct {
        const char* sdate;
        const char* stime;
    } unreadable[] = {{"abc", "08:00"},
                      {"2026-12-15", "25:99"},
                      {"2026-13-40", "08:00"},
                      {nullptr, "08:00"},
                      {"2026/12/15", "08:00"}};
    for (const auto& u : unreadable) {
        ASSERT_TRUE(
            exec(QStringLiteral("INSERT INTO P_BIGADONG (op_seq_sub, equipment_code, bigadong_code, sdate, stime)"
                                " VALUES (?, ?, '', ?, ?)"),
                 {job.opSeqSub, job.equipmentCode, u.sdate ? QVariant(QString::fromUtf8(u.sdate)) : nullText(),
                  QString::fromUtf8(u.stime)}));
    }

    ASSERT_TRUE(stopDowntime(terminal.db, job, QStringLiteral("test")).committed);
    const QList<QStringList> closed = periods(job.equipmentCode, job.opSeqSub);
    ASSERT_EQ(closed.size(), 1 + qsizetype(std::size(unreadable)));
    // The readable period was inserted before the others, so it comes first in idx order and the
    // unreadable ones follow from index 1.
    const int minutes = closed[0][4].toInt();
    EXPECT_TRUE(minutes == 30 || minutes == 31) << minutes;
    for (qsizetype i = 1; i < closed.size(); ++i) {
        EXPECT_NE(closed[i][3], QStringLiteral("NULL")) << "ended: " << closed[i].join(u' ').toStdString();
        EXPECT_EQ(closed[i][4], QStringLiteral("0")) << closed[i].join(u' ').toStdString();
    }
    EXPECT_EQ(machineState("R002").value(0), QStringLiteral("FALSE"));
    // The user is shown no message; the unreadable starts appear in the log alone, one entry for
    // each.
    EXPECT_TRUE(terminal.notifier.shown.isEmpty());
    EXPECT_EQ(errorLog().count(QStringLiteral("이(가) 날짜와 시각이 아니어서 0분으로 마감했습니다.")),
              qsizetype(std::size(unreadable)))
        << errorLog().toStdString();
    EXPECT_TRUE(errorLog().contains(QStringLiteral("시작 \"abc 08:00\"")));
}

// A start is cut to the minute, so 08:05:40 gives 08:05:00, and blanks around the date are
// ignored. An hour of 24, a day the month does not have, or a missing dash or colon gives no start
// at all, never a corrected one.
TEST(DowntimeStart, IsReadFromTheStoredDateAndTimeOrNotAtAll)
{
    const struct {
        QVariant sdate;
        QVariant stime;
        std::optional<QString> start;
    } cases[] = {
        {QStringLiteral("2026-12-15"), QStringLiteral("08:05"), QStringLiteral("2026-12-15T08:05:00")},
        {QStringLiteral(" 2026-12-15 "), QStringLiteral("08:05:40"), QStringLiteral("2026-12-15T08:05:00")},
        {QStringLiteral("2026-12-15"), QStringLiteral("24:00"), std::nullopt},
        {QStringLiteral("2026-02-30"), QStringLiteral("08:05"), std::nullopt},
        {QStringLiteral("20261215"), QStringLiteral("08:05"), std::nullopt},
        {QVariant(), QStringLiteral("08:05"), std::nullopt},
        {QStringLiteral("2026-12-15"), QStringLiteral("0805"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(downtimeStart(c.sdate, c.stime), c.start)
            << c.sdate.toString().toStdString() << " " << c.stime.toString().toStdString();
}

// A stop period waits for its reason: it is listed until it has a code, the reason is written with
// the codes' minutes in one save and keeps the period's times, and a period coded meanwhile at another
// terminal keeps that code.
TEST_P(DowntimeEntry, AStopPeriodGetsItsReasonWithTheSaveAndKeepsItsTimes)
{
    ASSERT_TRUE(
        startDowntime(terminal.db, job, signIn.gEmployeeNo, terminal.clock.now(), QStringLiteral("test")).committed);
    std::optional<QList<StopPeriod>> waiting = loadUncodedStops(terminal.db, job.opSeqSub, QStringLiteral("test"));
    ASSERT_TRUE(waiting && waiting->size() == 1);
    EXPECT_TRUE(waiting->first().endTime.isEmpty()) << "still open";
    // Ending the first period before opening the second leaves one ended and one open, and both
    // must be listed as waiting.
    ASSERT_TRUE(stopDowntime(terminal.db, job, QStringLiteral("test")).committed);
    ASSERT_TRUE(
        startDowntime(terminal.db, job, signIn.gEmployeeNo, terminal.clock.now(), QStringLiteral("test")).committed);
    waiting = loadUncodedStops(terminal.db, job.opSeqSub, QStringLiteral("test"));
    ASSERT_TRUE(waiting && waiting->size() == 2);
    // A copy, because waiting is loaded again below while the idx and times of this period are
    // still needed.
    const StopPeriod first = waiting->first();
    EXPECT_FALSE(first.endTime.isEmpty());

    ASSERT_TRUE(saveDowntime(terminal.db, job, lines({{"BG03", 20}}), signIn.gEmployeeNo, terminal.clock.now(),
                             QStringLiteral("test"), StopReason{first.idx, QStringLiteral("BG02")})
                    .committed);
    EXPECT_EQ(row(QStringLiteral("SELECT bigadong_code, stime, etime FROM P_BIGADONG WHERE idx = ?"), {first.idx}),
              (QStringList{"BG02", first.startTime, first.endTime}));
    EXPECT_EQ(storedDowntime().value(QStringLiteral("BG03")), 20);
    waiting = loadUncodedStops(terminal.db, job.opSeqSub, QStringLiteral("test"));
    ASSERT_TRUE(waiting && waiting->size() == 1) << "the second period still waits";

    const qint64 second = waiting->first().idx;
    // Plays the other terminal: the code is set after this one read its list, so the save below
    // works from outdated data.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE P_BIGADONG SET bigadong_code = 'BG06' WHERE idx = ?"), {second}));
    // With a reason, an empty list of lines is still a real save. It commits although the period
    // already has a code, so coming second is not an error.
    ASSERT_TRUE(saveDowntime(terminal.db, job, {}, signIn.gEmployeeNo, terminal.clock.now(), QStringLiteral("test"),
                             StopReason{second, QStringLiteral("BG01")})
                    .committed);
    EXPECT_EQ(value(QStringLiteral("SELECT bigadong_code FROM P_BIGADONG WHERE idx = ?"), {second}).toString(),
              QStringLiteral("BG06"));
}

// Stop periods are rows of their own, whatever reason they were given: typed downtime of the same
// code neither merges them nor deletes them, not even a period of 0 minutes.
TEST_P(DowntimeEntry, StopPeriodsKeepTheirOwnRows)
{
    QList<qint64> stops;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(startDowntime(terminal.db, job, signIn.gEmployeeNo, terminal.clock.now(), QStringLiteral("test"))
                        .committed);
        ASSERT_TRUE(stopDowntime(terminal.db, job, QStringLiteral("test")).committed);
    }
    // The list is loaded while the periods have no code, because each drops out of it once coded.
    // Within this test the name hides the fixture's periods().
    const std::optional<QList<StopPeriod>> periods =
        loadUncodedStops(terminal.db, job.opSeqSub, QStringLiteral("test"));
    ASSERT_TRUE(periods && periods->size() == 3);
    const QList<int> minutes{25, 40, 0};
    for (int i = 0; i < 3; ++i) {
        const qint64 idx = periods->at(i).idx;
        stops << idx;
        // The date is moved to the day before the terminal's, so a save that stamped these rows
        // with its own date would show up in the comparison.
        ASSERT_TRUE(exec(QStringLiteral("UPDATE P_BIGADONG SET min = ?, biga_date = '2026-12-14' WHERE idx = ?"),
                         {minutes[i], idx}));
        ASSERT_TRUE(saveDowntime(terminal.db, job, {}, signIn.gEmployeeNo, terminal.clock.now(), QStringLiteral("test"),
                                 StopReason{idx, QStringLiteral("BG02")})
                        .committed);
    }
    // Reads the rows by idx, so a merged or changed period alters its text and a deleted one
    // leaves an empty string.
    const auto periodRows = [&] {
        QStringList texts;
        for (const qint64 idx : stops)
            texts << row(QStringLiteral("SELECT bigadong_code, min, biga_date, stime FROM P_BIGADONG WHERE idx = ?"),
                         {idx})
                         .join(u'|');
        return texts;
    };
    const QStringList before = periodRows();
    EXPECT_EQ(before.size(), 3);
    // The order matters: 10 creates a typed BG02 row beside the periods, and 0 then has to delete
    // that row and nothing else.
    for (const int typed : {10, 0}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(save(lines({{"BG02", typed}})).committed);
        EXPECT_EQ(periodRows(), before);
        // A missing start time tells a typed row from a period of the same code. One such row is
        // expected after typing 10 and none after 0.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM P_BIGADONG WHERE op_seq_sub = ? AND bigadong_code = 'BG02'"
                                       " AND (stime IS NULL OR stime = '')"),
                        {job.opSeqSub})
                      .toInt(),
                  typed == 0 ? 0 : 1);
    }
    Rows listed;
    ASSERT_TRUE(terminal.db.OpenQuery(downtimeListQuery(terminal.db.dialect(), job), listed));
    for (qsizetype r = 0; r < listed.size(); ++r) {
        if (listed.value(r, downtimecolumn::kCode).toString() == QStringLiteral("BG02")) {
            // The list keeps the two sources apart: the last typed value was 0, while the periods
            // add up to 25 + 40 + 0 = 65.
            EXPECT_EQ(listed.value(r, downtimecolumn::kMinutes).toInt(), 0) << "typed";
            EXPECT_EQ(listed.value(r, downtimecolumn::kStopMinutes).toInt(), 65) << "its stop periods";
        }
    }
}

// Each TEST_P above runs once for every engine that availableEngines() returns, while the plain
// DowntimeStart test runs once in all.
INSTANTIATE_TEST_SUITE_P(Engines, DowntimeEntry, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
