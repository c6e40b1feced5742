#include "document/store/framestore.h"

#include "document/store/containerheader.h"
#include "document/store/containertables.h"
#include "document/store/frameareamap.h"

#include "support/hfileexception.h"
#include "support/logging.h"
#include "support/wholewrite.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRecursiveMutex>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <unistd.h>

namespace {

// The room left between the frames written since opening and the moved copy
// of the file's table: at least this, else as much as was written, so that a
// long recording moves the table a logarithmic number of times.
const qint64 kStoreMinimumTableRoom = qint64(1) << 20;

bool storeRangesOverlap(qint64 begin, qint64 end, qint64 otherBegin, qint64 otherEnd)
{
    return begin < otherEnd && otherBegin < end;
}

} // namespace

class FrameStorePrivate
{
public:
    QFile file;
    FrameStore::FrameIndex index;
    FrameStore::PropertyTable properties;
    qint64 endOfData = ContainerHeader::kSize;
    std::atomic<bool> writable{false};
    std::atomic<bool> modified{false};
    mutable QRecursiveMutex mutex;
    // Held shared by each copy of a record, which runs outside the mutex so
    // that the readers of one store copy at once; held exclusively, with the
    // mutex, by whatever writes below the end of the frame area (records,
    // the header, the map) or unmaps and closes. A copy starts under the
    // mutex, so none starts while such a writer works, and the writer waits
    // only for the copies in flight, which need nothing it holds.
    mutable std::shared_mutex copies;
    int recordSize = 0;
    FrameAreaMap map;

    // What the file's header points to: the tables of the last completed
    // flush (or a moved copy of them) at [tableBegin, tableEnd). A file
    // without a header (new, emptied) has none; its old content is empty.
    bool hasHeader = false;
    qint64 tableBegin = 0;
    qint64 tableEnd = 0;
    // Those tables' bytes when known; read from the file when first needed.
    QByteArray tableBytes;
    qint64 endOfDataAtOpen = ContainerHeader::kSize;
    // The file's length, kept as the store writes (no call per read).
    qint64 fileSize = 0;

    HFileException error(const QString &detail) const { return HFileException(file.fileName(), detail); }

    void reset();
    void openContent(FrameStore::OpenMode mode);
    QByteArray readFromFile(qint64 offset, qint64 length);
    static QByteArray readRange(int handle, qint64 fileSize, qint64 offset, qint64 length);
    void writeAt(qint64 offset, const QByteArray &bytes, const QString &what);
    void syncToDisk(const QString &what);
    void pointHeaderAt(qint64 offset, const QByteArray &tables);
    void writeFirstHeader();
    void keepTablesClearOf(qint64 begin, qint64 end);
};

void FrameStorePrivate::reset()
{
    const std::unique_lock<std::shared_mutex> noCopies(copies);
    map.unmap(file);
    if (file.isOpen())
        file.close();
    index.clear();
    properties.clear();
    endOfData = ContainerHeader::kSize;
    writable = false;
    recordSize = 0;
    hasHeader = false;
    tableBegin = tableEnd = 0;
    tableBytes.clear();
    endOfDataAtOpen = ContainerHeader::kSize;
    fileSize = 0;
}

