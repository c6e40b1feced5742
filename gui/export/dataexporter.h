#pragma once

#include "support/widgets/fileexportwidget.h" // base class

#include <QString>

#include <functional>

// Base of the CSV exports of one open file. Every export starts with the
// same header rows, which bindToFile writes: the file's name, the program's
// name and version, the recording system's text, the store's numbers and a
// closing row. The file is the current file of the window that holds the
// exporter; without one the export writes nothing. Data rows start with
// their index, real cells have six significant digits, and a sample code
// that marks a missing value gives an empty cell. GUI thread only.
class DataExporter : public FileExportWidget
{
    Q_OBJECT

public:
    explicit DataExporter(QWidget *parent = nullptr);

    // How an exporter finds the current file of its window: the main window
    // installs it. Without one no exporter has a file.
    using FileIdSource = std::function<QString(const QWidget *widget)>;
    static void setFileIdSource(FileIdSource source);

    void setScanKey(const QString &scanKey) { m_scanKey = scanKey; }
    QString fileId() const { return m_fileId; }

    // The label of the version row: readers of the exports know header
    // lines by their leading "#".
    static QString versionLabel();
    // The largest code that holds a value; the codes above it up to the
    // 16-bit limit mark missing values.
    static constexpr qint16 largestValidCode = 32752;
    static bool isValidCode(qint16 code) { return code <= largestValidCode; }
    // The C-locale "%g" text of precision 6.
    static QString generalNumber(double value);

protected:
    // Points the writer at the file and writes the header rows of the
    // current file; leaves m_fileId empty, and writes nothing, without one.
    void bindToFile(QFile *file);
    // The rows after the header: m_rowCount rows through writeRow, each
    // ended by the caller, under a window-modal progress dialog whose
    // cancel button stops the loop and removes the file; then the final
    // empty line.
    void writeRows(qint32 rowCount, const std::function<void()> &writeRow);
    // A view exporter's file: the header rows, its own header rows (false
    // ends the export there), then its rowCount rows as writeRows writes
    // them.
    void writeHeadersAndRows(QFile *file, const std::function<bool()> &writeOwnHeader, qint32 rowCount,
                             const std::function<void()> &writeRow);
    void addGeneralCell(double value) { writer().addCell(generalNumber(value)); }

    QString m_fileId;
    qint32 m_option = 0;
    QString m_scanKey;
    qint32 m_row = 0;
    qint32 m_rowCount = 0;
};
