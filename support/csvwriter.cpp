#include "support/csvwriter.h"

#include <QFile>

#include <algorithm>

namespace {

const QChar kSeparator = QLatin1Char(',');
const QChar kQuote = QLatin1Char('\\');
const char kLineEnd[] = "\n";

// A carriage return counts as a line end too: readers split rows at it.
bool needsQuotes(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == kSeparator || c == kQuote || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    });
}

} // namespace

CsvWriter::CsvWriter() = default;

void CsvWriter::setDevice(QFile *file)
{
    m_device = file;
}

void CsvWriter::addCell(const QString &text)
{
    if (m_rowHasCells)
        m_row += kSeparator;
    m_rowHasCells = true;
    if (!needsQuotes(text)) {
        m_row += text;
        return;
    }
    QString inner = text;
    inner.replace(kQuote, QString(2, kQuote));
    m_row += kQuote + inner + kQuote;
}

void CsvWriter::endRow()
{
    if (m_device) {
        m_device->write(m_row.toUtf8());
        m_device->write(kLineEnd);
    }
    // Keeps the row's memory for the next one.
    m_row.resize(0);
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

void CsvWriter::writeRowWithListAndLast(const QString &first, const QString &listText,
                                        const QString &last)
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
