#include "data/SharedFunctions.h"
#include "fixtures/ConsoleWarnings.h"
#include "fixtures/DemoPlantFixture.h"
#include "fixtures/ModalAnswer.h"
#include "fixtures/XlsxReadBack.h"
#include "grid/SpreadView.h"
#include "input/TouchButton.h"
#include "production/frm_S_dayReport.h"
#include "reports/PrintCounts.h"
#include "reports/frm_S_Report_Sangsan.h"
#include "reports/frm_S_Report_badqty.h"
#include "reports/frm_S_Report_bigadong.h"
#include "terminal/TerminalNavigator.h"

#include <QDateEdit>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

namespace {

// Records where a report screen sends the operator.
class RecordingNavigator final : public TerminalNavigator {
public:
    explicit RecordingNavigator(TerminalServices& services) : m_services(services) {}

    frm_S_dayReport& showDayReport() override
    {
        shown << QStringLiteral("day report");
        if (!m_dayReport)
            m_dayReport = std::make_unique<frm_S_dayReport>(m_services, *this);
        return *m_dayReport;
    }
    void showWorkOrderList() override { shown << QStringLiteral("list"); }
    void closeDayReport() override {}
    void confirmExit() override { shown << QStringLiteral("exit"); }
    void showReport(ReportScreen report) override
    {
        static const char* const names[] = {"defects", "downtime", "results", "analysis"};
        shown << QString::fromUtf8(names[int(report)]);
    }

    QStringList shown;

private:
    TerminalServices& m_services;
    std::unique_ptr<frm_S_dayReport> m_dayReport;
};

using Opener = std::function<std::unique_ptr<QWidget>(TerminalServices&, TerminalNavigator&)>;

template <typename Screen> Opener opener()
{
    return [](TerminalServices& services, TerminalNavigator& navigator) {
        return std::make_unique<Screen>(services, navigator);
    };
}

class ReportScreenTest : public DemoPlantFixture {
protected:
    // Every grid a test fills is filled in all its columns.
    void TearDown() override { EXPECT_EQ(consoleWarnings.unfilledGridColumns(), QStringList()); }
    ConsoleWarnings consoleWarnings;