// Reads what the open file holds; throws (with the file still open) when it
// is not a usable container.
void FrameStorePrivate::openContent(FrameStore::OpenMode mode)
{
    const qint64 size = file.size();
    fileSize = size;
    if (size == 0) {
        if (mode == FrameStore::OpenReadOnly || mode == FrameStore::OpenExisting)
            throw error(FrameStore::tr("The file is empty."));
        writable = true;
        return;
    }
    if (size < ContainerHeader::kSize)
        throw error(FrameStore::tr("The file is too short for a container header (%1 bytes).").arg(size));
    const QByteArray headerBytes = readFromFile(0, ContainerHeader::kSize);
    if (headerBytes.size() != ContainerHeader::kSize)
        throw error(FrameStore::tr("The header cannot be read: %1").arg(file.errorString()));
    const ContainerHeader header = ContainerHeader::fromBytes(headerBytes);
    // Any other file would open as an empty store and be overwritten by the
    // next flush.
    if (header.magic != ContainerHeader::kMagic && header.magic != ContainerHeader::kOlderMagic)
        throw error(FrameStore::tr("The file is not a frame container (magic %1).")
                        .arg(quint64(header.magic), 16, 16, QLatin1Char('0')));
    bool indexReachable = true;
    if (header.magic == ContainerHeader::kOlderMagic && header.version != 1 && header.version != 2) {
        indexReachable = false;
    } else if (header.indexOffset < size) {
        if (header.version > ContainerHeader::kVersion)
            throw error(FrameStore::tr("The format version %1 is newer than this program reads.").arg(header.version));
    } else {
        indexReachable = false;
    }
    if (header.reserved != 0)
        throw error(FrameStore::tr("The reserved header field is %1 instead of 0.").arg(header.reserved));
    if (!indexReachable || header.indexOffset < 0) {
        const QString reason =
            header.magic == ContainerHeader::kOlderMagic && header.version != 1 && header.version != 2
            ? FrameStore::tr("the older format has no version %1").arg(header.version)
            : FrameStore::tr("the file has %1 bytes").arg(size);
        throw error(FrameStore::tr("Cannot seek to the index at offset %1: %2").arg(header.indexOffset).arg(reason));
    }

    // A buffered reader of its own: the store's file is unbuffered, so that
    // every write fails or succeeds where it is made.
    QFile reader(file.fileName());
    if (!reader.open(QIODevice::ReadOnly) || !reader.seek(header.indexOffset))
        throw error(FrameStore::tr("Cannot seek to the index at offset %1: %2")
                        .arg(header.indexOffset)
                        .arg(reader.errorString()));
    const bool tablesWhole = ContainerTables::read(reader, index, properties);

    recordSize = qMax(0, properties.value(FrameStore::recordSizeKey()).toInt());
    if (recordSize != 0 && !index.isEmpty() && header.indexOffset > 0 && !map.map(file, header.indexOffset))
        qWarning("Cannot map the frames of %s, reading them from the file: %s", qPrintable(file.fileName()),
                 qPrintable(file.errorString()));
    writable = mode != FrameStore::OpenReadOnly;
    endOfData = qMax(header.indexOffset, ContainerHeader::kSize);
    endOfDataAtOpen = endOfData;
    hasHeader = true;
    tableBegin = header.indexOffset;
    if (tablesWhole) {
        tableEnd = reader.pos();
    } else {
        // The damaged tail is what the header points to; what was read of it
        // is the old content that a moved copy keeps.
        tableEnd = size;
        tableBytes = ContainerTables::bytes(index, properties);
    }
}

QByteArray FrameStorePrivate::readFromFile(qint64 offset, qint64 length)
{
    return readRange(file.handle(), fileSize, offset, length);
}

// A positional read: it leaves the file's position to the writers, so that
// readers need not hold the mutex.
QByteArray FrameStorePrivate::readRange(int handle, qint64 fileSize, qint64 offset, qint64 length)
{
    if (offset < 0 || length <= 0 || length > std::numeric_limits<int>::max())
        return QByteArray();
    const qint64 available = fileSize - offset;
    if (available <= 0)
        return QByteArray();
    QByteArray bytes(int(qMin(length, available)), Qt::Uninitialized);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(handle, bytes.data() + done, std::size_t(bytes.size() - done), offset + done);
        if (got <= 0)
            break;
        done += got;
    }
    bytes.truncate(int(done));
    return bytes;
}

