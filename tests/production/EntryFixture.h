#pragma once

#include "production/DayReportFixture.h"
#include "production/RunningJob.h"

#include <QMap>

// The demo plant with a job of its own loaded as the day report loads it, and readers of what the
// defect and downtime entry stored for it.
class EntryTest : public DemoPlantFixture {
protected:
    void SetUp() override
    {
        DemoPlantFixture::SetUp();
        signIn.gEmployeeNo = QStringLiteral("E1001");
        job = load(demojob::kToday002);
        ASSERT_TRUE(job.isLoaded());
    }

    RunningJob load(const HandOver& handOver)
    {
        return loadRunningJob(terminal.db, toJobHandOver(handOver), QStringLiteral("test"));
    }

    // Quantity (or minutes) by code of the rows stored for the job, adding up rows of one code, and
    // how many rows each code has.
    struct Stored {
        QMap<QString, int> qty;
        QMap<QString, int> rows;
    };
    Stored stored(const QString& table, const QString& codeColumn, const QString& qtyColumn)
    {
        Rows rows;
        terminal.db.OpenQuery(
            {QStringLiteral("SELECT %1, %2 FROM %3 WHERE op_seq_sub = ?").arg(codeColumn, qtyColumn, table),
             {job.opSeqSub}},
            rows);
        Stored s;
        for (const QVariantList& row : rows.rows) {
            s.qty[row.value(0).toString()] += row.value(1).toInt();
            ++s.rows[row.value(0).toString()];
        }
        return s;
    }
    QMap<QString, int> storedDefects()
    {
        return stored(QStringLiteral("P_BADQTY"), QStringLiteral("processbad_code"), QStringLiteral("bad_qty")).qty;
    }
    // Coded downtime only: a timed period has no code.
    QMap<QString, int> storedDowntime()
    {
        QMap<QString, int> minutes =
            stored(QStringLiteral("P_BIGADONG"), QStringLiteral("bigadong_code"), QStringLiteral("min")).qty;
        minutes.remove(QString());
        return minutes;
    }
    // The production row's defective count as its last save booked it: a defect entry leaves it.
    int savedDefectCount()
    {
        return value(QStringLiteral("SELECT bad_qty FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {job.opSeqSub})
            .toInt();
    }
    // The defective count the job shows when it is loaded again.
    double reloadedDefectCount()
    {
        return loadRunningJob(terminal.db, {job.processCode, job.equipmentCode, job.seq, {}, job.opSeqSub},
                              QStringLiteral("test"))
            .bad;
    }

    RunningJob job;
};
