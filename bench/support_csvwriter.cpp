// A CSV export of a table of 1 000 000 numeric cells into a file, against a
// plain copy of the same bytes in memory, the limit of any writer.
#include "support/csvwriter.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstring>
#include <random>
#include <vector>

namespace {

const int kRows = 10000;
const int kColumns = 100;

// The cells as an exporter has them just before writing, and the file's bytes.
struct Table
{
    std::vector<QString> cells;
    QByteArray bytes;
};

const Table &table()
{
    static const Table built = [] {
        Table t;
        std::mt19937 generator(1);
        std::uniform_real_distribution<double> value(-100.0, 100.0);
        t.cells.reserve(std::size_t(kRows) * kColumns);
        for (int i = 0; i < kRows * kColumns; ++i)
            t.cells.push_back(QString::number(value(generator), 'f', 3));
        for (int r = 0; r < kRows; ++r) {
            QStringList row;
            for (int c = 0; c < kColumns; ++c)
                row << t.cells[std::size_t(r) * kColumns + std::size_t(c)];
            t.bytes += row.join(QLatin1Char(',')).toUtf8() + '\n';
        }
        return t;
    }();
    return built;
}

void BM_CsvWriterTable(benchmark::State &state)
{
    const Table &t = table();
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("table.csv")));
    for (auto _ : state) {
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot open the file");
            return;
        }
        CsvWriter writer;
        writer.setDevice(&file);
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c)
                writer.addCell(t.cells[std::size_t(r) * kColumns + std::size_t(c)]);
            writer.endRow();
        }
        file.close();
    }
    if (file.size() != t.bytes.size())
        state.SkipWithError("the file does not hold the table");
    state.SetBytesProcessed(state.iterations() * t.bytes.size());
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_CsvWriterTable)->Unit(benchmark::kMillisecond);

void BM_MemcpyOfTheTableBytes(benchmark::State &state)
{
    const QByteArray &source = table().bytes;
    std::vector<char> target(std::size_t(source.size()));
    for (auto _ : state) {
        std::memcpy(target.data(), source.constData(), target.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * source.size());
}
BENCHMARK(BM_MemcpyOfTheTableBytes)->Unit(benchmark::kMillisecond);

} // namespace