void FrameStorePrivate::writeAt(qint64 offset, const QByteArray &bytes, const QString &what)
{
    // Beyond the frame area lie only new records and tables, which no copy
    // reads (an index that a damaged file gives may point there, and reads
    // whatever the file holds there).
    std::unique_lock<std::shared_mutex> noCopies(copies, std::defer_lock);
    if (offset < endOfData)
        noCopies.lock();
    const bool written = file.seek(offset) && writeWhole(file, bytes);
    // Also a part written makes the file longer.
    fileSize = qMax(fileSize, file.size());
    if (!written)
        throw error(FrameStore::tr("Cannot write %1 at offset %2: %3").arg(what).arg(offset).arg(file.errorString()));
}

void FrameStorePrivate::syncToDisk(const QString &what)
{
    if (::fdatasync(file.handle()) != 0)
        throw error(
            FrameStore::tr("Cannot write %1 to the disk: %2").arg(what, QString::fromLocal8Bit(strerror(errno))));
}

// The commit of a state: its tables reach the disk before the header that
// points to them, so that the file holds either state at any moment.
void FrameStorePrivate::pointHeaderAt(qint64 offset, const QByteArray &tables)
{
    const QString what = FrameStore::tr("the index");
    writeAt(offset, tables, what);
    syncToDisk(what);
    writeAt(0, ContainerHeader::pointingAt(offset).bytes(), FrameStore::tr("the header"));
    syncToDisk(what);
    hasHeader = true;
    tableBegin = offset;
    tableEnd = offset + tables.size();
    tableBytes = tables;
}

// A file without a header gets one with empty tables, in one write: from
// then on it opens, with no frames until the next commit.
void FrameStorePrivate::writeFirstHeader()
{
    if (hasHeader)
        return;
    const QByteArray tables = ContainerTables::bytes({}, {});
    try {
        writeAt(0, ContainerHeader::pointingAt(ContainerHeader::kSize).bytes() + tables, FrameStore::tr("the header"));
        syncToDisk(FrameStore::tr("the header"));
    } catch (const HFileException &) {
        // The file was empty: a part of a header would not open.
        const std::unique_lock<std::shared_mutex> noCopies(copies);
        file.resize(0);
        fileSize = 0;
        throw;
    }
    hasHeader = true;
    tableBegin = ContainerHeader::kSize;
    tableEnd = tableBegin + tables.size();
    tableBytes = tables;
}

// Before bytes are written at [begin, end): when they would reach the tables
// that the header points to, those tables move beyond the write first.
void FrameStorePrivate::keepTablesClearOf(qint64 begin, qint64 end)
{
    writeFirstHeader();
    if (!storeRangesOverlap(begin, end, tableBegin, tableEnd))
        return;
    // Tables known in memory are moved as they are: those of a damaged file
    // are what was read of it, re-encoded, and need not fill its extent.
    QByteArray tables = tableBytes;
    if (tables.isEmpty()) {
        tables = readFromFile(tableBegin, tableEnd - tableBegin);
        if (tables.size() != tableEnd - tableBegin)
            throw error(
                FrameStore::tr("Cannot read the index at offset %1: %2").arg(tableBegin).arg(file.errorString()));
    }
    const qint64 room = qMax(kStoreMinimumTableRoom, end - endOfDataAtOpen);
    pointHeaderAt(qMax(end, tableEnd) + room, tables);
}

FrameStore::FrameStore(QObject *parent)
    : QObject(parent)
    , d(new FrameStorePrivate)
{
}

FrameStore::FrameStore(const QString &fileName, OpenMode mode, QObject *parent)
    : FrameStore(parent)
{
    open(fileName, mode);
}

FrameStore::~FrameStore()
{
    try {
        close(true);
    } catch (const HException &e) {
        logError(e.message());
    }
}

void FrameStore::open(const QString &fileName, OpenMode mode)
{
    QMutexLocker locker(&d->mutex);
    setFileName(fileName);
    openFile(mode);
}

void FrameStore::setFileName(const QString &fileName)
{
    QMutexLocker locker(&d->mutex);
    if (d->file.isOpen())
        throw HFileException(fileName,
                             tr("Cannot name the store %1 while %2 is open.").arg(fileName, d->file.fileName()));
    d->file.setFileName(fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath());
}

