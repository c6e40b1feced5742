/*
 * Exports known frames to CSV, reads the CSV back and compares the sample cells with the codes
 * that were put in. codeAt gives each position its code, frameBytes packs the codes into group
 * records, and outlineOf works out from the tags of the written file which code a cell must hold.
 * The fixture writes ranges.utdata, with a few irregular frames, before each test and makes it the
 * current file. Exporter arguments count from 0 with an exclusive end, whereas the written rows
 * count from 1. Later tests cover a file with only a live frame, the import and the requests of
 * the views.
 */
#include "gui/export/framerangecsvexporter.h"
#include "gui/export/framerangeexportinstaller.h"

#include "document/filelist.h"
#include "document/frames/groupheader.h"
#include "document/frames/grouprecordwriter.h"
#include "document/live/acquisitionlink.h"
#include "document/store/framestore.h"
#include "param/core/paramlocker.h"
#include "views/types/framerangeexport.h"

#include "common/loggederrors.h"
#include "common/pythoncsv.h"
#include "views/viewdatafile.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QtEndian>

#include <cmath>

namespace {

// Each frame of the written file holds the group records of scans 0 and 2
// of a group count of 3: scan 1 is missing from every record.
struct WrittenGroup
{
    quint32 scan;
    quint32 beams;
    quint32 samples;
};
// Scan 0 has 3 laws of 8 samples and scan 2 has 2 laws of 4, so their tables differ in shape as
// well as in codes, and a mix-up of the two shows in the outline.
const WrittenGroup kGroups[] = {{0, 3, 8}, {2, 2, 4}};
constexpr quint32 kGroupCount = 3;
constexpr int kFrameCount = 10;
// Frame 6 is not recorded, frame 7's first group gives its beam count only
// in the short form, the third group of frame 9 claims more samples than
// its record holds. Frame 10 lies beyond the frame count.
constexpr int kMissingFrame = 6;
constexpr int kShortFormFrame = 7;
constexpr int kTruncatedFrame = 9;

// Frame 0, scan 0, law 0 starts at -5 and reaches 0 at its sixth sample.
qint16 codeAt(int frame, int scan, int law, int sample)
{
    // The steps do not overlap: 8 samples fit within 16, 3 laws within 200 and 3 scans within
    // 1000, so two positions never share a code and a swapped sample, law or scan is found. The
    // largest code, at frame 10, scan 2, law 1, sample 3, is 10000 + 400 + 16 + 3 - 5 = 10414,
    // which qint16 holds.
    return qint16(frame * 1000 + scan * 200 + law * 16 + sample - 5);
}

QByteArray frameBytes(int frame)
{
    QByteArray bytes;
    for (const WrittenGroup &g : kGroups) {
        std::vector<qint16> samples;
        // The record takes its samples law by law, with all samples of law 0 first, whereas the
        // CSV has one column a law; the export therefore has to transpose them.
        for (quint32 law = 0; law < g.beams; ++law)
            for (quint32 j = 0; j < g.samples; ++j)
                samples.push_back(codeAt(frame, int(g.scan), int(law), int(j)));
        GroupRecordWriter::Group group;
        group.groupNumber = g.scan;
        group.groupCount = kGroupCount;
        group.beamCount = g.beams;
        group.samplesPerBeam = g.samples;
        // An offset is kept rather than a pointer, since appending can move the array's storage.
        const int start = bytes.size();
        GroupRecordWriter::append(bytes, group, samples.data());
        // Only the long beam field is blanked and the samples stay, so an exporter that falls back
        // to the short form still finds 3 laws in this record.
        if (frame == kShortFormFrame && g.scan == 0)
            qToLittleEndian<quint32>(GroupHeader::kNotSet, bytes.data() + start + GroupHeader::kLongFormBeamsOffset);
        // The record holds 2 laws of 4 samples, so 8 codes, but now claims 100; an exporter that
        // believed the claim would read past the record's end.
        if (frame == kTruncatedFrame && g.scan == 2)
            GroupRecordWriter::setPointCount(bytes.data() + start, 100);
    }
    return bytes;
}

// What the export wrote, as another reader sees it: a line a table of
// frame, scan, sample count and laws, each sample cell checked against the
// code of the written file.
struct ExportOutline
{
    QStringList tables;
    QStringList faults;
    qsizetype cells = 0;
};

// Walks the rows with one index: a #Laws row takes its header and sample rows with it by advancing
// r, so the loop resumes behind the table. A #Laws row must follow a #Frame or #Scan row, because
// it adds to the last entry of tables.
ExportOutline outlineOf(const QList<QStringList> &rows, bool raw)
{
    ExportOutline outline;
    int frame = 0;
    int scan = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList &row = rows[r];
        if (row.value(0) == QLatin1String("#Frame")) {
            frame = row.value(1).toInt();
            outline.tables << QStringLiteral("F%1 %2 %3").arg(row.value(1), row.value(2), row.value(3));
        } else if (row.value(0) == QLatin1String("#Scan")) {
            scan = row.value(1).toInt();
            outline.tables << QStringLiteral("S%1 %2 %3").arg(row.value(1), row.value(2), row.value(3));
        } else if (row.value(0) == QLatin1String("#Laws")) {
            // The sample count stands behind the words in the second cell: "Samples of 8" gives 8.
            const int samples = row.value(1).mid(QStringLiteral("Samples of ").size()).toInt();
            const int laws = row.value(3).toInt();
            outline.tables.last() += QStringLiteral(" n%1 L%2").arg(samples).arg(laws);
            // A table without laws has no header row; reading one here would swallow the next tag
            // row.
            if (laws == 0)
                continue;
            const QStringList header = rows.value(++r);
            outline.tables.last() += QLatin1Char(' ') + header.join(QLatin1Char(' '));
            for (int j = 0; j < samples; ++j) {
                // value() returns an empty list beyond the last row, so a file that is cut short
                // is reported as a fault and does not stop the test.
                const QStringList cells = rows.value(++r);
                if (cells.size() != laws)
                    outline.faults << QStringLiteral("row %1 has %2 cells").arg(r).arg(cells.size());
                for (int k = 0; k < cells.size() && k < header.size(); ++k) {
                    // "#FL2" gives law index 1. Taking the law from the header and not from the
                    // column keeps the check right for exports that start at a later law.
                    const int law = header[k].mid(3).toInt() - 1;
                    const qint16 code = codeAt(frame - 1, scan - 1, law, j);
                    // Code 32752 is 100 percent. Cells carry six significant digits, so rounding
                    // moves a value by at most 5 parts in a million; for code 0 the tolerance is 0
                    // and the cell has to read as exactly 0.
                    const double amplitude = code * 100.0 / 32752.0;
                    const bool same = raw ? cells[k] == QString::number(code)
                                          : std::fabs(cells[k].toDouble() - amplitude) <= 5e-6 * std::fabs(amplitude);
                    if (!same)
                        outline.faults
                            << QStringLiteral("row %1 cell %2: %3, code %4").arg(r).arg(k).arg(cells[k]).arg(code);
                    ++outline.cells;
                }
            }
        }
    }
    return outline;
}

