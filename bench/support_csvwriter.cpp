// A CSV export of 1 000 000 numbers (10 000 rows of 100) into a file through
// the writer, beside the least any writer does: std::to_chars into one
// buffer and one write of it; and as many texts that need quoting (a comma
// and a double quote in each), beside the same quoting into one buffer.
#include "bench/benchsize.h"
#include "bench/support_interleaved.h"

#include "support/csvwriter.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <charconv>
#include <random>
#include <string>
#include <vector>

namespace {

const int kCsvRows = bench_size::pick(10000, 100);
const int kCsvColumns = 100;
const int kCsvDecimals = 3;

const std::vector<double> &csvNumbers()
{
    static const std::vector<double> numbers = [] {
        std::mt19937 generator(1);
        std::uniform_real_distribution<double> value(-100.0, 100.0);
        std::vector<double> v(std::size_t(kCsvRows) * kCsvColumns);
        for (double &x : v)
            x = value(generator);
        return v;
    }();
    return numbers;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The baseline: every cell formatted straight into one buffer, one write.
// The buffer is made once, so the baseline pays no memory of its own.
void writeWithToChars(const QString &path)
{
    const std::vector<double> &numbers = csvNumbers();
    static std::vector<char> buffer(numbers.size() * 16);
    char *out = buffer.data();
    char *const end = buffer.data() + buffer.size();
    for (int r = 0; r < kCsvRows; ++r) {
        for (int c = 0; c < kCsvColumns; ++c) {
            if (c > 0)
                *out++ = ',';
            out = std::to_chars(out, end, numbers[std::size_t(r) * kCsvColumns + std::size_t(c)],
                                std::chars_format::fixed, kCsvDecimals)
                      .ptr;
        }
        *out++ = '\n';
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(buffer.data(), out - buffer.data());
}

// An exporter's way before number cells: each number made a text first.
void writeTextCells(const QString &path)
{
    const std::vector<double> &numbers = csvNumbers();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    CsvWriter writer;
    writer.setDevice(&file);
    for (int r = 0; r < kCsvRows; ++r) {
        for (int c = 0; c < kCsvColumns; ++c)
            writer.addCell(QString::number(numbers[std::size_t(r) * kCsvColumns + std::size_t(c)], 'f', kCsvDecimals));
        writer.endRow();
    }
}

// The writer's own way for numbers.
void writeFixedCells(const QString &path)
{
    const std::vector<double> &numbers = csvNumbers();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    CsvWriter writer;
    writer.setDevice(&file);
    for (int r = 0; r < kCsvRows; ++r) {
        for (int c = 0; c < kCsvColumns; ++c)
            writer.addFixedCell(numbers[std::size_t(r) * kCsvColumns + std::size_t(c)], kCsvDecimals);
        writer.endRow();
    }
}

// The texts of the quoted cells: a label with a comma and a quote.
const std::vector<QString> &quotedTexts()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> v(std::size_t(kCsvRows) * kCsvColumns);
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = QStringLiteral("gate %1, \"A\"").arg(i % 1000);
        return v;
    }();
    return texts;
}

// The baseline of the quoted cells: each enclosed in quotes with its quotes
// doubled, into one buffer, one write.
void writeQuotedWithAppend(const QString &path)
{
    const std::vector<QString> &texts = quotedTexts();
    static std::string buffer;
    buffer.clear();
    for (int r = 0; r < kCsvRows; ++r) {
        for (int c = 0; c < kCsvColumns; ++c) {
            if (c > 0)
                buffer += ',';
            buffer += '"';
            for (const char byte : texts[std::size_t(r) * kCsvColumns + std::size_t(c)].toUtf8()) {
                if (byte == '"')
                    buffer += '"';
                buffer += byte;
            }
            buffer += '"';
        }
        buffer += '\n';
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(buffer.data(), qint64(buffer.size()));
}

void writeQuotedCells(const QString &path)
{
    const std::vector<QString> &texts = quotedTexts();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    CsvWriter writer;
    writer.setDevice(&file);
    for (int r = 0; r < kCsvRows; ++r) {
        for (int c = 0; c < kCsvColumns; ++c)
            writer.addCell(texts[std::size_t(r) * kCsvColumns + std::size_t(c)]);
        writer.endRow();
    }
}

// The writer's file beside the baseline's, which must hold the same bytes.
void timeWriterBesideBaseline(benchmark::State &state, void (*write)(const QString &),
                              void (*baseline)(const QString &))
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("writer.csv"));
    const QString basePath = dir.filePath(QStringLiteral("baseline.csv"));
    support_bench::timeAgainstBaseline(
        state, [&] { write(path); }, [&] { baseline(basePath); }, 1);
    if (readAll(path) != readAll(basePath))
        state.SkipWithError("the writer's file differs from the baseline's");
}

void BM_CsvOfAMillionFixedCells(benchmark::State &state)
{
    timeWriterBesideBaseline(state, writeFixedCells, writeWithToChars);
}
BENCHMARK(BM_CsvOfAMillionFixedCells)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CsvOfAMillionTextCells(benchmark::State &state)
{
    timeWriterBesideBaseline(state, writeTextCells, writeWithToChars);
}
BENCHMARK(BM_CsvOfAMillionTextCells)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CsvOfAMillionQuotedCells(benchmark::State &state)
{
    timeWriterBesideBaseline(state, writeQuotedCells, writeQuotedWithAppend);
}
BENCHMARK(BM_CsvOfAMillionQuotedCells)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