    void open(const Opener& opener)
    {
        screen = opener(services, navigator);
        screen->resize(1280, 1024);
        screen->show();
    }
    TouchButton* button(const QString& name) const
    {
        auto* found = screen->findChild<TouchButton*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickProcess(const QString& code)
    {
        for (int i = 0; i < 7; ++i) {
            TouchButton* b = button(QStringLiteral("btnEquipment_%1").arg(i));
            if (b->isVisible() && b->tag() == code)
                return QTest::mouseClick(b, Qt::LeftButton);
        }
        ADD_FAILURE() << "no button for " << code.toStdString();
    }
    // The shown process buttons as code=caption, the chosen one marked with '*'.
    QStringList processes() const
    {
        QStringList shown;
        for (int i = 0; i < 7; ++i) {
            const TouchButton* b = button(QStringLiteral("btnEquipment_%1").arg(i));
            if (b->isVisible())
                shown << b->tag() + u'=' + b->text() + (b->isChosen() ? QStringLiteral("*") : QString());
        }
        return shown;
    }
    SpreadView* grid() const { return screen->findChild<SpreadView*>(QStringLiteral("ss")); }
    // The grid's rows by the given table columns, joined by '|'.
    QStringList rows(const QList<int>& columns) const
    {
        QStringList out;
        for (int r = 0; r < grid()->rowCount(); ++r) {
            QStringList fields;
            for (int c : columns)
                fields << grid()->item(r, c).text();
            out << fields.join(u'|');
        }
        return out;
    }
    QString title() const { return screen->findChild<QLabel*>(QStringLiteral("lblWC_name"))->text(); }

    RecordingNavigator navigator{services};
    std::unique_ptr<QWidget> screen;
};

// Each report by touch: it opens with all of today's rows and the processes as buttons; a process
// narrows the grid, find-all widens it again; the tabs go through the navigator.
TEST_P(ReportScreenTest, ProcessButtonsFindAllAndTabs)
{
    const QStringList shownProcesses{"PR50=검사", "PR40=도장", "PR10=사출", "PR30=조립", "PR20=프레스"};
    const struct {
        const char* name;
        Opener open;
        const char* ownTab;
        const char* findAll;
        QList<int> columns; // the production row number and what tells its rows apart
        QStringList all;
        QStringList painting; // PR40
        QStringList moulding; // PR10
        QStringList tabs;     // what the other two report tabs open
    } cases[] = {
        {"results",
         opener<frm_S_Report_Sangsan>(),
         "btnJakupList",
         "실적내역 전체조회",
         {2, 4},
         {"20261215001001|사출", "20261215002001|사출", "20261215003001|도장"},
         {"20261215003001|도장"},
         {"20261215001001|사출", "20261215002001|사출"},
         {"defects", "downtime"}},
        {"defects",
         opener<frm_S_Report_badqty>(),
         "btnBadList",
         "불량내역 전체조회",
         {2, 8},
         {"20261215001001|BD02", "20261215001001|BD06", "20261215002001|BD04"},
         {},
         {"20261215001001|BD02", "20261215001001|BD06", "20261215002001|BD04"},
         {"downtime", "results"}},
        {"downtime",
         opener<frm_S_Report_bigadong>(),
         "btnBigadongList",
         "비가동내역 전체조회",
         {2, 9},
         {"20261215001001|BG07", "20261215002001|BG07"},
         {},
         {"20261215001001|BG07", "20261215002001|BG07"},
         {"defects", "results"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        navigator.shown.clear();
        open(c.open);
        EXPECT_EQ(rows(c.columns), c.all);
        EXPECT_EQ(processes(), shownProcesses);
        EXPECT_TRUE(title().isEmpty());
        EXPECT_TRUE(button(QString::fromUtf8(c.ownTab))->isChosen());
        EXPECT_TRUE(button(QStringLiteral("btnFind"))->isVisible());
        EXPECT_EQ(button(QStringLiteral("btnFind"))->text(), QString::fromUtf8(c.findAll));

        clickProcess(QStringLiteral("PR40"));
        EXPECT_EQ(rows(c.columns), c.painting);
        EXPECT_EQ(title(), QStringLiteral("도장"));
        EXPECT_TRUE(processes().contains(QStringLiteral("PR40=도장*")));
        EXPECT_FALSE(button(QStringLiteral("btnFind"))->isChosen());
        clickProcess(QStringLiteral("PR10"));
        EXPECT_EQ(rows(c.columns), c.moulding);
        EXPECT_EQ(processes().filter(QStringLiteral("*")), QStringList{QStringLiteral("PR10=사출*")});

        click(QStringLiteral("btnFind"));
        EXPECT_EQ(rows(c.columns), c.all);
        EXPECT_EQ(title(), QString::fromUtf8(c.findAll));
        EXPECT_TRUE(button(QStringLiteral("btnFind"))->isChosen());
        EXPECT_TRUE(processes().filter(QStringLiteral("*")).isEmpty());

        for (const char* tab : {"btnBadList", "btnBigadongList", "btnJakupList", "btnAnalysis", "btnJakupJisi",
                                "btnDayReport", "btnExit"})
            click(QString::fromUtf8(tab));
        EXPECT_EQ(navigator.shown, c.tabs + QStringList({"analysis", "list", "day report", "exit"}))
            << "the own tab does nothing";
    }
}

// A report whose query fails says so and shows no rows: the rows of the last query would stand
// under the new title and be printed from. The next query that works fills it again.
TEST_P(ReportScreenTest, FailedQueryEmptiesTheGrid)
{
    for (const Opener& report :
         {opener<frm_S_Report_Sangsan>(), opener<frm_S_Report_badqty>(), opener<frm_S_Report_bigadong>()}) {
        open(report);
        click(QStringLiteral("btnFind"));
        const int filled = grid()->rowCount();
        ASSERT_GT(filled, 0);
        ASSERT_TRUE(exec(QStringLiteral("ALTER TABLE B_PROCESS RENAME TO B_PROCESS_AWAY")));
        terminal.notifier.shown.clear();
        click(QStringLiteral("btnFind"));
        EXPECT_EQ(grid()->rowCount(), 0);
        EXPECT_FALSE(terminal.notifier.texts().isEmpty()) << "the failure is shown";
        ASSERT_TRUE(exec(QStringLiteral("ALTER TABLE B_PROCESS_AWAY RENAME TO B_PROCESS")));
        click(QStringLiteral("btnFind"));
        EXPECT_EQ(grid()->rowCount(), filled);
    }
}

// "엑셀 변환" writes the grid as it stands, titled by the report, with its day and process, and opens it.
TEST_P(ReportScreenTest, ExcelButtonExportsTheGridAsShown)
{
    QTemporaryDir home;
    QStringList opened;
    services.documents.programFolder = home.path();
    services.documents.open = [&](const QString& path) {
        opened.append(path);
        return true;
    };
    const struct {
        const char* name;
        Opener open;
        const char* title;
        const char* numberHeader; // a column a spreadsheet must be able to sum
    } cases[] = {
        {"results", opener<frm_S_Report_Sangsan>(), "실적내역", "양품 수량"},
        {"defects", opener<frm_S_Report_badqty>(), "불량내역", "불량 수량"},
        {"downtime", opener<frm_S_Report_bigadong>(), "비가동내역", "경과시간(분)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        open(c.open);
        clickProcess(QStringLiteral("PR10"));
        const int rowCount = grid()->rowCount();
        ASSERT_GT(rowCount, 1);
        int firstShown = 1;
        while (grid()->isColumnHidden(firstShown))
            ++firstShown;

        click(QStringLiteral("btnExcel"));

        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(grid()->rowCount(), rowCount);
        const QJsonObject sheet = readXlsxBack(opened[0]);
        const QJsonObject header = sheet[QStringLiteral("header")].toObject();
        EXPECT_EQ(header[QStringLiteral("center")].toObject()[QStringLiteral("text")].toString(),
                  QString::fromUtf8(c.title));
        EXPECT_EQ(header[QStringLiteral("left")].toObject()[QStringLiteral("text")].toString(),
                  QStringLiteral("일자 : 2026-12-15"));
        EXPECT_EQ(header[QStringLiteral("right")].toObject()[QStringLiteral("text")].toString(),
                  QStringLiteral("공정 : 사출"));
        EXPECT_EQ(sheet[QStringLiteral("printArea")].toString(), QStringLiteral("$1:$%1").arg(rowCount + 1));
        const QJsonObject cells = sheet[QStringLiteral("cells")].toObject();
        EXPECT_EQ(cells[QStringLiteral("A2")].toObject()[QStringLiteral("value")].toString(),
                  grid()->item(0, firstShown).text());
        EXPECT_EQ(cells[QStringLiteral("A%1").arg(rowCount + 1)].toObject()[QStringLiteral("value")].toString(),
                  grid()->item(rowCount - 1, firstShown).text());
        QString numberColumn;
        for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
            if (cell.key().endsWith(u'1') && cell.key().size() == 2 &&
                cell.value().toObject()[QStringLiteral("value")].toString().replace(u'\n', u' ') ==
                    QString::fromUtf8(c.numberHeader))
                numberColumn = cell.key().left(1);
        }
        ASSERT_FALSE(numberColumn.isEmpty()) << c.numberHeader;
        EXPECT_EQ(cells[numberColumn + u'2'].toObject()[QStringLiteral("type")].toString(), QStringLiteral("number"))
            << c.numberHeader << ": a number, so that SUM adds it";
    }
}

// A double click on a print count asks the keypad: the answer is the count, a cancel empties it.
// A pack quantity typed the same way works out its row's count; a cancel keeps it. The touched row
// goes to the label printing with what the grid shows.
TEST_P(ReportScreenTest, ResultsPrintCountsOnTheKeypadAndTheActiveRow)
{
    open(opener<frm_S_Report_Sangsan>());
    auto& results = static_cast<frm_S_Report_Sangsan&>(*screen);
    click(QStringLiteral("btnFind"));
    constexpr int kSmallPrints = 15;
    constexpr int kLargePrints = 18;
    EXPECT_EQ(rows({kSmallPrints, kLargePrints}), QStringList(3, QStringLiteral("0|0"))) << "no pack quantities";
    EXPECT_FALSE(grid()->isColumnHidden(kSmallPrints));
    EXPECT_FALSE(grid()->isColumnHidden(16)) << "the small box's print button";
    EXPECT_FALSE(results.activeRow()) << "no row touched yet";

    const auto doubleClick = [&](int row, int column, const std::optional<QString>& digits) {
        bool keypad = false;
        answerNextModal([&](QWidget& keys) {
            keypad = keys.objectName() == QStringLiteral("frmKey2");
            QStringList presses;
            for (const QChar digit : digits.value_or(QString()))
                presses << QStringLiteral("cmd") + digit;
            presses << (digits ? QStringLiteral("Command13") : QStringLiteral("Command14"));
            clickButtons(keys, presses);
        });
        const QPoint at = grid()->visualItemRect(grid()->item(row, column)).center();
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(keypad);
    };
    doubleClick(0, kLargePrints, std::nullopt);
    doubleClick(1, kSmallPrints, QStringLiteral("12"));
    doubleClick(1, kLargePrints, QStringLiteral("2"));
    EXPECT_EQ(rows({kSmallPrints, kLargePrints}), QStringList({"0|", "12|2", "0|0"}));
    constexpr int kSmallPack = 14;
    constexpr int kLargePack = 17;
    doubleClick(1, kSmallPack, QStringLiteral("50"));
    doubleClick(1, kSmallPack, std::nullopt);
    doubleClick(1, kLargePack, QStringLiteral("40"));
    EXPECT_EQ(rows({kSmallPack, kSmallPrints, kLargePack, kLargePrints}).value(1), QStringLiteral("50|3|40|3"))
        << "120 good: 50 a box gives 3 labels (the rest makes one more), 40 a box exactly 3";
    doubleClick(1, kSmallPrints, QStringLiteral("12"));
    doubleClick(1, kLargePrints, QStringLiteral("2"));
    // What the printer cannot make, or the label cannot carry, is refused and changes nothing.
    for (const auto& [column, typed, refusal] : {std::tuple{kSmallPrints, "100000000", kTooManyLabels},
                                                 std::tuple{kLargePack, "3000000000", kCountTooLarge}}) {
        const QString before = grid()->item(1, column).text();
        QString shown;
        {
            ModalAnswers answers({typeOnKeypad(QString::fromUtf8(typed)), readInformation(shown)});
            const QPoint at = grid()->visualItemRect(grid()->item(1, column)).center();
            QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, at);
        }
        EXPECT_EQ(shown, refusal) << typed;
        EXPECT_EQ(grid()->item(1, column).text(), before) << typed;
    }

    const std::optional<ResultRow> row = results.activeRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->opSeqSub, QStringLiteral("20261215002001"));
    EXPECT_EQ(row->orderNo, QStringLiteral("20261215002"));
    EXPECT_EQ(row->partNo, QStringLiteral("86511-AA000"));
    EXPECT_EQ(row->productCode, QStringLiteral("SF2001"));
    EXPECT_EQ(row->good, 120);
    EXPECT_EQ(row->produced, 123);
    EXPECT_EQ(row->smallBoxPrints, QStringLiteral("12"));
    EXPECT_EQ(row->largeBoxPrints, QStringLiteral("2"));
    EXPECT_EQ(row->employeeName, QStringLiteral("박민수"));
    EXPECT_EQ(row->carName, QStringLiteral("아반떼"));
    doubleClick(1, kSmallPrints, QStringLiteral("1200"));
    EXPECT_EQ(results.activeRow()->smallBoxPrints, QStringLiteral("1200")) << "a number, not the grid's text";

    // Another day's rows once find-all runs again; the picked date alone does not query.
    screen->findChild<QDateEdit*>(QStringLiteral("dtpSt_date"))->setDate(QDate(2026, 12, 14));
    EXPECT_EQ(grid()->rowCount(), 3);
    EXPECT_EQ(grid()->item(0, 2).text(), QStringLiteral("20261215001001"));
    click(QStringLiteral("btnFind"));
    EXPECT_EQ(rows({2}), QStringList({"20261214001001", "20261214002001", "20261214003001"}));
}

// The print buttons of a row, the label preview and the part tag reach the printing with that row;
// the commands without a touched row say so.
TEST_P(ReportScreenTest, ResultsPrintCommandsTakeTheirRow)
{
    open(opener<frm_S_Report_Sangsan>());
    click(QStringLiteral("btnFind"));
    const auto messageOf = [&](const QString& name) {
        QString text = QStringLiteral("<no message>");
        answerNextModal([&](QWidget& modal) {
            text = modal.findChild<QLabel*>(QStringLiteral("Lb_msg"))->text();
            clickButtons(modal, {QStringLiteral("Command14")});
        });
        click(name);
        return text;
    };
    for (const char* command : {"btn_gongjung", "btnLabelPreview"}) {
        EXPECT_TRUE(button(QString::fromUtf8(command))->isVisible()) << command;
        EXPECT_EQ(messageOf(QString::fromUtf8(command)), QStringLiteral("실적을 선택해주십시오.")) << command;
    }

    // The counts of the first row are 0 (no pack quantities): each button refuses its own kind.
    const auto clickCell = [&](int row, int column) {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualItemRect(grid()->item(row, column)).center());
    };
    clickCell(0, 16);
    clickCell(0, 19);
    EXPECT_EQ(terminal.notifier.texts(), QStringList({"소포장출력수가 0 입니다.\n출력할 수 없습니다.",
                                                      "대포장출력수가 0 입니다.\n출력할 수 없습니다."}));

    // The running bumper job has no lot yet: its tag is refused.
    terminal.notifier.shown.clear();
    clickCell(1, 4);
    click(QStringLiteral("btn_gongjung"));
    EXPECT_EQ(terminal.notifier.texts(), QStringList{QStringLiteral("LOT NO가 없습니다.")});

    bool previewed = false;
    answerNextModal([&](QWidget& preview) {
        previewed = preview.objectName() == QStringLiteral("frm_S_LabelPreview");
        clickButtons(preview, {QStringLiteral("cmdClose")});
    });
    click(QStringLiteral("btnLabelPreview"));
    EXPECT_TRUE(previewed);
}

INSTANTIATE_TEST_SUITE_P(Engines, ReportScreenTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
