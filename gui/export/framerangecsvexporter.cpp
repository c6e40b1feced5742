#include "gui/export/framerangecsvexporter.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "document/frames/framerecord.h"
#include "document/live/livedatasource.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QFile>
#include <QProgressDialog>
#include <QVersionNumber>
#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace framerangecsv {

const QString &formatLabel()
{
    static const QString text = QStringLiteral("#Format");
    return text;
}
const QString &rawText()
{
    static const QString text = QStringLiteral("Raw codes");
    return text;
}
const QString &amplitudeText()
{
    static const QString text = QStringLiteral("Amplitude %FSH");
    return text;
}
const QString &frameLabel()
{
    static const QString text = QStringLiteral("#Frame");
    return text;
}
const QString &scanLabel()
{
    static const QString text = QStringLiteral("#Scan");
    return text;
}
// The rows a reader of the samples skips begin with "#" too.
const QString &lawCountLabel()
{
    static const QString text = QStringLiteral("#Laws");
    return text;
}
const QString &tableText()
{
    static const QString text = QStringLiteral("#One table a frame and scan: a column a focal law; a row a sample");
    return text;
}
// Joins the first and the last number of a range into "first,to,last".
const QString &rangeConnector()
{
    static const QString text = QStringLiteral(",to,");
    return text;
}
const QString &lawAbbreviation()
{
    static const QString text = QStringLiteral("FL");
    return text;
}

// Lines longer than this are no export of this program; the reader refuses
// them rather than hold them.
constexpr qint64 kLongestLine = 16 * 1024 * 1024;
constexpr qint64 kReadChunk = 1024 * 1024;

QString rangeText(qint64 first, qint64 last)
{
    return QString::number(first) + rangeConnector() + QString::number(last);
}

// Without the spaces and tabs around it.
void trimCell(const char *&first, const char *&last)
{
    while (first < last && (*first == ' ' || *first == '\t'))
        ++first;
    while (last > first && (last[-1] == ' ' || last[-1] == '\t'))
        --last;
}

// The whole cell as a number (the texts of infinities and of "nan" count,
// and one too large for a double reads as infinite); false for any other
// text.
bool cellNumber(const char *first, const char *last, double &value)
{
    trimCell(first, last);
    if (first == last)
        return false;
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ptr != last)
        return false;
    if (result.ec == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    return result.ec == std::errc() || result.ec == std::errc::result_out_of_range;
}

// The whole cell as a decimal integer; false for any other text or one out
// of range.
bool cellInteger(const char *first, const char *last, long long &value)
{
    trimCell(first, last);
    if (first == last)
        return false;
    const std::from_chars_result result = std::from_chars(first, last, value);
    return result.ec == std::errc() && result.ptr == last;
}

// The version of a text of dot-separated decimal numbers, trailing zeros
// dropped; a null version for any other text.
QVersionNumber versionOf(const QString &text)
{
    QVector<int> numbers;
    for (const QString &part : text.split(QLatin1Char('.'))) {
        bool ok = false;
        const int number = part.toInt(&ok);
        const bool digits = std::all_of(part.cbegin(), part.cend(), [](QChar c) { return c.isDigit(); });
        if (!ok || !digits || part.isEmpty())
            return QVersionNumber();
        numbers.append(number);
    }
    return QVersionNumber(numbers).normalized();
}

} // namespace framerangecsv

using namespace framerangecsv;

FrameRangeCsvExporter::FrameRangeCsvExporter(QWidget *parent)
    : DataExporter(parent)
{
    m_option = -1;
}

FrameRangeCsvExporter::FrameRangeCsvExporter(QWidget *parent, qint32 scan, qint32 firstFrame, qint32 endFrame,
                                             qint32 firstLaw, qint32 endLaw, bool rawData)
    : DataExporter(parent)
    , m_firstFrame(firstFrame)
    , m_endFrame(endFrame)
    , m_firstLaw(firstLaw)
    , m_endLaw(endLaw)
    , m_rawData(rawData)
{
    m_option = scan;
}

QString FrameRangeCsvExporter::oldestReadableVersion()
{
    return QStringLiteral("4.0.0");
}

