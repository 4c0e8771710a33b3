#include "PtyPair.h"
#include "fixtures/DemoPlantFixture.h"
#include "fixtures/QtPrinters.h"
#include "reports/DemoResultRows.h"
#include "reports/PartTagPrint.h"
#include "reports/frm_S_LabelPreview.h"

#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class LabelPreviewTest : public DemoPlantFixture {
protected:
    static QList<QPrintPreviewDialog*> tagPreviews()
    {
        QList<QPrintPreviewDialog*> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(widget);
                preview && preview->objectName() == QStringLiteral("DataReport1") && preview->isVisible())
                found << preview;
        return found;
    }
    void TearDown() override
    {
        for (QPrintPreviewDialog* preview : tagPreviews())
            delete preview;
    }
};

} // namespace

// A touch on either picture prints that label on the label port, exactly as the print buttons do.
TEST_P(LabelPreviewTest, TouchingALabelPrintsIt)
{
    PtyPair pty;
    ASSERT_TRUE(pty.isReady());
    services.labelPort = pty.printerPort();
    const ResultRow row = finishedMouldingRow();
    frm_S_LabelPreview preview(services, row);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));

    for (BoxKind kind : {BoxKind::Large, BoxKind::Small}) {
        const bool large = kind == BoxKind::Large;
        auto* picture =
            preview.findChild<QAbstractButton*>(large ? QStringLiteral("picLargeBox") : QStringLiteral("picSmallBox"));
        ASSERT_TRUE(picture);
        QTest::mouseClick(picture, Qt::LeftButton);
        const QByteArray expected =
            boxLabelWrites(*loadBoxLabel(terminal.db, row, kind, QStringLiteral("test")), kind).join();
        EXPECT_EQ(pty.read(expected.size()), expected);
    }
    EXPECT_TRUE(terminal.notifier.shown.isEmpty()) << terminal.notifier.texts().join(u'|').toStdString();
}

// The tag print opens the print preview with exactly the current row's page, print after print; a
// refused print opens none.
TEST_P(LabelPreviewTest, TagPrintShowsOnePagePerPrint)
{
    QWidget report;
    for (int print = 0; print < 2; ++print) {
        printPartTag(services, finishedMouldingRow(), &report);
        const QList<QPrintPreviewDialog*> previews = tagPreviews();
        ASSERT_EQ(previews.size(), 1);
        auto* pages = previews.first()->findChild<QPrintPreviewWidget*>();
        ASSERT_TRUE(pages);
        EXPECT_EQ(pages->pageCount(), 1);
        EXPECT_EQ(previews.first()->printer()->pageLayout().orientation(), QPageLayout::Landscape);
        EXPECT_TRUE(previews.first()->findChild<QAction*>(QStringLiteral("actSavePdf")));
        delete previews.first();
    }
    printPartTag(services, runningBumperRow(), &report);
    EXPECT_TRUE(tagPreviews().isEmpty());
    EXPECT_EQ(terminal.notifier.texts(), QStringList{QStringLiteral("LOT NO가 없습니다.")});
}

INSTANTIATE_TEST_SUITE_P(Engines, LabelPreviewTest, ::testing::ValuesIn(availableEngines()),
                         [](const auto& info) { return engineTestName(info.param); });
