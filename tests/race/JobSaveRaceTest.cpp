#include "data/DemoPlant.h"
#include "data/SchemaDefinition.h"
#include "fixtures/TestDatabase.h"
#include "production/LedgerCheck.h"
#include "terminal/SignInState.h"
#include "workorders/JobStart.h"
#include "workorders/NewWorkOrder.h"

#include <QProcess>

#include <cstdio>
#include <gtest/gtest.h>

namespace {

constexpr int kTerminals = 4;
constexpr int kOrdersPerTerminal = 2;

// Seconds each terminal saves for; MES_RACE_SECONDS shortens or lengthens the run.
int raceSeconds()
{
    const int seconds = qEnvironmentVariableIntValue("MES_RACE_SECONDS");
    return seconds > 0 ? seconds : 60;
}

// Four terminal processes, each on its own connection, middle-save and end jobs that draw on the
// same components for about a minute. Afterwards every running balance agrees with its movements,
// every save a terminal reported as done is in the database, and none failed (no deadlock).
TEST(JobSaveRace, FourTerminalsKeepEveryRunningBalanceRight)
{
    for (const DbEngine engine : availableEngines()) {
        SCOPED_TRACE(engineTestName(engine));
        TestDatabase database(engine);
        TestTerminal plant(database);
        ASSERT_TRUE(createSchema(plant.db));
        ASSERT_TRUE(seedDemoPlant(plant.db, {QStringLiteral("127.0.0.1"), plant.clock.today()}));
        SignInState signIn;
        signIn.gEmployeeNo = QStringLiteral("E1001");

        // Each terminal's orders: SF2001 on a machine of its own, started.
        const QStringList machines{QStringLiteral("R003"), QStringLiteral("R004"), QStringLiteral("R007"),
                                   QStringLiteral("R009")};
        QList<QStringList> ordersOf(kTerminals);
        for (int t = 0; t < kTerminals; ++t) {
            for (int o = 0; o < kOrdersPerTerminal; ++o) {
                const NewWorkOrder order{QStringLiteral("PR10"), machines[t], QStringLiteral("SF2001"),
                                         QStringLiteral("86511-AA000"), 100000};
                const NewWorkOrderSave saved =
                    saveNewWorkOrder(plant.db, order, plant.clock.now(), signIn.gEmployeeNo, QStringLiteral("race"));
                ASSERT_TRUE(saved.result.committed);
                const QString seq = saved.prodNo + QStringLiteral("001");
                ASSERT_TRUE(continueJob(plant.db, seq, signIn, plant.clock, QStringLiteral("race")).result.committed);
                ordersOf[t] << seq;
            }
        }

        const QString target = engine == DbEngine::Sqlite ? database.settings().sqliteFile : database.settings().dbName;
        std::vector<std::unique_ptr<QProcess>> terminals;
        for (int t = 0; t < kTerminals; ++t) {
            auto process = std::make_unique<QProcess>();
            process->start(
                QStringLiteral(MES_JOB_SAVE_WORKER),
                QStringList{engine == DbEngine::Sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"), target,
                            QString::number(raceSeconds())} +
                    ordersOf[t]);
            terminals.push_back(std::move(process));
        }
        QMap<QString, int> lastSaved;
        int allSaves = 0;
        int allRefusals = 0;
        for (auto& process : terminals) {
            ASSERT_TRUE(process->waitForFinished((raceSeconds() + 60) * 1000));
            const QStringList lines = QString::fromUtf8(process->readAllStandardOutput()).split(u'\n');
            EXPECT_EQ(process->exitCode(), 0) << lines.filter(QStringLiteral("error ")).join(u'|').toStdString()
                                              << lines.mid(qMax(0, int(lines.size()) - 4)).join(u'|').toStdString();
            EXPECT_TRUE(lines.contains(QStringLiteral("failed 0")));
            int saves = 0;
            for (const QString& line : lines) {
                const QStringList parts = line.split(u' ');
                if (parts.size() == 3 && parts[0] == QStringLiteral("saved")) {
                    lastSaved[parts[1]] = parts[2].toInt();
                    ++saves;
                } else if (parts.size() == 2 && parts[0] == QStringLiteral("refused")) {
                    ++allRefusals;
                }
            }
            EXPECT_GT(saves, 0) << "every terminal got its saves through";
            allSaves += saves;
        }
        std::printf("[ RACE     ] %s: %d terminals, %d s: %d saves committed, %d refused\n",
                    engineTestName(engine).c_str(), kTerminals, raceSeconds(), allSaves, allRefusals);

        for (auto it = lastSaved.cbegin(); it != lastSaved.cend(); ++it) {
            EXPECT_EQ(
                plant.db
                    .QueryValue({QStringLiteral("SELECT qty FROM P_SANGSAN_MASTER WHERE op_seq_sub = ?"), {it.key()}},
                                QStringLiteral("race"))
                    .toInt(),
                it.value())
                << "the last save reported as done is what the row holds: " << it.key().toStdString();
            EXPECT_EQ(plant.db
                          .QueryValue({QStringLiteral("SELECT SUM(ipgo_su) FROM S_PRODUCT_STORE WHERE ipgo_no_sub = ?"
                                                      " AND culgo_type = ?"),
                                       {it.key(), QStringLiteral("재공품추가")}},
                                      QStringLiteral("race"))
                          .toInt(),
                      it.value())
                << "each unit booked once: " << it.key().toStdString();
        }
        EXPECT_EQ(plant.db
                      .QueryValue({QStringLiteral("SELECT COUNT(*) FROM (SELECT lot_no FROM S_PRODUCT_STORE"
                                                  " WHERE lot_no <> '0' GROUP BY product_code, lot_no HAVING"
                                                  " SUM(COALESCE(ipgo_su, 0)) - SUM(COALESCE(culgo_su, 0)) < 0) N"),
                                   {}},
                                  QStringLiteral("race"))
                      .toInt(),
                  0)
            << "no lot drawn below its stock";
        const std::optional<QList<LedgerMismatch>> mismatches = findLedgerMismatches(plant.db, QStringLiteral("race"));
        ASSERT_TRUE(mismatches.has_value());
        EXPECT_TRUE(mismatches->isEmpty())
            << (mismatches->isEmpty() ? std::string() : describeMismatch(mismatches->first()).toStdString());
    }
}

} // namespace
