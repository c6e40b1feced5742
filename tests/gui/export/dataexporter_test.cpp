/*
 * Runs the shared export path of DataExporter through a small subclass and checks the bytes left
 * on disk. exportToFile leads to the subclass's writeTo, which binds to the current file and lets
 * writeRows call its lambda for each row. The current file comes from the source that
 * ExportFixture installs, so a test sets currentFile to choose what an exporter binds to. Files
 * are read back with Python's csv reader, so expected rows are cells after parsing, not the text
 * of the lines.
 */
#include "gui/export/dataexporter.h"

#include "document/files/documentpropertykeys.h"
#include "document/store/framestore.h"
#include "param/core/paramlocker.h"
#include "param/values/stringleaf.h"

#include "common/pythoncsv.h"
#include "exportfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QProgressDialog>

#include <functional>

namespace {

// Writes one row per list of codes: its index, then each code halved.
class CodeRowsExporter : public DataExporter
{
public:
    CodeRowsExporter(QVector<QVector<qint16>> rows, std::function<void(CodeRowsExporter &)> afterRow = {})
        : m_rows(std::move(rows))
        , m_afterRow(std::move(afterRow))
    {
    }

    void cancel() { progressDialog()->cancel(); }
    qint32 row() const { return m_row; }

protected:
    void writeTo(QFile *file) override
    {
        // An id still empty after the binding means that there is no current file; returning
        // before any write leaves the file at zero bytes, without even a header.
        bindToFile(file);
        if (m_fileId.isEmpty())
            return;
        writeRows(m_rows.size(), [this] {
            writer().addCell(QString::number(m_row));
            for (const qint16 code : m_rows[m_row]) {
                // A code above largestValidCode gets an empty cell instead of none, so the codes
                // after it keep their columns: {32752, 32753, -3} gives 16376, an empty cell and
                // -1.5.
                if (isValidCode(code))
                    addGeneralCell(code * 0.5);
                else
                    writer().addCell(QString());
            }
            writer().endRow();
            if (m_afterRow)
                m_afterRow(*this);
        });
    }

private:
    QVector<QVector<qint16>> m_rows;
    std::function<void(CodeRowsExporter &)> m_afterRow;
};

using DataExporterTest = ExportFixture;

} // namespace

TEST_F(DataExporterTest, withoutACurrentFileTheFileStaysEmpty)
{
    // The order of the passes matters: the second one removes the source, and nothing in the loop
    // installs it again.
    for (const bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "a window without a file" : "no source installed");
        currentFile = QString();
        if (!installed)
            DataExporter::setFileIdSource({});
        CodeRowsExporter exporter({{1, 2}});
        const QString path = pathOf(QStringLiteral("empty.csv"));
        ASSERT_TRUE(exporter.exportToFile(path));
        // bytesOf returns "(no file)" when it cannot open the path, so this comparison also shows
        // that the file exists.
        EXPECT_EQ(bytesOf(path), QByteArray());
        EXPECT_TRUE(exporter.fileId().isEmpty());
    }
}

TEST_F(DataExporterTest, writesTheHeaderAndTheRowsAsAnotherReaderSeesThem)
{
    // The name is written without quoting, so its comma splits it and the row reads back as three
    // cells, while the quotes inside survive.
    QCoreApplication::setApplicationName(QStringLiteral("Quill \"Q\", desk"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.5.7"));
    QString instrument;
    QString format;
    {
        hmi::param::ParamLocker locker;
        // Carriage return and line feed each turn into one space, hence the two spaces between
        // "rig" and "site" in the expected row.
        file->recordingSystemTextLeaf()->setValue(QStringLiteral("rig\r\nsite \"7\""));
        namespace Keys = DocumentPropertyKeys;
        instrument = QString::number(file->frameStore()->property(Keys::instrumentVersion(), 1).toInt());
        format = QString::number(file->frameStore()->property(Keys::formatVersion(), 1).toInt());
        ASSERT_TRUE(file->hasAcquisitionData());
    }
    const qint16 missing = DataExporter::largestValidCode + 1;
    CodeRowsExporter exporter({{DataExporter::largestValidCode, missing, -3}, {}, {1, 20001}});
    const QString path = pathOf(QStringLiteral("r\u00e9sum\u00e9.csv"));
    ASSERT_TRUE(exporter.exportToFile(path));
    EXPECT_EQ(exporter.fileId(), fileKey);

    const QByteArray bytes = bytesOf(path);
    EXPECT_TRUE(bytes.endsWith("\n\n")) << "a completed export ends in an empty line";
    EXPECT_FALSE(bytes.contains('\r'));
    const auto rows = pythonCsvRows(path);
    ASSERT_TRUE(rows) << "python3 reads the file back";
    const QList<QStringList> expected = {
        {QStringLiteral("File"), QStringLiteral("views.utdata")},
        {QStringLiteral("Application"), QStringLiteral("Quill \"Q\""), QStringLiteral(" desk")},
        {QStringLiteral("#Version"), QStringLiteral("4.5.7")},
        {QStringLiteral("Recording system"), QStringLiteral("rig  site \"7\"")},
        {QStringLiteral("Numbers"), instrument + QLatin1Char('/') + format},
        {QStringLiteral("Header"), QStringLiteral("End")},
        {QStringLiteral("0"), QStringLiteral("16376"), QString(), QStringLiteral("-1.5")},
        {QStringLiteral("1")},
        {QStringLiteral("2"), QStringLiteral("0.5"), QStringLiteral("10000.5")},
        {},
    };
    EXPECT_EQ(*rows, expected);
    EXPECT_EQ(bytes.count('\n'), expected.size()) << "every row is one line";
}

TEST_F(DataExporterTest, aCancelledExportLeavesNoFile)
{
    const QString path = pathOf(QStringLiteral("cancelled.csv"));
    int rowsWritten = 0;
    CodeRowsExporter exporter({{1}, {2}, {3}, {4}}, [&rowsWritten](CodeRowsExporter &e) {
        ++rowsWritten;
        // Rows count from 0, so the cancel comes in the second of four rows and the counter stops
        // at 2.
        if (e.row() == 1)
            e.cancel();
    });
    exporter.exportToFile(path);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(rowsWritten, 2) << "the loop stops after the row in which the user cancelled";
    EXPECT_EQ(exporter.findChild<QProgressDialog *>(), nullptr) << "the dialog goes with the export";
}

TEST_F(DataExporterTest, generalNumbersHaveSixSignificantDigits)
{
    // The exponent form begins where the decimal exponent reaches six or falls below -4: 123456
    // stays plain and 1234567 becomes 1.23457e+06, 0.0001 stays plain and 0.00001 becomes 1e-05.
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        {0.0, "0"},         {1.5, "1.5"},       {123456.0, "123456"},      {1234567.0, "1.23457e+06"},
        {0.0001, "0.0001"}, {0.00001, "1e-05"}, {-2.0 / 3.0, "-0.666667"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DataExporter::generalNumber(c.value), QLatin1String(c.text)) << c.value;
}
