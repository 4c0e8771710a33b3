#include "grid/ChartSeries.h"

#include <gtest/gtest.h>

namespace {

const QString kLabel = QStringLiteral("설비");
const QString kValue = QStringLiteral("양품수량");

Rows rowsOf(const QList<QVariantList>& records)
{
    return {{kLabel, kValue}, records};
}

TEST(ChartSplit, RowsGoToTheSeriesInTurn)
{
    const QVariant noLabel = QVariant(QMetaType::fromType<QString>());
    const QVariant noValue = QVariant(QMetaType::fromType<double>());
    struct Case {
        const char* what;
        QList<QVariantList> records;
        int seriesCount;
        std::vector<ChartSeries> series;
        bool failed;
    };
    const Case cases[] = {
        {"no rows: empty lists", {}, 1, {{}}, false},
        {"no rows, two series", {}, 2, {{}, {}}, false},
        {"one series takes every row",
         {{QStringLiteral("R001"), 590},
          {QStringLiteral("R002"), 120.5},
          {QStringLiteral("R003"), QStringLiteral("75")}},
         1,
         {{{QStringLiteral("R001"), QStringLiteral("R002"), QStringLiteral("R003")}, {590, 120.5, 75}}},
         false},
        {"even rows: both series as long",
         {{QStringLiteral("R001"), 6.0},
          {QStringLiteral("R001"), 7.5},
          {QStringLiteral("R002"), 8.1},
          {QStringLiteral("R002"), 11}},
         2,
         {{{QStringLiteral("R001"), QStringLiteral("R002")}, {6.0, 8.1}},
          {{QStringLiteral("R001"), QStringLiteral("R002")}, {7.5, 11}}},
         false},
        {"odd rows: the first series one point longer",
         {{QStringLiteral("R001"), 6.0}, {QStringLiteral("R001"), 7.5}, {QStringLiteral("R002"), 8.1}},
         2,
         {{{QStringLiteral("R001"), QStringLiteral("R002")}, {6.0, 8.1}}, {{QStringLiteral("R001")}, {7.5}}},
         false},
        {"a null label", {{QStringLiteral("R001"), 590}, {noLabel, 120}}, 1, {}, true},
        {"a null value", {{QStringLiteral("R001"), 6.0}, {QStringLiteral("R001"), noValue}}, 2, {}, true},
        {"a value that is no number", {{QStringLiteral("R001"), QStringLiteral("08:10")}}, 1, {}, true},
    };
    for (const Case& c : cases) {
        const ChartSplit split = splitChartRows(rowsOf(c.records), kLabel, kValue, c.seriesCount);
        EXPECT_EQ(!split.error.isEmpty(), c.failed) << c.what << ": " << split.error.toStdString();
        if (!c.failed)
            EXPECT_EQ(split.series, c.series) << c.what;
    }
}

TEST(ChartSplit, ErrorsNameTheRowAndTheColumn)
{
    const Rows rows = rowsOf({{QStringLiteral("R001"), 590}, {QStringLiteral("R002"), QStringLiteral("많음")}});
    EXPECT_EQ(splitChartRows(rows, kLabel, kValue, 1).error,
              QStringLiteral("2번째 행의 양품수량 값이 숫자가 아닙니다: 많음"));
    EXPECT_EQ(splitChartRows(rowsOf({{QVariant(QMetaType::fromType<QString>()), 1}}), kLabel, kValue, 1).error,
              QStringLiteral("1번째 행의 설비 값이 없습니다 (NULL)."));
    EXPECT_EQ(splitChartRows(rows, QStringLiteral("machine"), kValue, 1).error,
              QStringLiteral("조회 결과에 machine 열이 없습니다."));
    EXPECT_TRUE(splitChartRows(rows, QStringLiteral("설비"), kValue, 1).error.contains(QStringLiteral("2번째")))
        << "names match as the grid's do";
}

TEST(GanttLines, PairsStartsWithEndsPerLabel)
{
    const ChartSeries starts{
        {QStringLiteral("R001"), QStringLiteral("R002"), QStringLiteral("R001"), QStringLiteral("R003")},
        {6.0, 8.0, 13.0, 21.0}};
    const ChartSeries ends{
        {QStringLiteral("R001"), QStringLiteral("R002"), QStringLiteral("R001"), QStringLiteral("R003")},
        {7.5, 9.5, 17.0, 2.0}};
    EXPECT_EQ(ganttLines(starts, ends, 24), (QList<GanttLine>{{QStringLiteral("R001"), {{6.0, 7.5}, {13.0, 17.0}}},
                                                              {QStringLiteral("R002"), {{8.0, 9.5}}},
                                                              {QStringLiteral("R003"), {{21.0, 26.0}}}}))
        << "a night job over midnight ends the next day";
    EXPECT_EQ(ganttLines(starts, ends).back().bars, (QList<GanttBar>{{21.0, 2.0}})) << "without a clock it stays";

    const ChartSeries oneShort{{QStringLiteral("R001")}, {7.5}};
    EXPECT_EQ(ganttLines(starts, oneShort), (QList<GanttLine>{{QStringLiteral("R001"), {{6.0, 7.5}}}}))
        << "a start without its end makes no bar";
    EXPECT_TRUE(ganttLines({}, {}).isEmpty());
}

} // namespace
