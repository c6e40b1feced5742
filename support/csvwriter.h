#pragma once

#include <cstddef>
#include <cstdint>
#include <vector> // the pending row, held by value

class QFile;
class QString;

// Writes comma-separated rows to an open file, UTF-8 encoded: cells are
// separated by commas and rows end with a line feed. A cell holding a comma,
// a double quote or a line break (line feed or carriage return) is enclosed
// in double quotes, its own quotes doubled and each line break made a space,
// so that every row stays one line (RFC 4180); other cells are written as
// they are. Nothing is written before a row ends. The file is not owned; rows
// ended without a file are dropped. Write errors show in the file's error
// state.
class CsvWriter
{
public:
    CsvWriter();

    void setDevice(QFile *file);

    void addCell(const QString &text);
    // The cell that addCell(QString::number(value, 'f', decimals)) writes, the
    // same bytes, formatted without the detour through a text. Decimals
    // outside 0 to 17 take that detour.
    void addFixedCell(double value, int decimals);
    // The cells of addCell(QString::number(value)) and of the C-locale "%.6g"
    // text of the value, formatted in place: the cells of long runs of
    // numbers.
    void addIntegerCell(long long value);
    void addGeneralCell(double value);
    // The cells of addIntegerCell for each of the count values, in one step:
    // the rows of sample codes.
    void addIntegerCells(const std::int16_t *values, std::size_t count);
    // Writes the pending cells as one row (a row without cells is an empty
    // line) and starts the next.
    void endRow();
    void finishRow() { endRow(); }
    void writeRow(const QString &text);
    // The first cell, then one cell per comma-separated part of listText
    // (an empty listText is one empty cell), then the row ends.
    void writeRowWithList(const QString &first, const QString &listText);
    void writeRowWithListAndLast(const QString &first, const QString &listText, const QString &last);

    // Closes and removes the file; true when it is gone.
    bool removeFile();

private:
    void addListCells(const QString &listText);

    void startCell();
    void appendUtf8(const QString &text);
    // The cell enclosed in double quotes, its quotes doubled and its line
    // breaks made spaces.
    void appendQuoted(const QString &text);
    void appendQuotedBytes(const char *bytes, std::size_t length);
    // At least bytes of free room at the end of the row.
    char *roomFor(std::size_t bytes);

    // The cells so far, joined with separators, UTF-8 encoded, in the first
    // m_rowLength bytes.
    std::vector<char> m_row;
    std::size_t m_rowLength = 0;
    bool m_rowHasCells = false;
    QFile *m_device = nullptr;
};