void FrameRangeCsvExporter::writeTo(QFile *file)
{
    bindToFile(file);
    if (m_fileId.isEmpty())
        return;
    const qint32 endFrame = endFrameOfFile();
    CsvWriter &w = writer();
    w.writeRowWithList(formatLabel(), m_rawData ? rawText() : amplitudeText());
    w.writeRow(tableText());
    m_row = std::max(0, m_firstFrame);
    m_rowCount = endFrame;
    auto *dialog =
        new QProgressDialog(tr("Exporting the frames to CSV"), tr("Cancel"), m_row, std::max(m_row, m_rowCount), this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(tr("Frame export"));
    setProgressDialog(dialog);
    dialog->setValue(m_row);
    while (m_row < m_rowCount && !dialog->wasCanceled())
        writeFrame();
    finishExport();
}

qint32 FrameRangeCsvExporter::endFrameOfFile() const
{
    if (m_endFrame != -1)
        return m_endFrame;
    try {
        hmi::param::ParamLocker locker;
        const FileNode *node = openFileNodeOf(m_fileId);
        if (!node)
            return 0;
        const EncodersConfig *encoders = node->configRoot()->encoders();
        if (encoders->isEncoded())
            return encoders->positionCountValue();
        const FrameStore *store = node->frameStore();
        return store ? store->frameCount() : 0;
    } catch (const HException &error) {
        logError(QStringLiteral("The frame export of file %1 finds no frame count: %2").arg(m_fileId, error.message()));
        return 0;
    }
}

QByteArray FrameRangeCsvExporter::frameRecord() const
{
    hmi::param::ParamLocker locker;
    const FileNode *node = openFileNodeOf(m_fileId);
    if (!node)
        return QByteArray();
    // The last frame shown stands for every frame only where no frame is
    // recorded: for a data file it is some other frame than the one asked.
    if (!node->hasAcquisitionData()) {
        const LiveDataSource *live = node->liveDataSource();
        return live ? live->lastFrame().data() : QByteArray();
    }
    const FrameStore *store = node->frameStore();
    if (!store)
        return QByteArray();
    try {
        return store->readFrame(m_row);
    } catch (const HException &error) {
        logError(
            QStringLiteral("Frame %1 of file %2 is not exported: %3").arg(m_row + 1).arg(m_fileId, error.message()));
        return QByteArray();
    }
}

void FrameRangeCsvExporter::writeFrame()
{
    try {
        const QByteArray bytes = frameRecord();
        const FrameRecord record(bytes);
        if (!bytes.isEmpty() && record.hasValidGroupCount()) {
            writer().writeRowWithList(frameLabel(), rangeText(qint64(m_row) + 1, m_rowCount));
            const quint32 count = record.groupCount();
            if (m_option < 0) {
                for (quint32 scan = 0; scan < count; ++scan)
                    writeScan(record, scan, count - 1);
            } else {
                writeScan(record, quint32(m_option), quint32(m_option));
            }
        }
    } catch (const HException &error) {
        logError(QStringLiteral("The frame export of file %1 stops at frame %2: %3")
                     .arg(m_fileId)
                     .arg(m_row + 1)
                     .arg(error.message()));
        failExport();
        return;
    }
    ++m_row;
    progressDialog()->setValue(m_row);
}

void FrameRangeCsvExporter::writeScan(const FrameRecord &record, quint32 scan, quint32 lastScan)
{
    CsvWriter &w = writer();
    w.writeRowWithList(scanLabel(), rangeText(qint64(scan) + 1, qint64(lastScan) + 1));
    // Only the scan's own group record: a later one found in its place holds
    // another scan's samples.
    const GroupHeader group = record.findGroup(scan);
    const bool held = !group.isNull() && group.groupNumber() == scan;
    quint32 lawEnd = held ? group.beamCount() : 0;
    if (m_endLaw >= 0 && quint32(m_endLaw) < lawEnd)
        lawEnd = quint32(m_endLaw);
    const quint32 lawStart = m_firstLaw > 0 && quint32(m_firstLaw) < lawEnd ? quint32(m_firstLaw) : 0;
    const quint32 laws = lawEnd - lawStart;
    const quint32 samples = held ? group.samplesPerBeam() : 0;
    w.writeRowWithList(lawCountLabel(),
                       QStringLiteral("Samples of %1,%2,%3").arg(samples).arg(lawAbbreviation()).arg(laws));
    if (laws == 0)
        return;
    for (quint32 k = lawStart; k < lawEnd; ++k)
        w.addCell(QLatin1Char('#') + lawAbbreviation() + QString::number(k + 1));
    w.endRow();
    // The group lies wholly inside the record, samples and all. One loop a
    // cell kind: the cells are most of the export's time.
    const char *area = group.sampleArea();
    const quint64 lawStride = 2 * quint64(samples);
    // A row's codes gathered across the laws once, for every use of them.
    m_rowCodes.resize(laws);
    qint16 *const codes = m_rowCodes.data();
    for (quint32 j = 0; j < samples; ++j) {
        const char *const first = area + lawStride * lawStart + 2 * quint64(j);
        for (quint32 k = 0; k < laws; ++k)
            codes[k] = qFromLittleEndian<qint16>(first + lawStride * k);
        if (m_rawData) {
            w.addIntegerCells(codes, laws);
        } else {
            for (quint32 k = 0; k < laws; ++k)
                w.addGeneralCell(codes[k] * kAmplitudePercent / kFullScaleCode);
        }
        if (m_ptrOutput) {
            for (quint32 k = 0; k < laws; ++k)
                m_ptrOutput->append(codes[k]);
        }
        w.endRow();
    }
}

bool FrameRangeCsvExporter::readFrom(QFile *file)
{
    if (!m_ptrOutput)
        return false;
    auto *dialog = new QProgressDialog(tr("Reading the A-scan file"), tr("Cancel"), 0, 1, this);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setWindowTitle(tr("Frame export"));
    setProgressDialog(dialog);
    dialog->setValue(0);
    m_ptrOutput->clear();
    m_versionAccepted = false;

    // Lines are cut out of large chunks: a read a line costs more than the
    // numbers it holds.
    std::vector<char> buffer(static_cast<std::size_t>(kReadChunk));
    std::size_t held = 0;
    qint64 lineNumber = 0;
    bool readable = true;
    bool atEnd = false;
    while (readable && !atEnd && !dialog->wasCanceled()) {
        if (buffer.size() - held < std::size_t(kReadChunk))
            buffer.resize(held + std::size_t(kReadChunk));
        const qint64 got = file->read(buffer.data() + held, kReadChunk);
        if (got < 0) {
            logError(
                QStringLiteral("The A-scan file %1 cannot be read: %2").arg(file->fileName(), file->errorString()));
            readable = false;
            break;
        }
        atEnd = got == 0;
        held += std::size_t(got);
        const char *start = buffer.data();
        const char *end = start + held;
        while (readable && !dialog->wasCanceled()) {
            const char *lineEnd = static_cast<const char *>(std::memchr(start, '\n', std::size_t(end - start)));
            // The last line may have no line end.
            if (!lineEnd && !(atEnd && start < end))
                break;
            const char *next = lineEnd ? lineEnd + 1 : end;
            qint64 length = (lineEnd ? lineEnd : end) - start;
            if (lineEnd && length > 0 && start[length - 1] == '\r')
                --length;
            readable = readLine(start, length, ++lineNumber, file);
            start = next;
        }
        held = std::size_t(end - start);
        if (readable && qint64(held) > kLongestLine) {
            logError(QStringLiteral("Line %1 of the A-scan file %2 is longer than %3 bytes")
                         .arg(lineNumber + 1)
                         .arg(file->fileName())
                         .arg(kLongestLine));
            readable = false;
        }
        std::memmove(buffer.data(), start, held);
    }
    const bool read = readable && !dialog->wasCanceled() && m_versionAccepted;
    if (!read)
        m_ptrOutput->clear();
    dialog->setValue(dialog->maximum());
    setProgressDialog(nullptr);
    return read;
}

bool FrameRangeCsvExporter::readLine(const char *line, qint64 length, qint64 lineNumber, QFile *file)
{
    // 8-bit text up to its first zero byte.
    if (const void *zero = std::memchr(line, '\0', std::size_t(length)))
        length = static_cast<const char *>(zero) - line;
    if (length == 0)
        return true;
    if (line[0] == '#')
        return readHeaderLine(QByteArray::fromRawData(line, int(length)), lineNumber, file);
    return !m_versionAccepted || readDataLine(line, length, lineNumber, file);
}

bool FrameRangeCsvExporter::readHeaderLine(const QByteArray &line, qint64 lineNumber, QFile *file)
{
    const QList<QByteArray> cells = line.split(',');
    const QString first = QString::fromLatin1(cells.at(0));
    const QString second = cells.size() > 1 ? QString::fromLatin1(cells.at(1)) : QString();
    if (first == versionLabel()) {
        // Compared number by number, "4" as "4.0.0": "4.5.7" is a version,
        // not a real.
        const QVersionNumber version = versionOf(second);
        if (version.isNull() || version < versionOf(oldestReadableVersion())) {
            logError(QStringLiteral("The A-scan file %1 has the version \"%2\" on line %3; only versions from %4 "
                                    "are read")
                         .arg(file->fileName(), second)
                         .arg(lineNumber)
                         .arg(oldestReadableVersion()));
            return false;
        }
        m_versionAccepted = true;
    } else if (first == formatLabel()) {
        m_rawData = second == rawText();
        if (!m_rawData && second != amplitudeText()) {
            logError(QStringLiteral("The A-scan file %1 has the unknown data format \"%2\" on line %3")
                         .arg(file->fileName(), second)
                         .arg(lineNumber));
            return false;
        }
    } else if (first == frameLabel()) {
        m_row = (cells.size() > 1 ? cells.at(1).toInt() : 0) - 1;
        m_rowCount = cells.size() > 3 ? cells.at(3).toInt() : 0;
        progressDialog()->setMaximum(m_rowCount);
        progressDialog()->setValue(m_row);
    } else if (first == scanLabel()) {
        m_option = (cells.size() > 1 ? cells.at(1).toInt() : 0) - 1;
    }
    return true;
}

bool FrameRangeCsvExporter::readDataLine(const char *line, qint64 length, qint64 lineNumber, QFile *file)
{
    const char *end = line + length;
    const char *firstEnd = static_cast<const char *>(std::memchr(line, ',', std::size_t(length)));
    if (!firstEnd)
        firstEnd = end;
    double value = 0.0;
    if (!cellNumber(line, firstEnd, value)) {
        QStringList cells;
        for (const QByteArray &cell : QByteArray::fromRawData(line, int(length)).split(','))
            cells << QLatin1Char('"') + QString::fromLatin1(cell) + QLatin1Char('"');
        qDebug("Line %lld of the A-scan file %s holds no samples and is skipped: (%s)", lineNumber,
               qPrintable(file->fileName()), qPrintable(cells.join(QStringLiteral(", "))));
        return true;
    }
    // The law's cell: the first one, or the one m_firstLaw commas on.
    const char *cell = line;
    const char *cellEnd = firstEnd;
    for (qint32 k = 0; k < m_firstLaw; ++k) {
        if (cellEnd == end)
            return true;
        cell = cellEnd + 1;
        cellEnd = static_cast<const char *>(std::memchr(cell, ',', std::size_t(end - cell)));
        if (!cellEnd)
            cellEnd = end;
    }
    qint16 sample = 0;
    bool inRange = false;
    if (m_rawData) {
        long long code = 0;
        inRange = cellInteger(cell, cellEnd, code) && code >= std::numeric_limits<qint16>::min()
            && code <= std::numeric_limits<qint16>::max();
        sample = qint16(code);
    } else if (cell == line || cellNumber(cell, cellEnd, value)) {
        const double code = value * kFullScaleCode * (1.0 / kAmplitudePercent);
        inRange = std::isfinite(code) && code >= std::numeric_limits<qint16>::min() - 0.5
            && code < std::numeric_limits<qint16>::max() + 0.5;
        if (inRange)
            sample = qint16(qRound(code));
    }
    if (!inRange) {
        logError(QStringLiteral("Line %1 of the A-scan file %2 holds \"%3\", no sample within %4 to %5")
                     .arg(lineNumber)
                     .arg(file->fileName(), QString::fromLatin1(cell, int(cellEnd - cell)))
                     .arg(std::numeric_limits<qint16>::min())
                     .arg(std::numeric_limits<qint16>::max()));
        return false;
    }
    if (m_ptrOutput->size() >= kMaxImportedSamples) {
        logError(QStringLiteral("The A-scan file %1 holds more than %2 samples, the longest A-scan, from line %3 on")
                     .arg(file->fileName())
                     .arg(kMaxImportedSamples)
                     .arg(lineNumber));
        return false;
    }
    m_ptrOutput->append(sample);
    return true;
}
