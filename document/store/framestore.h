#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QScopedPointer>
#include <QString>
#include <QVariant>

class FrameStorePrivate;

// A container file of fixed-size frame records addressed by 64-bit keys and of
// named properties: the file behind every configuration and data file. The
// index of the frames and the property table live in memory and reach the
// file at flush(). Every failure is an HFileException naming the file. One
// recursive mutex serialises the work on a store, so a store may be shared
// between threads; only the copies of records that readFrame makes run at
// once, and every write over a record or close waits for them.
//
// A file always opens with the content of its last completed flush or of the
// flush in progress: before a write could reach the table that the file's
// header points to, the store moves a copy of that table out of the way, and
// a flush writes its tables before the header that points to them.
class FrameStore : public QObject
{
    Q_OBJECT

public:
    enum OpenMode : int {
        // Read/write; a missing file is created.
        OpenReadWrite = 0,
        // Read/write, the file emptied first.
        OpenTruncated = 1,
        OpenReadOnly = 2,
        // Read/write; the file must exist and not be empty.
        OpenExisting = 3
    };

    using FrameIndex = QHash<qint64, qint64>;
    using PropertyTable = QMap<QString, QVariant>;

    // A closed store without a file name.
    explicit FrameStore(QObject *parent = nullptr);
    // A store opened on the file; a failure to open propagates.
    FrameStore(const QString &fileName, OpenMode mode, QObject *parent = nullptr);
    // Closes with a flush; a failing flush is logged, not thrown.
    ~FrameStore() override;

    // setFileName, then openFile.
    void open(const QString &fileName, OpenMode mode);
    // Stores the absolute path of the name (or an empty name); refused while open.
    void setFileName(const QString &fileName);
    void openFile(OpenMode mode);
    // When open: flushes first if asked, then closes the file and empties the
    // store. The modified flag keeps its value.
    void close(bool flushFirst = true);
    // Writes the index and the property table (with the save date and the
    // record size) when the store is open, writable and modified. A failure
    // closes the store; the file keeps its previous content.
    void flush();

    QString fileName() const;
    bool isOpen() const;
    // Plain reads of the flags, without the mutex.
    bool isWritable() const;
    bool isModified() const;

    int frameCount() const;
    // The record of the key, record size bytes long (shorter where the file
    // ends first); empty for a key without a frame.
    QByteArray readFrame(qint64 key) const;
    // Writes the record of a new key after the last one, or over the record
    // of a known key. The first frame sets the record size.
    void writeFrame(qint64 key, const QByteArray &bytes);
    // The keys in no defined order; without the mutex.
    QList<qint64> frameKeys() const;

    // The value stored under the key, else the default.
    QVariant property(const QString &key, const QVariant &defaultValue = QVariant()) const;
    // Refused for a value of a type that the container does not read back.
    void setProperty(const QString &key, const QVariant &value);
    // The table itself and a copy of it; without the mutex.
    const PropertyTable &properties() const;
    PropertyTable propertiesCopy() const;
    // Empties the table without the mutex and without marking a change (the
    // caller rewrites every property next).
    void resetProperties();

    // Takes the mutex and hands out the index for direct changes; end with
    // setModifiedAndUnlock (FrameIndexEditor does both).
    FrameIndex &lockedIndex();
    void setModifiedAndUnlock(bool modified);

    // The keys of the two properties that every flush sets.
    static QString saveDateKey();
    static QString recordSizeKey();
    // The length of every record; 0 until known.
    int recordSize() const;

private:
    QScopedPointer<FrameStorePrivate> d;
};
