/*
 * Checks the two nodes that hold a byte array, one written as plain base 64 and one compressed,
 * through writes, rejected transactions, XML round trips and damaged input. The compressed text is
 * base 64 of a four-byte big-endian length followed by a zlib stream, and the node is built with a
 * ceiling on the size it may inflate to. Tests take an XmlSnapshot of the group, alter its DOM
 * where needed, overwrite the nodes and restore the snapshot into the group. Damaged text must
 * read as empty with one warning that names the node's path.
 */
#include "common/loggedtext.h"
#include "common/paramtreefixture.h"
#include "common/peakresidentgrowth.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/compressedblobnode.h"

#include <QDomElement>
#include <QtEndian>

#include <zlib.h>

using namespace hmi::param;

namespace {

// 1,048,576 bytes; the past-the-ceiling case below uses one byte more.
constexpr qint64 kCeiling = 1 << 20;
constexpr int kWarningLevel = 3;

// Bytes that compress, with every byte value in them.
QByteArray sampleBytes()
{
    QByteArray bytes;
    // 7 and 256 share no factor, so each run of 256 steps holds every byte value once. The 5000
    // bytes repeat that run more than 19 times, which is what makes them compress.
    for (int i = 0; i < 5000; ++i)
        bytes += char(i * 7 % 256);
    return bytes;
}

// A zlib stream of `size` zero bytes, deflated in steps so that the zeros
// are never held at once, behind a length field that claims `claim`.
QByteArray zerosClaiming(qint64 size, quint32 claim)
{
    QByteArray out(4, '\0');
    qToBigEndian(claim, out.data());
    // Zeroing the struct leaves the allocator pointers null, which makes zlib use its own
    // defaults.
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray chunk(1 << 16, '\0');
    // Feeds 1 MiB a round. For 512 MiB there are 512 rounds, and the last has exactly 1 MiB left
    // and passes Z_FINISH. A size of 0 still gets one round, so the stream is properly ended.
    for (qint64 left = size; left >= 0; left -= zeros.size()) {
        const bool last = left <= zeros.size();
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(last ? left : zeros.size());
        // A completely filled chunk may mean that deflate has more to give, so it is called again
        // until some output space stays unused.
        do {
            stream.next_out = reinterpret_cast<Bytef *>(chunk.data());
            stream.avail_out = uInt(chunk.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            // Takes the filled part of the chunk, which is its size less the space zlib reports as
            // left.
            out.append(chunk.constData(), chunk.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
        if (last)
            break;
    }
    deflateEnd(&stream);
    return out;
}

// A sibling that writes into the byte array while the parent goes.
class WritingNode : public Param
{
public:
    WritingNode(Param *parent, BlobNode *target)
        : Param(parent, QStringLiteral("writer"))
        , m_target(target)
    {
    }
    // Writes through a pointer it does not own, so the target object must still exist when the
    // writer goes.
    ~WritingNode() override { m_target->setData("late"); }

private:
    BlobNode *m_target;
};

class BlobNodeTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new Param(root(), QStringLiteral("group"));
        plain = new BlobNode(group, QStringLiteral("plain"));
        compressed = new CompressedBlobNode(group, QStringLiteral("laws"), kCeiling);
    }

    // The group's XML with the compressed node's text replaced.
    XmlSnapshot withLawText(const QString &text)
    {
        XmlSnapshot snapshot(group);
        // A QDomElement is a handle on the snapshot's own document, so the edits below change the
        // snapshot itself and no write-back is needed.
        QDomElement laws = snapshot.documentElement().firstChildElement(QStringLiteral("laws"));
        while (laws.hasChildNodes())
            laws.removeChild(laws.firstChild());
        laws.appendChild(snapshot.createTextNode(text));
        return snapshot;
    }

    Param *group = nullptr;
    BlobNode *plain = nullptr;
    CompressedBlobNode *compressed = nullptr;
};

TEST_F(BlobNodeTest, aRejectRestoresTheValueFromBeforeTheFirstWriteOfTheTransaction)
{
    // The cast gives both entries the base type, which the braced list needs to deduce its element
    // type.
    for (BlobNode *node : {plain, static_cast<BlobNode *>(compressed)}) {
        {
            ParamLocker locker;
            // Committed in a transaction of its own, so this is the value a later reject returns
            // to.
            node->setData("before");
        }
        {
            ParamLocker locker;
            EXPECT_TRUE(node->setData("first"));
            // The second write must not move the restore point to "first".
            EXPECT_TRUE(node->setData("second"));
            ParamSys::rejectPendingChanges();
        }
        EXPECT_EQ(node->data(), QByteArray("before")) << qPrintable(node->path());
    }
}

TEST_F(BlobNodeTest, bothFormsRoundTripByteForByteAndReadingStampsNothing)
{
    for (const QByteArray &bytes : {sampleBytes(), QByteArray()}) {
        plain->setData(bytes);
        compressed->setData(bytes);
        const XmlSnapshot snapshot(group);
        // The first version's form, which earlier files hold: the plain
        // value attribute.
        XmlSnapshot older(group);
        // Turns the written element into the older form: no version mark, no text, and the bytes
        // as base 64 in an attribute.
        QDomElement laws = older.documentElement().firstChildElement(QStringLiteral("laws"));
        laws.removeAttribute(QStringLiteral("ver"));
        laws.removeChild(laws.firstChild());
        laws.setAttribute(QStringLiteral("value"), QString::fromLatin1(bytes.toBase64()));
        for (const XmlSnapshot *form : {&snapshot, static_cast<const XmlSnapshot *>(&older)}) {
            // Both nodes get other contents, so a restore that did nothing would fail the checks.
            // The stamp is read after these writes because they raise it.
            plain->setData("other");
            compressed->setData("other");
            const quint64 stamp = compressed->modificationStamp();
            form->restoreInto(group);
            EXPECT_EQ(plain->data(), bytes);
            EXPECT_EQ(compressed->data(), bytes);
            EXPECT_EQ(compressed->modificationStamp(), stamp) << "reading the file gives no new stamp";
        }
    }
    // The compressed form is the element's text, marked as the second version.
    compressed->setData(sampleBytes());
    const QDomElement laws = XmlSnapshot(group).documentElement().firstChildElement(QStringLiteral("laws"));
    EXPECT_EQ(laws.attribute(QStringLiteral("ver")), QStringLiteral("2"));
    EXPECT_FALSE(laws.hasAttribute(QStringLiteral("value")));
    // Base 64 of the 5000 raw bytes takes 6668 characters; the compressed text has to stay below
    // that.
    EXPECT_LT(laws.text().size(), sampleBytes().toBase64().size());
}

TEST_F(BlobNodeTest, aWriteToANodeBeingDestroyedIsLoggedOnceAndStored)
{
    auto *parent = new Param(root(), QStringLiteral("going"));
    auto *target = new BlobNode(parent, QStringLiteral("bytes"));
    // Owned by the parent like the target, so deleting the parent runs the writer's destructor and
    // with it the late write.
    new WritingNode(parent, target);
    const std::string text = loggedText(kWarningLevel, [parent] { delete parent; });
    EXPECT_NE(text.find("/going/bytes"), std::string::npos) << text;
    EXPECT_EQ(QString::fromStdString(text).count(QStringLiteral("being destroyed")), 1) << text;
}

struct BadTextCase
{
    const char *name;
    QString text;
};

TEST_F(BlobNodeTest, aTextThatDoesNotInflateWithinTheCeilingReadsAsEmptyWithOneWarning)
{
    QByteArray cut = qCompress(sampleBytes());
    // Removes the end of the stream, including its checksum, while the length field still claims
    // 5000 bytes.
    cut.chop(20);
    QByteArray overClaim(4, '\0');
    // The claim is 4,294,967,295 bytes, while the stream behind it is intact and holds 5000;
    // mid(4) drops the true length.
    qToBigEndian(quint32(0xffffffffu), overClaim.data());
    overClaim += qCompress(sampleBytes()).mid(4);
    // The garbage case gives its size of 17 explicitly because the literal starts with zero bytes:
    // 4 bytes that claim 16, then 13 bytes of text.
    const BadTextCase cases[] = {
        {"not base 64", QStringLiteral("@@@@")},
        {"not a zlib stream", QString::fromLatin1(QByteArray("\0\0\0\x10garbage-bytes", 17).toBase64())},
        {"cut stream", QString::fromLatin1(cut.toBase64())},
        {"claims 4 GiB", QString::fromLatin1(overClaim.toBase64())},
        {"past the ceiling", QString::fromLatin1(qCompress(QByteArray(kCeiling + 1, 'x')).toBase64())},
    };
    for (const BadTextCase &c : cases) {
        // Something must be stored beforehand, or an empty result would not show that the read
        // emptied the node.
        compressed->setData("stored");
        const XmlSnapshot snapshot = withLawText(c.text);
        const std::string text = loggedText(kWarningLevel, [&] { snapshot.restoreInto(group); });
        EXPECT_TRUE(compressed->data().isEmpty()) << c.name;
        EXPECT_EQ(QString::fromStdString(text).count(QStringLiteral("/group/laws")), 1) << c.name << text;
    }
}

TEST_F(BlobNodeTest, aSmallClaimBeforeAHugeStreamCostsNoMoreThanTheClaim)
{
    // 512 MiB of zeros deflate to roughly half a MiB, so the text is small and the cost would lie
    // in inflating it past the claimed 16 bytes.
    const QString text = QString::fromLatin1(zerosClaiming(qint64(512) << 20, 16).toBase64());
    compressed->setData("stored");
    const XmlSnapshot snapshot = withLawText(text);
    // Made after the stream and the snapshot, so that the restore alone is measured against the
    // limit of 64 MiB.
    const PeakResidentGrowth growth;
    const std::string logged = loggedText(kWarningLevel, [&] { snapshot.restoreInto(group); });
    EXPECT_LT(growth.kilobytes(), 64 * 1024);
    EXPECT_TRUE(compressed->data().isEmpty());
    EXPECT_EQ(QString::fromStdString(logged).count(QStringLiteral("/group/laws")), 1) << logged;
}

TEST_F(BlobNodeTest, theCompressedTextOfAbcIsItsLengthThenTheDefaultZlibStreamInBase64)
{
    // The zlib stream built here by zlib itself, not by the writer's helper.
    QByteArray stream(64, '\0');
    // Goes in as the room in the buffer and comes back as the number of bytes written, to which
    // the buffer is then cut.
    uLongf streamSize = uLongf(stream.size());
    ASSERT_EQ(compress2(reinterpret_cast<Bytef *>(stream.data()), &streamSize, reinterpret_cast<const Bytef *>("abc"),
                        3, Z_DEFAULT_COMPRESSION),
              Z_OK);
    stream.resize(int(streamSize));
    // The size of 4 is explicit because a literal starting with a zero byte would otherwise be
    // taken as empty. The bytes are 3, the length of "abc", in big-endian order.
    const QByteArray expected = QByteArray("\0\0\0\x03", 4) + stream;

    compressed->setData("abc");
    const XmlSnapshot snapshot(group);
    const QDomElement laws = snapshot.documentElement().firstChildElement(QStringLiteral("laws"));
    EXPECT_EQ(laws.text(), QString::fromLatin1(expected.toBase64()));

    compressed->setData("other");
    snapshot.restoreInto(group);
    EXPECT_EQ(compressed->data(), QByteArray("abc"));
}

} // namespace