class FrameRangeCsvExporterTest : public ViewDataFileTest
{
protected:
    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        m_version = QCoreApplication::applicationVersion();
        // The lambda holds this, so TearDown has to replace the source before the fixture goes
        // away. It reads currentFile at each call, which lets a test switch files after SetUp.
        DataExporter::setFileIdSource([this](const QWidget *) { return currentFile; });
        const QString path = pathOf(QStringLiteral("ranges.utdata"));
        writeRangesFile(path);
        ranges = fileList()->openFile(path);
        ASSERT_NE(ranges, nullptr);
        hmi::param::ParamLocker locker;
        currentFile = ranges->objectName();
    }
    void TearDown() override
    {
        DataExporter::setFileIdSource({});
        QCoreApplication::setApplicationVersion(m_version);
        ViewDataFileTest::TearDown();
    }

    // Frames 0 to 10 but the missing one; the frame count is 10.
    void writeRangesFile(const QString &path)
    {
        hmi::param::ParamLocker locker;
        auto *written = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        written->openExportStore(path);
        FrameStore *store = written->secondaryFrameStore();
        for (int k = 0; k <= kFrameCount; ++k) {
            if (k != kMissingFrame)
                store->writeFrame(k, frameBytes(k));
        }
        written->writeExportStore();
        // The store was obtained from the node, so it is closed before the node is removed. SetUp
        // then opens the finished file as a node of its own.
        store->close();
        fileList()->remove(written);
    }

    FileNode *ranges = nullptr;
    QString currentFile;

private:
    QString m_version;
};

} // namespace

