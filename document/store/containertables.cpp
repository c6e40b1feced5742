/*
 * Encodes the frame index and the property table and decodes them again from a device whose
 * content may be damaged. Reading takes the index first, because the property table starts where
 * the index ends, and checks each count and length against the bytes left before memory is
 * reserved for it. The helpers report a failure through their result, and read then clears the
 * table it was filling.
 */
#include "document/store/containertables.h"

#include "document/store/containerheader.h"

#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QTime>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// The length that marks a null text or byte array, as distinct from an empty one with length 0.
const quint32 kTablesNullLength = 0xFFFFFFFFu;
const qint64 kIndexEntryBytes = 16;

qint64 tablesRemaining(const QIODevice &device)
{
    return device.size() - device.pos();
}

bool tablesStreamOk(const QDataStream &in)
{
    return in.status() == QDataStream::Ok;
}

// The length-prefixed bytes of a text or byte array, checked against what the
// device holds before anything is allocated.
bool tablesReadRaw(QDataStream &in, QByteArray &raw, bool &isNull)
{
    quint32 length = 0;
    in >> length;
    if (!tablesStreamOk(in))
        return false;
    isNull = length == kTablesNullLength;
    if (isNull) {
        raw = QByteArray();
        return true;
    }
    // The int limit matters on a device above 2 GiB, where a length could fit the device but not
    // the casts below.
    if (qint64(length) > tablesRemaining(*in.device()) || length > quint32(std::numeric_limits<int>::max()))
        return false;
    raw = QByteArray(int(length), Qt::Uninitialized);
    return in.readRawData(raw.data(), int(length)) == int(length);
}

bool tablesReadText(QDataStream &in, QString &text)
{
    QByteArray raw;
    bool isNull = false;
    if (!tablesReadRaw(in, raw, isNull))
        return false;
    if (isNull) {
        text = QString();
        return true;
    }
    // A UTF-16 unit takes two bytes, so an odd length cannot be a text.
    if (raw.size() % 2 != 0)
        return false;
    text = QString(raw.size() / 2, Qt::Uninitialized);
    qFromBigEndian<ushort>(raw.constData(), raw.size() / 2, text.data());
    return true;
}

bool tablesReadValue(QDataStream &in, QVariant &value)
{
    quint32 typeId = 0;
    // The flag's byte must be consumed to reach the data, but the value is built from the type and
    // data alone.
    qint8 isNull = 0;
    in >> typeId >> isNull;
    if (!tablesStreamOk(in))
        return false;
    switch (typeId) {
    case QMetaType::UnknownType: {
        // The streams of this version follow an invalid value with a text.
        QString ignored;
        value = QVariant();
        return tablesReadText(in, ignored);
    }
    case QMetaType::QString: {
        QString text;
        if (!tablesReadText(in, text))
            return false;
        value = text;
        return true;
    }
    case QMetaType::QByteArray: {
        QByteArray bytes;
        bool nullBytes = false;
        if (!tablesReadRaw(in, bytes, nullBytes))
            return false;
        value = bytes;
        return true;
    }
    default:
        break;
    }
    // Other types are refused before QMetaType::load runs, as their encoding could carry lengths
    // that nothing here checks.
    if (!ContainerTables::isStorableType(int(typeId)))
        return false;
    // The remaining types have a fixed encoding of a few bytes.
    value = QVariant(int(typeId), nullptr);
    return QMetaType::load(in, int(typeId), value.data()) && tablesStreamOk(in);
}

bool tablesReadIndex(QDataStream &in, FrameStore::FrameIndex &index)
{
    quint32 count = 0;
    in >> count;
    // The product is taken in 64 bits, since count * 16 can exceed 32 bits. A count of 3 needs 48
    // bytes left.
    if (!tablesStreamOk(in) || qint64(count) * kIndexEntryBytes > tablesRemaining(*in.device()))
        return false;
    // Read in blocks: the stream's read of each number costs more than
    // decoding it.
    const quint32 kBlockEntries = 4096;
    QByteArray block(int(std::min(count, kBlockEntries) * kIndexEntryBytes), Qt::Uninitialized);
    index.reserve(int(count));
    // For 5000 entries this reads 4096 (65536 bytes) and then 904 (14464 bytes) into the same
    // buffer.
    for (quint32 done = 0; done < count;) {
        const quint32 entries = std::min(count - done, kBlockEntries);
        const int bytes = int(entries * kIndexEntryBytes);
        if (in.readRawData(block.data(), bytes) != bytes)
            return false;
        for (const char *entry = block.constData(); entry != block.constData() + bytes; entry += kIndexEntryBytes)
            index.insert(qFromBigEndian<qint64>(entry), qFromBigEndian<qint64>(entry + kIndexEntryBytes / 2));
        done += entries;
    }
    return true;
}

bool tablesReadProperties(QDataStream &in, FrameStore::PropertyTable &properties)
{
    quint32 count = 0;
    in >> count;
    if (!tablesStreamOk(in))
        return false;
    // Every entry takes at least a key length, a type and a null flag.
    if (qint64(count) * 9 > tablesRemaining(*in.device()))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        QString key;
        QVariant value;
        if (!tablesReadText(in, key) || !tablesReadValue(in, value))
            return false;
        properties.insert(key, value);
    }
    return true;
}

} // namespace

QByteArray ContainerTables::bytes(const FrameStore::FrameIndex &index, const FrameStore::PropertyTable &properties)
{
    // The records' order makes equal stores equal files.
    QVector<std::pair<qint64, qint64>> entries;
    entries.reserve(index.size());
    // The offset goes first in the pair, so that sorting follows the records' positions and the
    // key only breaks ties.
    for (auto it = index.cbegin(); it != index.cend(); ++it)
        entries.append({it.value(), it.key()});
    std::sort(entries.begin(), entries.end());

    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream.setVersion(ContainerHeader::kStreamVersion);
    stream << quint32(entries.size());
    // The pair is swapped back here: the file holds the key before its offset.
    for (const auto &entry : qAsConst(entries))
        stream << entry.second << entry.first;
    stream << quint32(properties.size());
    // The iterator starts one past the last entry, so it steps back before each access; an empty
    // table skips the loop.
    for (auto it = properties.cend(); it != properties.cbegin();) {
        --it;
        stream << it.key() << it.value();
    }
    return out;
}

bool ContainerTables::read(QIODevice &device, FrameStore::FrameIndex &index, FrameStore::PropertyTable &properties)
{
    index.clear();
    properties.clear();
    QDataStream in(&device);
    in.setVersion(ContainerHeader::kStreamVersion);
    // Without a whole index the start of the properties is unknown, so they are not tried.
    if (!tablesReadIndex(in, index)) {
        index.clear();
        return false;
    }
    if (!tablesReadProperties(in, properties)) {
        // The index is kept, as it was read whole.
        properties.clear();
        return false;
    }
    return true;
}

// Both the reader here and FrameStore::setProperty rely on this list. A type added to it reaches
// QMetaType::load unless tablesReadValue has a case for it, so its encoding must have a fixed
// size.
bool ContainerTables::isStorableType(int typeId)
{
    switch (typeId) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return true;
    default:
        return false;
    }
}
