/*
 * Turns the text of a law or companion file into fields and records, and puts the file name and
 * line into parsing errors. The reader opens its device on construction; skipLines and nextFields
 * then advance the stream and the line count together, which keeps located() right.
 * readFocalLawDevice works apart from the reader, on raw bytes from the end, to get the last line
 * without parsing those before it.
 */
#include "compute/laws/lawfilereader.h"

#include "compute/laws/civalawlines.h"
#include "compute/laws/devicesource.h"

#include <QCoreApplication>
#include <QIODevice>

#include <stdexcept>

namespace {

QString lawReaderText(const char *text)
{
    return QCoreApplication::translate("CivaLawReader", text);
}

} // namespace

// The stream reads through m_device, so the device must stay declared before it: built first,
// destroyed last.
LawFileReader::LawFileReader(const DeviceSource &source, const QString &separator)
    : m_name(source.name())
    , m_separator(separator)
    , m_device(openTextDeviceOrThrow(source))
    , m_stream(m_device.get())
{
}

// Defined here because destroying the unique_ptr needs the complete QIODevice, which the header
// only declares.
LawFileReader::~LawFileReader() = default;

bool LawFileReader::atEnd() const
{
    return m_stream.atEnd();
}

bool LawFileReader::skipLines(int count)
{
    for (int i = 0; i < count; ++i) {
        if (m_stream.atEnd())
            return false;
        m_stream.readLine();
        ++m_line;
    }
    return true;
}

QStringList LawFileReader::nextFields()
{
    // Counting from 0 before the read makes m_line the number of the line just returned: 4 for the
    // first one after three skipped lines.
    ++m_line;
    return m_stream.readLine().split(m_separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString LawFileReader::located(const QString &message) const
{
    return lawReaderText("%1, line %2: %3").arg(m_name).arg(m_line).arg(message);
}

// Null means the end and nothing else, since a bad line throws; callers can loop until null.
std::unique_ptr<LawLineRecord> LawFileReader::readLawLine()
{
    if (atEnd())
        return nullptr;
    const QStringList fields = nextFields();
    try {
        return std::make_unique<LawLineRecord>(parseLawRecordFields(fields));
    } catch (const CivaLawError &error) {
        throw CivaLawError(located(QString::fromUtf8(error.what())).toStdString());
    }
}

std::unique_ptr<CompanionLineRecord> LawFileReader::readCompanionLine()
{
    if (atEnd())
        return nullptr;
    const QStringList fields = nextFields();
    try {
        return std::make_unique<CompanionLineRecord>(parseCompanionRecordFields(fields));
    } catch (const CivaLawError &error) {
        throw CivaLawError(located(QString::fromUtf8(error.what())).toStdString());
    }
}

LawLineRecord readFocalLawDevice(const DeviceSource &source, const QString &separator)
{
    std::unique_ptr<QIODevice> device = source.makeDevice();
    // Bytes, not text: the search goes back from the end.
    if (!device->open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(source.name(), device->errorString()).toStdString());
    const qint64 size = device->size();
    if (size < 2)
        throw std::runtime_error(lawReaderText("%1 holds no law line.").arg(source.name()).toStdString());
    qint64 start = 0;
    char byte = 0;
    // Starting at size - 2 passes over a newline that ends the file. For "ab\ncd\n", size 6, the
    // search begins at 4, finds the newline at 2 and sets start to 3, so "cd" is read. Without any
    // earlier newline start stays 0 and the whole content is the line.
    for (qint64 position = size - 2; position >= 0; --position) {
        if (device->seek(position) && device->getChar(&byte) && byte == '\n') {
            start = position + 1;
            break;
        }
    }
    device->seek(start);
    QByteArray bytes = device->readLine();
    // Line ends of either style are removed, as they would otherwise stick to the last field.
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    const QString line = QString::fromLocal8Bit(bytes);
    try {
        return parseLawRecordFields(line.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive));
    } catch (const CivaLawError &error) {
        throw CivaLawError(
            lawReaderText("%1, last line: %2").arg(source.name(), QString::fromUtf8(error.what())).toStdString());
    }
}