TEST_F(FrameRangeCsvExporterTest, writesTheFramesScansAndLawsOfTheRangeWithTheFilesCodes)
{
    // The last frame shown, which a data file's export never writes.
    const QByteArray shown(frameBytes(0).size(), '\x11');
    {
        hmi::param::ParamLocker locker;
        ASSERT_EQ(ranges->frameStore()->frameCount(), kFrameCount);
        auto *link = dynamic_cast<AcquisitionLink *>(ranges->liveDataSource());
        ASSERT_NE(link, nullptr);
        // The number given here counts from 1, so 7 is index 6, the frame the file lacks. F7 must
        // stay absent from the tables below although a frame of that number has been shown.
        link->distributeFrame(SharedFrameBuffer::create(kMissingFrame + 1, shown));
    }
    const QString laws3 = QStringLiteral("n8 L3 #FL1 #FL2 #FL3");
    const QString scan2 = QStringLiteral("n4 L2 #FL1 #FL2");
    const struct
    {
        const char *name;
        // A scan of -1 selects every scan, and an end of -1 runs to the last frame or law. An end
        // beyond the beams is cut, so laws 1 to 4 of 3 give #FL2 and #FL3, while a first law
        // beyond them, such as 5, falls back to all laws.
        qint32 scan, firstFrame, endFrame, firstLaw, endLaw;
        bool raw;
        // In the notation of outlineOf, "S1 to 1 n8 L3" is scan 1 of a range ending at 1, with 8
        // samples and 3 laws. A frame that is not recorded gets no row, so F6 is followed by F8,
        // whereas a scan that is missing or truncated keeps its row with n0 L0.
        QStringList tables;
    } cases[] = {
        {"frames 3 to 5 of 10",
         0,
         2,
         5,
         0,
         -1,
         true,
         {QStringLiteral("F3 to 5"), QStringLiteral("S1 to 1 ") + laws3, QStringLiteral("F4 to 5"),
          QStringLiteral("S1 to 1 ") + laws3, QStringLiteral("F5 to 5"), QStringLiteral("S1 to 1 ") + laws3}},
        {"laws 2 to 4 of 3",
         0,
         0,
         1,
         1,
         4,
         false,
         {QStringLiteral("F1 to 1"), QStringLiteral("S1 to 1 n8 L2 #FL2 #FL3")}},
        {"a first law beyond the beams",
         0,
         0,
         1,
         5,
         -1,
         true,
         {QStringLiteral("F1 to 1"), QStringLiteral("S1 to 1 ") + laws3}},
        {"the long beam field unset",
         0,
         kShortFormFrame,
         kShortFormFrame + 1,
         0,
         -1,
         true,
         {QStringLiteral("F8 to 8"), QStringLiteral("S1 to 1 ") + laws3}},
        {"every scan, one missing from the record",
         -1,
         1,
         2,
         0,
         -1,
         false,
         {QStringLiteral("F2 to 2"), QStringLiteral("S1 to 3 ") + laws3, QStringLiteral("S2 to 3 n0 L0"),
          QStringLiteral("S3 to 3 ") + scan2}},
        {"the missing scan alone", 1, 1, 2, 0, -1, true, {QStringLiteral("F2 to 2"), QStringLiteral("S2 to 2 n0 L0")}},
        {"a frame that is not recorded",
         0,
         kMissingFrame - 1,
         kMissingFrame + 2,
         0,
         1,
         true,
         {QStringLiteral("F6 to 8"), QStringLiteral("S1 to 1 n8 L1 #FL1"), QStringLiteral("F8 to 8"),
          QStringLiteral("S1 to 1 n8 L1 #FL1")}},
        {"a truncated record, up to the frame count",
         -1,
         kTruncatedFrame,
         -1,
         0,
         -1,
         true,
         {QStringLiteral("F10 to 10"), QStringLiteral("S1 to 3 ") + laws3, QStringLiteral("S2 to 3 n0 L0"),
          QStringLiteral("S3 to 3 n0 L0")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The installed source ignores the widget it is given, so a null parent is enough for the
        // exporter to find the current file.
        FrameRangeCsvExporter exporter(nullptr, c.scan, c.firstFrame, c.endFrame, c.firstLaw, c.endLaw, c.raw);
        const QString path = pathOf(QStringLiteral("frames.csv"));
        ASSERT_TRUE(exporter.exportToFile(path));
        const auto rows = pythonCsvRows(path);
        ASSERT_TRUE(rows) << "python3 reads the file back";
        // Guards at(6) and last() below, which must not be called on a list that is too short.
        ASSERT_GE(rows->size(), 8);
        EXPECT_EQ(rows->at(6),
                  QStringList({QStringLiteral("#Format"),
                               c.raw ? QStringLiteral("Raw codes") : QStringLiteral("Amplitude %FSH")}));
        const ExportOutline outline = outlineOf(*rows, c.raw);
        EXPECT_EQ(outline.tables, c.tables);
        EXPECT_EQ(outline.faults, QStringList());
        EXPECT_EQ(rows->last(), QStringList()) << "the export ends in an empty line";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().count('\n'), rows->size()) << "every row is one line";
    }
}

TEST_F(FrameRangeCsvExporterTest, writesTheCodeMinusFiveAndTheAmplitudeZeroAsTheyAre)
{
    const QString path = pathOf(QStringLiteral("first.csv"));
    for (const bool raw : {true, false}) {
        FrameRangeCsvExporter exporter(nullptr, 0, 0, 1, 0, 1, raw);
        ASSERT_TRUE(exporter.exportToFile(path));
        const auto rows = pythonCsvRows(path);
        ASSERT_TRUE(rows);
        // The law header row is row 11; the samples follow it.
        ASSERT_GT(rows->size(), 17);
        EXPECT_EQ(rows->at(11), QStringList(QStringLiteral("#FL1")));
        // Code -5 is -5 * 100 / 32752 = -0.0152662 in six digits. Five rows further on, at sample
        // index 5, the code is 0, which reads the same in both formats.
        EXPECT_EQ(rows->at(12), QStringList(raw ? QStringLiteral("-5") : QStringLiteral("-0.0152662")));
        EXPECT_EQ(rows->at(17), QStringList(QStringLiteral("0")));
    }
}

TEST_F(FrameRangeCsvExporterTest, aRawTableIsItsLawRowThenOneLineASampleOfTheCodesAsDecimalsAndCommas)
{
    const QString path = pathOf(QStringLiteral("raw.csv"));
    FrameRangeCsvExporter exporter(nullptr, -1, 0, 2, 0, -1, true);
    ASSERT_TRUE(exporter.exportToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    for (int frame = 0; frame < 2; ++frame) {
        for (const WrittenGroup &g : kGroups) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << ", scan " << g.scan);
            // The leading line feed ties the header to the start of a line. For frame 0, scan 0
            // the text goes on with "#FL1,#FL2,#FL3" and then "-5,11,27", the first sample of each
            // of the three laws.
            QByteArray table = "\n";
            for (quint32 law = 0; law < g.beams; ++law)
                table += (law > 0 ? ",#FL" : "#FL") + QByteArray::number(law + 1);
            table += '\n';
            for (quint32 j = 0; j < g.samples; ++j) {
                for (quint32 law = 0; law < g.beams; ++law)
                    table += (law > 0 ? "," : "") + QByteArray::number(codeAt(frame, int(g.scan), int(law), int(j)));
                table += '\n';
            }
            EXPECT_TRUE(written.contains(table)) << table.toStdString();
        }
    }
}

