/*
 * Writes settings text to a temporary file, loads it through IniFile and checks what
 * readLinkSettings makes of it. Each [MACHINE_LINK code] section yields either one link, with
 * defaults for absent optional keys, or one problem text and no link. A refused section must not
 * disturb the others. The last test goes through ReadSettings to show that links and problems
 * reach AppSettings.
 */
#include "machinelink/LinkSettings.h"

#include "data/IniFile.h"
#include "startup/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LinkSettingsTest : public ::testing::Test {
protected:
    // Returns the links and leaves the problem texts in the caller's list, which the tests pass in
    // empty. The checks are EXPECT because GoogleTest's ASSERT macros only work in functions
    // returning void.
    QList<LinkSettings> read(const QByteArray& text, QStringList& problems)
    {
        const QString path = QDir(dir.path()).filePath(kSettingsFileName);
        QFile file(path);
        // Truncate lets one test call this repeatedly; without it the tail of a longer earlier
        // text could stay in the file.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // Closing flushes the buffered bytes, so load() sees the whole text.
        file.close();
        IniFile ini;
        EXPECT_TRUE(ini.load(path));
        return readLinkSettings(ini, problems);
    }

    // GoogleTest builds a new fixture for each test, so each starts with an empty folder that is
    // removed afterwards.
    QTemporaryDir dir;
};

