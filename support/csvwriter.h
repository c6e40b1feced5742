#pragma once

#include <QString> // the pending row, held by value

class QFile;

// Writes comma-separated rows to an open file, UTF-8 encoded: cells are
// separated by commas and rows end with a line feed. A cell holding a comma,
// a backslash or a line break (line feed or carriage return) is enclosed in
// backslashes, its own backslashes doubled; other cells are written as they
// are. Nothing is written before a row ends. The file is not owned; rows
// ended without a file are dropped. Write errors show in the file's error
// state.
class CsvWriter
{
public:
    CsvWriter();

    void setDevice(QFile *file);

    void addCell(const QString &text);
    // Writes the pending cells as one row (a row without cells is an empty
    // line) and starts the next.
    void endRow();
    void finishRow() { endRow(); }
    void writeRow(const QString &text);
    // The first cell, then one cell per comma-separated part of listText
    // (an empty listText is one empty cell), then the row ends.
    void writeRowWithList(const QString &first, const QString &listText);
    void writeRowWithListAndLast(const QString &first, const QString &listText,
                                 const QString &last);

    // Closes and removes the file; true when it is gone.
    bool removeFile();

private:
    void addListCells(const QString &listText);

    // The cells so far, joined with separators.
    QString m_row;
    bool m_rowHasCells = false;
    QFile *m_device = nullptr;
};