void FrameStore::openFile(OpenMode mode)
{
    QMutexLocker locker(&d->mutex);
    if (d->file.isOpen())
        throw d->error(tr("The file %1 is already open.").arg(d->file.fileName()));
    QIODevice::OpenMode deviceMode = QIODevice::NotOpen;
    switch (mode) {
    case OpenReadWrite:
    case OpenExisting:
        deviceMode = QIODevice::ReadWrite;
        break;
    case OpenTruncated:
        deviceMode = QIODevice::ReadWrite | QIODevice::Truncate;
        break;
    case OpenReadOnly:
        deviceMode = QIODevice::ReadOnly;
        break;
    }
    if (mode == OpenExisting && !QFileInfo::exists(d->file.fileName()))
        throw d->error(tr("The file does not exist."));
    if (deviceMode == QIODevice::NotOpen)
        throw d->error(tr("The store has no open mode %1.").arg(int(mode)));
    if (d->file.fileName().isEmpty())
        throw d->error(tr("The store has no file name."));
    if (QFileInfo(d->file.fileName()).isDir())
        throw d->error(tr("It is a folder, not a file."));
    if (!d->file.open(deviceMode | QIODevice::Unbuffered)) {
        throw d->error((mode == OpenReadOnly ? tr("The file cannot be opened for reading: %1.")
                                             : tr("The file cannot be opened for reading and writing: %1."))
                           .arg(d->file.errorString()));
    }
    try {
        d->openContent(mode);
    } catch (const HFileException &) {
        d->reset();
        throw;
    }
}

void FrameStore::close(bool flushFirst)
{
    QMutexLocker locker(&d->mutex);
    if (!d->file.isOpen())
        return;
    if (flushFirst)
        flush();
    d->reset();
}

void FrameStore::flush()
{
    QMutexLocker locker(&d->mutex);
    if (!d->file.isOpen() || !d->writable || !d->modified)
        return;
    d->properties.insert(saveDateKey(), QDateTime::currentDateTime());
    d->properties.insert(recordSizeKey(), uint(d->recordSize));
    const QByteArray tables = ContainerTables::bytes(d->index, d->properties);
    const qint64 end = d->endOfData + tables.size();
    try {
        // Where the tables' place holds the header's current tables, the new
        // ones are committed beyond both first.
        d->writeFirstHeader();
        if (storeRangesOverlap(d->endOfData, end, d->tableBegin, d->tableEnd))
            d->pointHeaderAt(qMax(end, d->tableEnd), tables);
        d->pointHeaderAt(d->endOfData, tables);
        // Only moved copies lie beyond the tables now.
        if (d->fileSize > end) {
            if (!d->file.resize(end))
                throw d->error(tr("Cannot cut the file to %1 bytes: %2").arg(end).arg(d->file.errorString()));
            d->fileSize = end;
        }
    } catch (const HFileException &) {
        d->reset();
        throw;
    }
    d->modified = false;
}

QString FrameStore::fileName() const
{
    QMutexLocker locker(&d->mutex);
    return d->file.fileName();
}

bool FrameStore::isOpen() const
{
    QMutexLocker locker(&d->mutex);
    return d->file.isOpen();
}

bool FrameStore::isWritable() const
{
    return d->writable;
}

bool FrameStore::isModified() const
{
    return d->modified;
}

int FrameStore::frameCount() const
{
    QMutexLocker locker(&d->mutex);
    return d->index.size();
}

