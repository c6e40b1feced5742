/*
 * Makes and inspects container bytes for the store tests. The append functions grow an image field
 * by field, int64At and setInt64At read or patch one field in place, and writeFile and readFile
 * move whole images to and from disk. writeSmallContainer goes through FrameStore instead, with
 * frameBytes giving records that a test can compute again.
 */
#include "storetestfiles.h"

#include "support/hexception.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

namespace storetest {

void appendInt32(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToBigEndian(value, raw);
    bytes.append(raw, 4);
}

void appendInt64(QByteArray &bytes, qint64 value)
{
    char raw[8];
    qToBigEndian(value, raw);
    bytes.append(raw, 8);
}

void appendText(QByteArray &bytes, const QString &text)
{
    // The length counts bytes, not characters: "doc" gives 6, then 00 64 00 6f 00 63.
    appendInt32(bytes, quint32(text.size() * 2));
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

qint64 int64At(const QByteArray &bytes, int offset)
{
    return qFromBigEndian<qint64>(bytes.constData() + offset);
}

void setInt64At(QByteArray &bytes, int offset, qint64 value)
{
    qToBigEndian(value, bytes.data() + offset);
}

QByteArray frameBytes(qint64 key, int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    // Values wrap at 256: key 7 starts at 217 and reaches 0 at i = 39.
    for (int i = 0; i < length; ++i)
        bytes[i] = char(key * 31 + i);
    return bytes;
}

QByteArray propertyTable(const QList<QPair<QString, QVariant>> &entries)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The encoding of a QVariant depends on the stream version, so Qt's default must not decide
    // it.
    out.setVersion(12);
    out << quint32(entries.size());
    for (const auto &entry : entries)
        out << entry.first << entry.second;
    return bytes;
}

QString thrownMessage(const std::function<void()> &code, int *exceptionCode)
{
    try {
        code();
    } catch (const HException &e) {
        // Exceptions of other types pass through to the caller.
        if (exceptionCode)
            *exceptionCode = e.code();
        return e.message();
    }
    if (exceptionCode)
        *exceptionCode = 0;
    return QString();
}

void writeSmallContainer(const QString &path, const QString &doc)
{
    FrameStore store(path, FrameStore::OpenTruncated);
    for (const qint64 key : {7, 3, 9})
        store.writeFrame(key, frameBytes(key, int(kSmallRecordSize)));
    store.setProperty(QStringLiteral("doc"), doc);
    store.flush();
}

} // namespace storetest
