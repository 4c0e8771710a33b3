#include "machinelink/LinkMachines.h"

#include "fixtures/DemoPlantFixture.h"

namespace {

LinkSettings linkOf(const char* code)
{
    LinkSettings link;
    link.equipmentCode = QString::fromUtf8(code);
    link.host = QStringLiteral("10.20.1.31");
    return link;
}

using LinkMachinesTest = DemoPlantFixture;

// Only this terminal's machines are linked (the code as the settings compare it, without case); a
// machine the plant does not have and one of another terminal are refused, each naming its section.
TEST_P(LinkMachinesTest, OnlyThisTerminalsMachinesAreLinked)
{
    ASSERT_TRUE(exec(QStringLiteral("UPDATE B_EQUIPMENT SET ipaddress = NULL WHERE equipment_code = 'R009'")));
    QStringList problems;
    const QList<LinkSettings> kept = linksOfThisTerminal(
        terminal.db, {linkOf("R001"), linkOf("r002"), linkOf("R017"), linkOf("R099"), linkOf("R009")}, kIp, problems);
    QStringList codes;
    for (const LinkSettings& link : kept)
        codes << link.equipmentCode;
    EXPECT_EQ(codes, (QStringList{QStringLiteral("R001"), QStringLiteral("r002")}));
    ASSERT_EQ(problems.size(), 3) << problems.join(u'|').toStdString();
    EXPECT_TRUE(problems[0].startsWith(QStringLiteral("설비 연결 설정 [MACHINE_LINK R017]: 설비 R017은(는) 이 단말기(127.0.0.1)의 "
                                                      "설비가 아닙니다")))
        << problems[0].toStdString();
    EXPECT_EQ(problems[1], QStringLiteral("설비 연결 설정 [MACHINE_LINK R099]: 설비 R099이(가) 설비 목록에 없습니다. 이 설비는 "
                                          "연결하지 않습니다."));
    EXPECT_TRUE(problems[2].contains(QStringLiteral("(IP 없음)"))) << problems[2].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, LinkMachinesTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
