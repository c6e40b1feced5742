#include "support/csvwriter.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

const QChar kSeparator = QLatin1Char(',');
const QChar kQuote = QLatin1Char('"');

// A carriage return counts as a line end too: readers split rows at it.
bool needsQuotes(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == kSeparator || c == kQuote || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    });
}

// Above this count of decimals the detour through QString::number is taken.
constexpr int kCsvMostFixedDecimals = 17;
// Room for any finite double in fixed notation with those decimals.
constexpr std::size_t kCsvFixedCellRoom = 309 + 1 + 1 + kCsvMostFixedDecimals;

// Where std::to_chars and QString::number part ways: on an exact tie Qt
// rounds away from zero and the standard to even. A value lies exactly
// halfway between two texts of the given decimals when it times 2^(decimals
// + 1) is an odd integer (the halves of 10^-decimals that a double can hold).
bool isHalfwayAtDecimals(double value, int decimals)
{
    // Exact: a power of two only moves the exponent.
    const double scaled = value * double(std::uint64_t(1) << (decimals + 1));
    if (!(std::fabs(scaled) < 9007199254740992.0))
        return false;
    const auto whole = std::int64_t(scaled);
    return double(whole) == scaled && (whole & 1) != 0;
}

// Writes |value| with the decimals when its rounding is plain to see from
// the double product |value|·10^decimals, which is off the exact one by at
// most half a unit in its last place: away from one half by more than a few
// such units, and below 10^15, the product rounds as the exact value does.
// Returns the end of the text, or null to leave the value to std::to_chars.
char *writeFixedQuickly(char *out, double value, int decimals)
{
    static constexpr double kPowersOfTen[kCsvMostFixedDecimals + 1] = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
    const double scaled = std::fabs(value) * kPowersOfTen[decimals];
    if (!(scaled < 1e15))
        return nullptr;
    auto whole = std::uint64_t(scaled);
    const double fraction = scaled - double(whole);
    if (std::fabs(fraction - 0.5) <= scaled * 1e-15 + 1e-300)
        return nullptr;
    whole += fraction > 0.5 ? 1 : 0;
    // Digits from the last one back, with at least one before the point.
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (count < decimals + 1)
        digits[count++] = '0';
    // A negative value keeps its sign also where it rounds to zero; a
    // negative zero has none.
    if (value < 0.0)
        *out++ = '-';
    while (count > decimals)
        *out++ = digits[--count];
    if (decimals > 0) {
        *out++ = '.';
        while (count > 0)
            *out++ = digits[--count];
    }
    return out;
}

// One character of a quoted cell: its quote doubled, and a line break,
// which would split the row for line readers, made a space.
inline char *quotedChar(char *out, char c)
{
    if (c == '"')
        *out++ = '"';
    *out++ = (c == '\n' || c == '\r') ? ' ' : c;
    return out;
}

// The digits of 0 to 99, two a number. Not std::to_chars: its digit table,
// an object of an inline function, would be defined in this library and in
// the program's library, each binding its own.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445464748495051525354"
    "555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

inline char *writeDigitPair(char *out, unsigned pair)
{
    out[0] = kDigitPairs[2 * pair];
    out[1] = kDigitPairs[2 * pair + 1];
    return out + 2;
}

// The decimal text of a 16-bit value, its digits written in place from the
// first.
inline char *writeShortInteger(char *out, std::int16_t value)
{
    if (value < 0)
        *out++ = '-';
    unsigned rest = value < 0 ? 0u - unsigned(value) : unsigned(value);
    if (rest >= 10000) {
        *out++ = char('0' + rest / 10000);
        rest %= 10000;
        out = writeDigitPair(out, rest / 100);
        return writeDigitPair(out, rest % 100);
    }
    if (rest >= 1000) {
        out = writeDigitPair(out, rest / 100);
        return writeDigitPair(out, rest % 100);
    }
    if (rest >= 100) {
        *out++ = char('0' + rest / 100);
        return writeDigitPair(out, rest % 100);
    }
    if (rest >= 10)
        return writeDigitPair(out, rest);
    *out++ = char('0' + rest);
    return out;
}

// The decimal text of the value, two digits a step.
char *writeInteger(char *out, long long value)
{
    if (value < 0)
        *out++ = '-';
    unsigned long long rest = value < 0 ? 0ull - static_cast<unsigned long long>(value) : value;
    char digits[20];
    char *first = digits + sizeof digits;
    while (rest >= 100) {
        const unsigned pair = unsigned(rest % 100) * 2;
        rest /= 100;
        *--first = kDigitPairs[pair + 1];
        *--first = kDigitPairs[pair];
    }
    if (rest >= 10) {
        *--first = kDigitPairs[rest * 2 + 1];
        *--first = kDigitPairs[rest * 2];
    } else {
        *--first = char('0' + rest);
    }
    const auto count = std::size_t(digits + sizeof digits - first);
    std::copy_n(first, count, out);
    return out + count;
}

} // namespace

CsvWriter::CsvWriter()
    // A hundred or so numeric cells before the row grows.
    : m_row(4096)
{
}

void CsvWriter::setDevice(QFile *file)
{
    m_device = file;
}

inline char *CsvWriter::roomFor(std::size_t bytes)
{
    if (m_row.size() - m_rowLength < bytes)
        m_row.resize(std::max(2 * m_row.size(), m_rowLength + bytes));
    return m_row.data() + m_rowLength;
}