TEST_F(FrameRangeCsvExporterTest, aFileWithoutRecordedFramesWritesTheLastFrameShown)
{
    QString live;
    {
        hmi::param::ParamLocker locker;
        auto *node = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        ASSERT_FALSE(node->hasAcquisitionData());
        // Number 4 counts from 1 and carries the codes of index 3, so the range 3 to 4 asked for
        // below and the frame that outlineOf derives from "F4" agree.
        dynamic_cast<AcquisitionLink &>(*node->liveDataSource())
            .distributeFrame(SharedFrameBuffer::create(4, frameBytes(3)));
        live = node->objectName();
    }
    // From here on the source names the new node; until now it named the ranges file, which has
    // recorded frames.
    currentFile = live;
    FrameRangeCsvExporter exporter(nullptr, 0, 3, 4, 0, -1, true);
    const QString path = pathOf(QStringLiteral("live.csv"));
    ASSERT_TRUE(exporter.exportToFile(path));
    const auto rows = pythonCsvRows(path);
    ASSERT_TRUE(rows);
    const ExportOutline outline = outlineOf(*rows, true);
    EXPECT_EQ(outline.tables, QStringList({QStringLiteral("F4 to 4"), QStringLiteral("S1 to 1 n8 L3 #FL1 #FL2 #FL3")}));
    EXPECT_EQ(outline.faults, QStringList());
}