QByteArray FrameStore::readFrame(qint64 key) const
{
    QMutexLocker locker(&d->mutex);
    if (!d->file.isOpen())
        throw d->error(tr("Cannot read the frame %1: the file is not open.").arg(key));
    const auto it = d->index.constFind(key);
    if (it == d->index.cend() || it.value() == 0 || d->recordSize == 0)
        return QByteArray();
    const qint64 offset = it.value();
    const int length = d->recordSize;
    if (d->map.covers(offset, length) && d->map.serves(offset, length)) {
        const char *const bytes = d->map.bytesAt(offset);
        const std::shared_lock<std::shared_mutex> copying(d->copies);
        locker.unlock();
        return QByteArray(bytes, length);
    }
    // An offset that a damaged index puts anywhere reads what the file holds there.
    const int handle = d->file.handle();
    const qint64 fileSize = d->fileSize;
    const std::shared_lock<std::shared_mutex> copying(d->copies);
    locker.unlock();
    return FrameStorePrivate::readRange(handle, fileSize, offset, length);
}

void FrameStore::writeFrame(qint64 key, const QByteArray &bytes)
{
    QMutexLocker locker(&d->mutex);
    if (!d->file.isOpen())
        throw d->error(tr("Cannot write the frame %1: the file is not open.").arg(key));
    if (!d->writable)
        throw d->error(tr("Cannot write the frame %1: the file is open for reading only.").arg(key));
    if (bytes.isEmpty())
        throw d->error(tr("Cannot write the frame %1: a frame cannot be empty.").arg(key));
    if (d->recordSize != 0 && bytes.size() != d->recordSize)
        throw d->error(tr("Cannot write the frame %1: it has %2 bytes, the records of this file %3.")
                           .arg(key)
                           .arg(bytes.size())
                           .arg(d->recordSize));
    // A known record is overwritten in place; an offset that a damaged index
    // gives outside the frame area makes the key new.
    const auto it = d->index.constFind(key);
    const bool inPlace =
        it != d->index.cend() && it.value() >= ContainerHeader::kSize && it.value() <= d->endOfData - bytes.size();
    const qint64 position = inPlace ? it.value() : d->endOfData;
    d->keepTablesClearOf(position, position + bytes.size());
    d->writeAt(position, bytes, tr("the frame %1").arg(key));
    if (!inPlace) {
        d->index.insert(key, position);
        d->endOfData += bytes.size();
    }
    d->recordSize = bytes.size();
    d->modified = true;
}

QList<qint64> FrameStore::frameKeys() const
{
    return d->index.keys();
}

QVariant FrameStore::property(const QString &key, const QVariant &defaultValue) const
{
    QMutexLocker locker(&d->mutex);
    if (!d->file.isOpen())
        throw d->error(tr("Cannot read the property %1: the file is not open.").arg(key));
    return d->properties.value(key, defaultValue);
}

void FrameStore::setProperty(const QString &key, const QVariant &value)
{
    QMutexLocker locker(&d->mutex);
    if (!d->file.isOpen())
        throw d->error(tr("Cannot set the property %1: the file is not open.").arg(key));
    if (!d->writable)
        throw d->error(tr("Cannot set the property %1: the file is open for reading only.").arg(key));
    if (!ContainerTables::isStorableType(value.userType()))
        throw d->error(tr("Cannot set the property %1: values of type %2 are not stored.")
                           .arg(key, QString::fromLatin1(value.typeName())));
    d->properties.insert(key, value);
    d->modified = true;
}

const FrameStore::PropertyTable &FrameStore::properties() const
{
    return d->properties;
}

FrameStore::PropertyTable FrameStore::propertiesCopy() const
{
    return d->properties;
}

void FrameStore::resetProperties()
{
    d->properties = PropertyTable();
}

FrameStore::FrameIndex &FrameStore::lockedIndex()
{
    d->mutex.lock();
    return d->index;
}

void FrameStore::setModifiedAndUnlock(bool modified)
{
    if (modified)
        d->modified = true;
    d->mutex.unlock();
}

QString FrameStore::saveDateKey()
{
    return QStringLiteral("saveDate");
}

QString FrameStore::recordSizeKey()
{
    return QStringLiteral("frameRecordSize");
}

int FrameStore::recordSize() const
{
    QMutexLocker locker(&d->mutex);
    return d->recordSize;
}