void CsvWriter::startCell()
{
    if (m_rowHasCells) {
        *roomFor(1) = ',';
        ++m_rowLength;
    }
    m_rowHasCells = true;
}

void CsvWriter::appendUtf8(const QString &text)
{
    const auto length = std::size_t(text.size());
    char *out = roomFor(length);
    const QChar *in = text.constData();
    for (std::size_t i = 0; i < length; ++i) {
        const ushort code = in[i].unicode();
        if (code >= 0x80) {
            const QByteArray utf8 = text.toUtf8();
            std::copy_n(utf8.constData(), utf8.size(), roomFor(std::size_t(utf8.size())));
            m_rowLength += std::size_t(utf8.size());
            return;
        }
        out[i] = char(code);
    }
    m_rowLength += length;
}

void CsvWriter::addCell(const QString &text)
{
    startCell();
    if (!needsQuotes(text)) {
        appendUtf8(text);
        return;
    }
    appendQuoted(text);
}

void CsvWriter::appendQuoted(const QString &text)
{
    const auto length = std::size_t(text.size());
    const QChar *in = text.constData();
    if (std::any_of(in, in + length, [](QChar c) { return c.unicode() >= 0x80; })) {
        const QByteArray utf8 = text.toUtf8();
        appendQuotedBytes(utf8.constData(), std::size_t(utf8.size()));
        return;
    }
    // At worst every character a doubled quote, and the two around them.
    char *const first = roomFor(2 * length + 2);
    char *out = first;
    *out++ = '"';
    for (std::size_t i = 0; i < length; ++i)
        out = quotedChar(out, char(in[i].unicode()));
    *out++ = '"';
    m_rowLength += std::size_t(out - first);
}

void CsvWriter::appendQuotedBytes(const char *bytes, std::size_t length)
{
    char *const first = roomFor(2 * length + 2);
    char *out = first;
    *out++ = '"';
    // The bytes of a quote and of line breaks are never part of another
    // character's UTF-8 sequence.
    for (std::size_t i = 0; i < length; ++i)
        out = quotedChar(out, bytes[i]);
    *out++ = '"';
    m_rowLength += std::size_t(out - first);
}

void CsvWriter::addFixedCell(double value, int decimals)
{
    // Qt writes no sign for a negative zero and its own texts for the
    // values that are not numbers; it also settles the ties.
    if (decimals < 0 || decimals > kCsvMostFixedDecimals || !std::isfinite(value)
        || isHalfwayAtDecimals(value, decimals)) {
        addCell(QString::number(value, 'f', decimals));
        return;
    }
    // One step for the separator and the number, which holds none of the
    // characters that need quotes.
    char *first = roomFor(kCsvFixedCellRoom + 1);
    if (m_rowHasCells)
        *first++ = ',';
    m_rowHasCells = true;
    char *last = writeFixedQuickly(first, value, decimals);
    if (!last) {
        last = std::to_chars(first, first + kCsvFixedCellRoom, value == 0.0 ? 0.0 : value, std::chars_format::fixed,
                             decimals)
                   .ptr;
    }
    m_rowLength = std::size_t(last - m_row.data());
}

void CsvWriter::addIntegerCell(long long value)
{
    // A sign and 19 digits, and the separator.
    char *first = roomFor(21);
    if (m_rowHasCells)
        *first++ = ',';
    m_rowHasCells = true;
    m_rowLength = std::size_t(writeInteger(first, value) - m_row.data());
}

void CsvWriter::addIntegerCells(const std::int16_t *values, std::size_t count)
{
    if (count == 0)
        return;
    // A separator, a sign and five digits a cell.
    char *const first = roomFor(7 * count);
    char *out = first;
    if (m_rowHasCells)
        *out++ = ',';
    m_rowHasCells = true;
    out = writeShortInteger(out, values[0]);
    for (std::size_t i = 1; i < count; ++i) {
        *out++ = ',';
        out = writeShortInteger(out, values[i]);
    }
    m_rowLength += std::size_t(out - first);
}

void CsvWriter::addGeneralCell(double value)
{
    // "-d.ddddde-308" and the texts of the values that are not numbers fit.
    constexpr std::size_t kRoom = 24;
    char *first = roomFor(kRoom + 1);
    if (m_rowHasCells)
        *first++ = ',';
    m_rowHasCells = true;
    // The standard defines this form as printf's "%.6g".
    m_rowLength =
        std::size_t(std::to_chars(first, first + kRoom, value, std::chars_format::general, 6).ptr - m_row.data());
}

void CsvWriter::endRow()
{
    if (m_device) {
        // One write a row: a write costs more than the few cells of a row.
        *roomFor(1) = '\n';
        m_device->write(m_row.data(), qint64(m_rowLength) + 1);
    }
    m_rowLength = 0;
    m_rowHasCells = false;
}

void CsvWriter::writeRow(const QString &text)
{
    addCell(text);
    endRow();
}

void CsvWriter::addListCells(const QString &listText)
{
    for (const QString &part : listText.split(kSeparator))
        addCell(part);
}

void CsvWriter::writeRowWithList(const QString &first, const QString &listText)
{
    addCell(first);
    addListCells(listText);
    endRow();
}

void CsvWriter::writeRowWithListAndLast(const QString &first, const QString &listText, const QString &last)
{
    addCell(first);
    addListCells(listText);
    addCell(last);
    endRow();
}

bool CsvWriter::removeFile()
{
    if (!m_device)
        return false;
    m_device->close();
    return m_device->remove();
}
