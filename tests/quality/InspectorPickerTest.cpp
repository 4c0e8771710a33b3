#include "fixtures/ConsoleWarnings.h"
#include "fixtures/DemoPlantFixture.h"
#include "fixtures/ModalAnswer.h"
#include "grid/SpreadView.h"
#include "quality/frm_S_jaju_employee.h"

#include <QTest>

namespace {

// The picker over the demo plant's eight employees.
class InspectorPicker : public DemoPlantFixture {
protected:
    void TearDown() override { EXPECT_EQ(consoleWarnings.unfilledGridColumns(), QStringList()); }

    // Opens the picker and hands it to `answer` while it is open.
    std::optional<JobWorker> ask(const std::function<void(QWidget& picker)>& answer)
    {
        frm_S_jaju_employee picker(services);
        answerNextModal([&](QWidget& open) {
            answer(open);
            if (open.isVisible()) {
                ADD_FAILURE() << "the answer leaves the picker open";
                clickButtons(open, {QStringLiteral("Command14")});
            }
        });
        return picker.ask();
    }

    static void touchRow(QWidget& picker, int row)
    {
        auto* grid = picker.findChild<SpreadView*>(QStringLiteral("ss"));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 3)).center());
    }

    ConsoleWarnings consoleWarnings;
};

TEST_P(InspectorPicker, ConfirmTakesTheActiveRowTheFirstByNameUntilAnotherIsTouched)
{
    const struct {
        int touchedRow; // -1: none
        const char* number;
        const char* name;
    } cases[] = {{-1, "E1006", "강동원"}, {2, "E1003", "박민수"}, {7, "E1008", "한상철"}};
    for (const auto& c : cases) {
        const std::optional<JobWorker> chosen = ask([&](QWidget& picker) {
            if (c.touchedRow >= 0)
                touchRow(picker, c.touchedRow);
            clickButtons(picker, {QStringLiteral("cmdSave")});
        });
        ASSERT_TRUE(chosen.has_value()) << c.touchedRow;
        EXPECT_EQ(chosen->employeeNo, QString::fromUtf8(c.number));
        EXPECT_EQ(chosen->name, QString::fromUtf8(c.name));
    }
}

TEST_P(InspectorPicker, CancelChoosesNobody)
{
    const std::optional<JobWorker> chosen = ask([](QWidget& picker) {
        touchRow(picker, 4);
        clickButtons(picker, {QStringLiteral("Command14")});
    });
    EXPECT_FALSE(chosen.has_value());
}

INSTANTIATE_TEST_SUITE_P(Engines, InspectorPicker, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });

} // namespace