TEST_F(FrameRangeCsvExporterTest, anExportReadsBackAsTheCodesItWrote)
{
    // The import refuses files of versions before 4.0.0, so the version is set here instead of
    // being left to the test program.
    QCoreApplication::setApplicationVersion(QStringLiteral("4.5.7"));
    const QString path = pathOf(QStringLiteral("reference.csv"));
    for (const bool raw : {true, false}) {
        SCOPED_TRACE(raw ? "raw codes" : "amplitudes");
        FrameRangeCsvExporter::Samples exported;
        // Frame 4, scan 2, law 1 holds the codes 4411 to 4414. As an amplitude 4412 is written as
        // 13.4709, which scales back to 4411.99, so the import has to round to the nearest code to
        // return what was exported.
        FrameRangeCsvExporter exporter(nullptr, 2, 4, 5, 1, 2, raw);
        exporter.setOutput(&exported);
        ASSERT_TRUE(exporter.exportToFile(path));
        FrameRangeCsvExporter::Samples expected;
        for (int j = 0; j < 4; ++j)
            expected.append(codeAt(4, 2, 1, j));
        EXPECT_EQ(exported, expected);

        // The reader is constructed for amplitudes in both passes and still has to return raw
        // codes correctly: the format named in the file counts, not the reader's own flag.
        FrameRangeCsvExporter reader(nullptr, 0, 0, 1, 0, 1, false);
        // The 7 has to be gone afterwards, which shows that an import replaces the output instead
        // of adding to it.
        FrameRangeCsvExporter::Samples imported = {7};
        reader.setOutput(&imported);
        EXPECT_TRUE(reader.importFromFile(path));
        EXPECT_EQ(imported, expected);
    }
    // Every law of a frame reads back as its first column.
    QCoreApplication::setApplicationVersion(QStringLiteral("3.9.9"));
    FrameRangeCsvExporter older(nullptr, 0, 0, 1, 0, -1, true);
    ASSERT_TRUE(older.exportToFile(path));
    FrameRangeCsvExporter reader(nullptr, 0, 0, 1, 0, 1, false);
    FrameRangeCsvExporter::Samples imported;
    reader.setOutput(&imported);
    EXPECT_FALSE(reader.importFromFile(path)) << "an export of a version before the oldest readable one";
    EXPECT_TRUE(imported.isEmpty());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("\"3.9.9\"")));
}

TEST_F(FrameRangeCsvExporterTest, theProgramsMakerWritesTheRequestsOfTheViews)
{
    installFrameRangeExport();
    FrameRangeExport request;
    request.firstFrame = 2;
    // Ends are exclusive, so the request covers one frame and one beam, which the file names F3
    // and #FL2.
    request.endFrame = 3;
    request.firstBeam = 1;
    request.endBeam = 2;
    request.scanKey = scanKey;
    const QString path = pathOf(QStringLiteral("view.csv"));
    for (const int option : {0, 1}) {
        SCOPED_TRACE(option);
        // Option 1 asks for raw codes and option 0 for amplitudes.
        request.scanOption = option;
        ASSERT_TRUE(request.exportTo(path));
        const auto rows = pythonCsvRows(path);
        ASSERT_TRUE(rows);
        const bool raw = option == 1;
        EXPECT_EQ(rows->at(6).value(1), raw ? QStringLiteral("Raw codes") : QStringLiteral("Amplitude %FSH"));
        const ExportOutline outline = outlineOf(*rows, raw);
        EXPECT_EQ(outline.tables, QStringList({QStringLiteral("F3 to 3"), QStringLiteral("S1 to 1 n8 L1 #FL2")}));
        EXPECT_EQ(outline.faults, QStringList());
    }
    // An object cannot take the samples: refused, rather than left empty.
    QFile::remove(path);
    QObject output;
    request.output = &output;
    EXPECT_FALSE(request.exportTo(path));
    // The file of the last pass was removed above, so its absence here shows that the refused
    // request wrote nothing.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(
        tookLoggedErrorsOf({QStringLiteral("cannot hand its samples"), QStringLiteral("no frame-range exporter")}));
    // The maker is set on the class and not on one request, so it is cleared for the tests that
    // follow.
    FrameRangeExport::setMaker({});
}