// R001 gives only the two required keys and so shows the defaults. R-002_B sets the optional keys
// too and varies the letter case of section, keys and values, which must not matter. R003 covers a
// coil flag, address 0 and an empty optional value.
TEST_F(LinkSettingsTest, SectionsGiveOneLinkPerMachineWithDefaults)
{
    QStringList problems;
    const QList<LinkSettings> links = read("[DB_SETTING]\r\nDBNAME=MES_VELK\r\n"
                                           "[MACHINE_LINK R001]\r\nHost=10.20.1.31\r\nShotCounter=HR:100\r\n"
                                           "[machine_link R-002_B]\r\nprotocol=modbus_tcp\r\nHOST=press2.plant\r\n"
                                           "port=1502\r\nunitid=7\r\nshotcounter=ir:40\r\ncounterbits=32\r\n"
                                           "wordorder=low_first\r\nrunningflag=di:3\r\ncavities=hr:120\r\n"
                                           "pollms=100\r\nstopseconds=10\r\n"
                                           "[MACHINE_LINK R003]\r\nHost=10.20.1.33\r\nShotCounter=HR:0\r\n"
                                           "RunningFlag=COIL:10\r\nCavities=\r\nWordOrder=HIGH_FIRST\r\n",
                                           problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    ASSERT_EQ(links.size(), 3);

    const LinkSettings& first = links[0];
    EXPECT_EQ(first.equipmentCode, QStringLiteral("R001"));
    EXPECT_EQ(first.host, QStringLiteral("10.20.1.31"));
    EXPECT_EQ(first.port, 502);
    EXPECT_EQ(first.unitId, 1);
    // The prefix picks the table and the number is the address as written: HR:100 is holding
    // register 100, with no offset taken off. IR, DI and COIL select the other three tables.
    EXPECT_EQ(first.shotCounter, (ModbusPoint{ModbusPoint::Table::HoldingRegister, 100}));
    EXPECT_EQ(first.counterBits, 16);
    EXPECT_FALSE(first.lowWordFirst);
    EXPECT_FALSE(first.runningFlag);
    EXPECT_FALSE(first.cavities);
    EXPECT_EQ(first.pollMs, 1000);
    EXPECT_EQ(first.stopSeconds, 120);

    const LinkSettings& second = links[1];
    EXPECT_EQ(second.equipmentCode, QStringLiteral("R-002_B"));
    EXPECT_EQ(second.host, QStringLiteral("press2.plant"));
    EXPECT_EQ(second.port, 1502);
    EXPECT_EQ(second.unitId, 7);
    EXPECT_EQ(second.shotCounter, (ModbusPoint{ModbusPoint::Table::InputRegister, 40}));
    EXPECT_EQ(second.counterBits, 32);
    EXPECT_TRUE(second.lowWordFirst);
    EXPECT_EQ(second.runningFlag, (ModbusPoint{ModbusPoint::Table::DiscreteInput, 3}));
    EXPECT_EQ(second.cavities, (ModbusPoint{ModbusPoint::Table::HoldingRegister, 120}));
    // 100 ms and 10 s are accepted here, while the next test refuses 50 and 5.
    EXPECT_EQ(second.pollMs, 100);
    EXPECT_EQ(second.stopSeconds, 10);

    EXPECT_EQ(links[2].runningFlag, (ModbusPoint{ModbusPoint::Table::Coil, 10}));
    // "Cavities=" with nothing after it counts as not set and raises no problem, unlike an empty
    // Host, which is refused.
    EXPECT_FALSE(links[2].cavities);
}

TEST_F(LinkSettingsTest, EachBadValueNamesSectionAndKeyAndLeavesTheSectionOut)
{
    // A complete, valid set of keys, so a case that appends one line to it can only fail because
    // of that line.
    const QByteArray good = "Host=10.20.1.31\r\nShotCounter=HR:100\r\n";
    // key is the setting the problem text must name, which need not be the last one written. A
    // 32-bit counter fills two registers, so HR:65535 would also need address 65536, past the end;
    // the problem is reported under ShotCounter, although the same address fits a 16-bit counter.
    const struct {
        const char* name;
        QByteArray keys;
        QString key;
    } cases[] = {
        {"other protocol", good + "Protocol=OPC_UA\r\n", QStringLiteral("Protocol")},
        {"no host", "ShotCounter=HR:100\r\n", QStringLiteral("Host")},
        {"empty host", "Host=\r\nShotCounter=HR:100\r\n", QStringLiteral("Host")},
        {"port not a number", good + "Port=50x\r\n", QStringLiteral("Port")},
        {"port 0", good + "Port=0\r\n", QStringLiteral("Port")},
        {"unit id over 255", good + "UnitId=256\r\n", QStringLiteral("UnitId")},
        {"no shot counter", "Host=10.20.1.31\r\n", QStringLiteral("ShotCounter")},
        {"shot counter in a coil", "Host=h\r\nShotCounter=COIL:100\r\n", QStringLiteral("ShotCounter")},
        {"shot counter without address", "Host=h\r\nShotCounter=HR\r\n", QStringLiteral("ShotCounter")},
        {"shot counter address past 65535", "Host=h\r\nShotCounter=HR:65536\r\n", QStringLiteral("ShotCounter")},
        {"32-bit counter at the last address", "Host=h\r\nShotCounter=HR:65535\r\nCounterBits=32\r\n",
         QStringLiteral("ShotCounter")},
        {"24 bits", good + "CounterBits=24\r\n", QStringLiteral("CounterBits")},
        {"word order", good + "WordOrder=BIG\r\n", QStringLiteral("WordOrder")},
        {"running flag in a register", good + "RunningFlag=HR:10\r\n", QStringLiteral("RunningFlag")},
        {"cavities in a discrete input", good + "Cavities=DI:5\r\n", QStringLiteral("Cavities")},
        {"poll under 100 ms", good + "PollMs=50\r\n", QStringLiteral("PollMs")},
        {"stop under 10 s", good + "StopSeconds=5\r\n", QStringLiteral("StopSeconds")},
    };
    for (const auto& c : cases) {
        QStringList problems;
        // The valid R010 section follows the bad one, which proves that reading goes on after a
        // refusal.
        const QList<LinkSettings> links =
            read("[MACHINE_LINK R009]\r\n" + c.keys + "[MACHINE_LINK R010]\r\n" + good, problems);
        // Must be an assertion, since links[0] is read next; the same holds for problems below.
        ASSERT_EQ(links.size(), 1) << c.name;
        EXPECT_EQ(links[0].equipmentCode, QStringLiteral("R010")) << c.name;
        ASSERT_EQ(problems.size(), 1) << c.name << ": " << problems.join(u'\n').toStdString();
        EXPECT_TRUE(problems[0].contains(QStringLiteral("[MACHINE_LINK R009]"))) << c.name;
        EXPECT_TRUE(problems[0].contains(c.key + QStringLiteral(" 값"))) << c.name << ": " << problems[0].toStdString();
        EXPECT_TRUE(problems[0].contains(QStringLiteral("이 설비는 연결하지 않습니다"))) << c.name;
    }
}

// Codes are compared without regard to letter case or surrounding spaces, so "  r001 " repeats
// R001. The first section wins, and the repeat and the section without a code each add one
// problem.
TEST_F(LinkSettingsTest, SameMachineTwiceAndNoCodeAreRefused)
{
    QStringList problems;
    const QList<LinkSettings> links = read("[MACHINE_LINK R001]\r\nHost=a\r\nShotCounter=HR:1\r\n"
                                           "[MACHINE_LINK  r001 ]\r\nHost=b\r\nShotCounter=HR:1\r\n"
                                           "[MACHINE_LINK ]\r\nHost=c\r\nShotCounter=HR:1\r\n",
                                           problems);
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0].host, QStringLiteral("a"));
    EXPECT_EQ(problems.size(), 2) << problems.join(u'\n').toStdString();
}

TEST_F(LinkSettingsTest, ReadSettingsCarriesLinksAndTheirProblems)
{
    QFile file(QDir(dir.path()).filePath(kSettingsFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only R002 is at fault, with a poll time of 10 ms, so exactly one link and one problem are
    // expected; the database and install sections must add no problem of their own.
    file.write("[DB_SETTING]\r\nDBNAME=MES_VELK\r\n[INSTALL_SETTING]\r\nDriver=SQLITE\r\n"
               "[MACHINE_LINK R001]\r\nHost=10.20.1.31\r\nShotCounter=HR:100\r\n"
               "[MACHINE_LINK R002]\r\nHost=10.20.1.32\r\nShotCounter=HR:100\r\nPollMs=10\r\n");
    file.close();
    const AppSettings settings = ReadSettings(dir.path());
    ASSERT_EQ(settings.machineLinks.size(), 1);
    EXPECT_EQ(settings.machineLinks[0].equipmentCode, QStringLiteral("R001"));
    ASSERT_EQ(settings.problems.size(), 1);
    EXPECT_TRUE(settings.problems[0].contains(QStringLiteral("[MACHINE_LINK R002]의 PollMs")));
}

} // namespace
