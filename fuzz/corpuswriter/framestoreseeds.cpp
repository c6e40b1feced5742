/*
 * Writes the framestore seeds by letting a FrameStore fill one scratch file and copying its bytes
 * between steps. The stores live in inner scopes, so the file is read after the store object is
 * gone. The order of the steps matters: the reopened store adds to what the first one left, and
 * the older seed is built from bytes taken before that.
 */
#include "corpusseeds.h"

#include "seedwriting.h"

#include "fuzzenvironment.h"

#include "document/store/framestore.h"

#include <QByteArray>
#include <QDataStream>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>

using namespace hmi::param;

namespace corpuswriter {

// Containers as the store writes them: small, of every property type, with
// frames appended after a reopen, and the older format's header.
void writeFrameStoreSeeds()
{
    const QString target = QStringLiteral("framestore");
    const QString path = QDir(fuzzScratchFolder()).filePath(QStringLiteral("seed.utdata"));
    const auto seedOf = [&](const QString &name) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        writeSeed(target, name, bytes);
        return bytes;
    };
    {
        FrameStore store(path, FrameStore::OpenTruncated);
        for (const qint64 key : {7, 3, 9})
            store.writeFrame(key, QByteArray(100, char(key)));
        store.setProperty(QStringLiteral("doc"), QStringLiteral("text"));
    }
    QByteArray older = seedOf(QStringLiteral("small.utdata"));
    {
        FrameStore store(path, FrameStore::OpenReadWrite);
        store.writeFrame(11, QByteArray(100, 'a'));
        // Key 3 is already in the file from the first store, so this seed holds a second write to
        // an existing key beside the new key 11.
        store.writeFrame(3, QByteArray(100, 'b'));
    }
    seedOf(QStringLiteral("appended.utdata"));
    // The stream writes over the first 16 bytes in place, as two big-endian 64-bit integers, and
    // keeps the frames behind them.
    QDataStream header(&older, QIODevice::WriteOnly);
    header << qint64(Q_UINT64_C(0x414DA9CAD2EB8465)) << qint64(2);
    writeSeed(target, QStringLiteral("older.utdata"), older);
    {
        FrameStore store(path, FrameStore::OpenTruncated);
        store.setProperty(QStringLiteral("text"), QStringLiteral("config"));
        store.setProperty(QStringLiteral("int"), -5);
        store.setProperty(QStringLiteral("uint"), 11u);
        // The length is given because the first byte is zero; taken as a C string, the array would
        // be empty.
        store.setProperty(QStringLiteral("bytes"), QByteArray("\0\1", 2));
        store.setProperty(QStringLiteral("date"), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
        store.setProperty(QStringLiteral("flag"), true);
        store.setProperty(QStringLiteral("none"), QVariant());
    }
    seedOf(QStringLiteral("properties.utcfg"));
}

} // namespace corpuswriter
