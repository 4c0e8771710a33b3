// Grid export: a 20,000-row, 23-column grid (texts, part numbers, counts, rates, dates) written as
// .xlsx by Excel_Convert (reading the grid, writing the workbook with its page set-up), beside the
// same cells written as CSV in the same run, and the read of the grid alone.
#include "BenchRun.h"
#include "fixtures/TestDatabase.h"
#include "grid/GridCell.h"
#include "grid/SpreadView.h"
#include "grid/clsSpread.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 23;

// Column kinds in turn: text, part number (text), number, number with decimals, date.
gridcell::Type typeOf(int column)
{
    switch (column % 5) {
    case 2:
    case 3:
        return gridcell::Number;
    case 4:
        return gridcell::Date;
    default:
        return gridcell::Text;
    }
}

struct ExportGrid {
    explicit ExportGrid(int rows) : database(DbEngine::Sqlite), terminal(database, false), spread(terminal.db)
    {
        form.setWindowTitle(QStringLiteral("생산실적/현황"));
        spread.setSpr(&table);
        std::vector<GridColumn> columns;
        Rows data;
        for (int c = 0; c < kColumns; ++c) {
            const QString id = QStringLiteral("col%1").arg(c);
            columns.push_back({.id = id,
                               .header = QStringLiteral("항목 %1").arg(c),
                               .width = 12,
                               .type = typeOf(c),
                               .decimals = c % 5 == 3 ? 2 : 0});
            data.columns.append(id);
        }
        spread.SetInit(0, kColumns, 30, 0, 12, false, true, false, QStringLiteral("1"), true);
        spread.setColumns(columns);
        for (int r = 0; r < rows; ++r) {
            QVariantList record;
            for (int c = 0; c < kColumns; ++c) {
                switch (c % 5) {
                case 0:
                    record.append(QStringLiteral("프론트 범퍼 커버 %1").arg(r));
                    break;
                case 1:
                    record.append(QStringLiteral("%1").arg(r, 6, 10, QChar(u'0')));
                    break;
                case 2:
                    record.append(1000 + r);
                    break;
                case 3:
                    record.append(r * 0.25);
                    break;
                default:
                    record.append(QStringLiteral("2026-12-15"));
                    break;
                }
            }
            data.rows.append(record);
        }
        spread.fill(data);
        DocumentDesk desk;
        desk.programFolder = folder.path();
        desk.open = [](const QString&) { return true; };
        spread.setDocumentDesk(desk);
    }

    QTemporaryDir folder;
    TestDatabase database;
    TestTerminal terminal;
    QWidget form;
    SpreadView table;
    clsSpread spread;
};

QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The same cells as the workbook's: header rows and data rows as the grid shows them.
qint64 writeCsv(const SheetContent& content, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    QByteArray line;
    for (const QStringList& header : content.headerRows) {
        QStringList fields;
        for (const QString& text : header)
            fields.append(csvField(text));
        file.write(fields.join(u',').toUtf8() + '\n');
    }
    for (const QList<SheetCell>& row : content.dataRows) {
        line.clear();
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                line += ',';
            line += row[c].number ? QByteArray::number(*row[c].number, 'g', 15) : csvField(row[c].text).toUtf8();
        }
        line += '\n';
        file.write(line);
    }
    return file.size();
}

void BM_ExportXlsx(benchmark::State& state)
{
    ExportGrid grid(int(state.range(0)));
    QString path;
    for (auto _ : state)
        path = grid.spread.Excel_Convert(&grid.form, {}, QStringLiteral("2026-12-15"), QStringLiteral("사출"));
    if (path.isEmpty())
        return state.SkipWithError("the workbook was not written");
    state.counters["file_kB"] = double(QFileInfo(path).size()) / 1024.0;
}

void BM_ExportCsv(benchmark::State& state)
{
    ExportGrid grid(int(state.range(0)));
    const QString path = grid.folder.filePath(QStringLiteral("grid.csv"));
    qint64 size = 0;
    for (auto _ : state)
        size = writeCsv(grid.spread.sheetContent(), path);
    if (size <= 0)
        return state.SkipWithError("the CSV was not written");
    state.counters["file_kB"] = double(size) / 1024.0;
}

void BM_ReadGrid(benchmark::State& state)
{
    ExportGrid grid(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(grid.spread.sheetContent());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const auto& [name, function] :
         {std::pair{"BM_ExportXlsx", &BM_ExportXlsx}, std::pair{"BM_ExportCsv", &BM_ExportCsv},
          std::pair{"BM_ReadGrid", &BM_ReadGrid}})
        inMilliseconds(benchmark::RegisterBenchmark(name, function))->Arg(scaled(20000))->Iterations(3);
    benchmark::Initialize(&argc, argv);
    return runBenchmarks();
}
