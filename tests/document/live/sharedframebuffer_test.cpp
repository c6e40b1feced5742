// The handle of one frame in memory: its copies share one holder that the
// last of them frees, objects kept with the frame go with the holder, and
// the samples of one group are copied out only from inside the frame.
#include "document/frames/testframes.h"

#include "document/frames/framerecord.h"
#include "document/live/frameprocessingworker.h"
#include "document/live/linkanchor.h"
#include "document/live/sharedframebuffer.h"

#include "common/loggederrors.h"

#include <QCoreApplication>
#include <QMetaType>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace sharedframebuffertest {

using namespace testframes;

// Counts its destructions.
class CountedAttachment : public SharedFrameBuffer::Attachment
{
public:
    explicit CountedAttachment(int *destroyed)
        : m_destroyed(destroyed)
    {
    }
    ~CountedAttachment() override { ++*m_destroyed; }

private:
    int *m_destroyed;
};

int references(const SharedFrameBuffer::AttachmentPointer &object)
{
    return object->ref.loadRelaxed();
}

// The anchor of a frame is held once by the test and once by every holder
// made with it.
long holdersOf(const std::shared_ptr<LinkAnchor> &anchor)
{
    return anchor.use_count() - 1;
}

TEST(SharedFrameBuffer, copiesShareOneHolderThatTheLastHandleFrees)
{
    const std::shared_ptr<LinkAnchor> anchor = LinkAnchor::create(nullptr);
    const QByteArray bytes(64, 'f');
    SharedFrameBuffer first = SharedFrameBuffer::create(7, bytes, anchor);
    EXPECT_EQ(holdersOf(anchor), 1);

    SharedFrameBuffer second = first;
    EXPECT_EQ(holdersOf(anchor), 1);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second.size(), 7u);
    EXPECT_EQ(second.data().constData(), bytes.constData()) << "the bytes are not copied";

    const SharedFrameBuffer &alias = first;
    first = alias;
    second = first;
    EXPECT_EQ(holdersOf(anchor), 1);
    EXPECT_EQ(first.size(), 7u);

    first.clear();
    EXPECT_TRUE(first.isEmpty());
    EXPECT_EQ(first.size(), 0u);
    EXPECT_TRUE(first.data().isEmpty());
    EXPECT_EQ(holdersOf(anchor), 1) << "the copy still holds the frame";
    first.clear();
    EXPECT_EQ(holdersOf(anchor), 1);

    second.release();
    EXPECT_TRUE(second.isEmpty());
    EXPECT_EQ(holdersOf(anchor), 0);
}

TEST(SharedFrameBuffer, assigningAnotherFrameLetsTheFormerOneGo)
{
    const std::shared_ptr<LinkAnchor> firstAnchor = LinkAnchor::create(nullptr);
    const std::shared_ptr<LinkAnchor> secondAnchor = LinkAnchor::create(nullptr);
    SharedFrameBuffer handle = SharedFrameBuffer::create(1, QByteArray(8, 'a'), firstAnchor);
    SharedFrameBuffer other = SharedFrameBuffer::create(2, QByteArray(8, 'b'), secondAnchor);
    handle = other;
    EXPECT_EQ(holdersOf(firstAnchor), 0);
    EXPECT_EQ(holdersOf(secondAnchor), 1);
    EXPECT_EQ(handle.size(), 2u);
    other = SharedFrameBuffer();
    handle = other;
    EXPECT_EQ(holdersOf(secondAnchor), 0);
}

TEST(SharedFrameBuffer, theEmptyFrameIsEveryDefaultHandleAndKeepsNothing)
{
    const SharedFrameBuffer empty;
    SharedFrameBuffer copy = empty;
    copy.clear();
    EXPECT_EQ(copy, empty);
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(copy.size(), 0u);
    EXPECT_TRUE(copy.ownerRecord().isNull());

    int destroyed = 0;
    SharedFrameBuffer::AttachmentPointer object(new CountedAttachment(&destroyed));
    // Kept with the empty frame, it would be shared by every default handle.
    EXPECT_FALSE(copy.reset(object));
    EXPECT_FALSE(copy.isAttached());
    EXPECT_FALSE(empty.isAttached());
    EXPECT_EQ(references(object), 1);

    // The meta-type makes the same empty frame, and copies a given one.
    const int id = qMetaTypeId<SharedFrameBuffer>();
    auto *made = static_cast<SharedFrameBuffer *>(QMetaType::create(id));
    EXPECT_EQ(*made, empty);
    const SharedFrameBuffer frame = SharedFrameBuffer::create(3, QByteArray(4, 'c'));
    auto *copied = static_cast<SharedFrameBuffer *>(QMetaType::create(id, &frame));
    EXPECT_EQ(*copied, frame);
    QMetaType::destroy(id, made);
    QMetaType::destroy(id, copied);
    EXPECT_EQ(frame.size(), 3u);
}

TEST(SharedFrameBuffer, anAttachedObjectIsSharedByEveryHandleAndGoesWithTheFrame)
{
    int destroyed = 0;
    SharedFrameBuffer handle = SharedFrameBuffer::create(5, QByteArray(16, 'd'));
    SharedFrameBuffer copy = handle;
    EXPECT_FALSE(copy.isAttached());

    SharedFrameBuffer::AttachmentPointer first(new CountedAttachment(&destroyed));
    EXPECT_TRUE(handle.reset(first));
    EXPECT_TRUE(copy.isAttached());
    EXPECT_EQ(copy.attachment(), first);
    EXPECT_EQ(references(first), 2) << "one reference for the frame, however many handles";
    EXPECT_TRUE(handle.reset(first));
    EXPECT_EQ(references(first), 2);

    // Replacing it releases it; the last reference deletes it.
    SharedFrameBuffer::AttachmentPointer second(new CountedAttachment(&destroyed));
    first.reset();
    EXPECT_TRUE(handle.reset(second));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(references(second), 2);

    handle.clear();
    EXPECT_EQ(references(second), 2) << "the copy still holds the frame";
    SharedFrameBuffer last = copy;
    copy.clear();
    last.clear();
    EXPECT_EQ(references(second), 1);
    EXPECT_EQ(destroyed, 1);
    second.reset();
    EXPECT_EQ(destroyed, 2);

    SharedFrameBuffer detached = SharedFrameBuffer::create(6, QByteArray(16, 'e'));
    detached.reset(SharedFrameBuffer::AttachmentPointer(new CountedAttachment(&destroyed)));
    EXPECT_TRUE(detached.reset(SharedFrameBuffer::AttachmentPointer()));
    EXPECT_FALSE(detached.isAttached());
    EXPECT_EQ(destroyed, 3);
}

TEST(SharedFrameBuffer, theOwnerRecordReadsTheFrameInPlace)
{
    const QByteArray bytes = codedFrame({{0, 2, 3}, {1, 1, 4}});
    const SharedFrameBuffer frame = SharedFrameBuffer::create(9, bytes);
    const FrameRecord record = frame.ownerRecord();
    EXPECT_EQ(record.data(), bytes.constData());
    EXPECT_EQ(record.size(), bytes.size());
    EXPECT_EQ(record.findGroup(1).beamCount(), 1u);
}

// Receives frames through a connection by signature.
class FrameReceiver : public QObject
{
    Q_OBJECT

public slots:
    void take(const SharedFrameBuffer &frame) { frames.append(frame); }

public:
    QList<SharedFrameBuffer> frames;
};

TEST(SharedFrameBuffer, aQueuedConnectionCarriesAFrameInAProgramWithoutAcquisitionLink)
{
    FrameProcessingWorker worker;
    FrameReceiver receiver;
    ASSERT_TRUE(QObject::connect(&worker, SIGNAL(frameProcessed(SharedFrameBuffer)), &receiver,
                                 SLOT(take(SharedFrameBuffer)), Qt::QueuedConnection));
    const SharedFrameBuffer frame = SharedFrameBuffer::create(11, QByteArray(32, 'q'));
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&worker, "processFrame", Qt::QueuedConnection, Q_ARG(SharedFrameBuffer, frame)));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(receiver.frames.size(), 1);
    EXPECT_EQ(receiver.frames.first(), frame);
    EXPECT_EQ(receiver.frames.first().size(), 11u);
}

// The samples of a group, as codedFrame writes them.
std::vector<qint16> codedSamples(quint32 group, quint32 beams, quint32 samples)
{
    std::vector<qint16> coded;
    for (quint32 b = 0; b < beams; ++b) {
        for (quint32 i = 0; i < samples; ++i)
            coded.push_back(codedSample(group, b, i));
    }
    return coded;
}

// Three groups numbered 0 to 2: 3 beams of 5, 2 of 4 and 4 of 6 samples.
const std::vector<GroupShape> kThreeGroups = {{0, 3, 5}, {1, 2, 4}, {2, 4, 6}};
constexpr int kSecondHeader = 256 + 3 * 16 + 2 * 15;
constexpr int kThirdHeader = kSecondHeader + 256 + 2 * 16 + 2 * 8;

// Group 0 and 1 count their beams in the short form only, and give no
// number of trailing bytes.
QByteArray withUnsetCounts(QByteArray frame)
{
    setWord(frame, 56, 0);
    setWord(frame, kSecondHeader + 56, GroupHeader::kNotSet);
    setWord(frame, 72, GroupHeader::kNotSet);
    setWord(frame, kSecondHeader + 72, GroupHeader::kNotSet);
    return frame;
}

TEST(SharedFrameBuffer, findRecordCopiesTheSamplesOfTheGroupFoundByTheWalk)
{
    struct Case
    {
        const char *what;
        QByteArray frame;
        quint32 group;
        int rows;
        int columns;
        std::vector<qint16> expected;
    };
    const QByteArray three = codedFrame(kThreeGroups);
    const Case cases[] = {
        {"group 0, whole", three, 0, 3, 5, codedSamples(0, 3, 5)},
        {"group 2, whole", three, 2, 4, 6, codedSamples(2, 4, 6)},
        {"group 2 after groups of unset counts", withUnsetCounts(three), 2, 4, 6, codedSamples(2, 4, 6)},
        {"group 1 after a group of unset counts", withUnsetCounts(three), 1, 2, 4, codedSamples(1, 2, 4)},
        {"the first beam of group 2", three, 2, 1, 6, codedSamples(2, 1, 6)},
        {"group 1 of groups numbered 0, 2, 3 is group 2", codedFrame({{0, 1, 2}, {2, 2, 3}, {3, 1, 1}}), 1, 2, 3,
         codedSamples(2, 2, 3)},
        {"nothing asked", three, 1, 0, 4, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const GuardedBytes guarded(c.frame);
        const SharedFrameBuffer frame =
            SharedFrameBuffer::create(4, QByteArray::fromRawData(guarded.data(), int(guarded.size())));
        std::vector<qint16> target(c.expected.size() + 1, -1);
        ASSERT_TRUE(frame.findRecord(target.data(), c.rows, c.columns, c.group));
        EXPECT_EQ(std::vector<qint16>(target.begin(), target.end() - 1), c.expected);
        EXPECT_EQ(target.back(), -1) << "nothing beyond the block";
    }
}

TEST(SharedFrameBuffer, findRecordCopiesNothingFromADamagedFrameAndLogsOneLineNamingIt)
{
    struct Case
    {
        const char *what;
        std::function<void(QByteArray &)> damage;
        quint32 group;
        int rows;
        int columns;
    };
    const Case cases[] = {
        {"the last group cut one byte short", [](QByteArray &f) { f.chop(1); }, 2, 1, 1},
        {"the frame cut inside the first header", [](QByteArray &f) { f.truncate(200); }, 0, 1, 1},
        {"more beams than the frame holds", [](QByteArray &f) { setWord(f, kSecondHeader + 56, 400); }, 1, 1, 1},
        {"more beams on the way to the group", [](QByteArray &f) { setWord(f, kSecondHeader + 56, 400); }, 2, 1, 1},
        {"trailing bytes beyond the end", [](QByteArray &f) { setWord(f, kThirdHeader + 72, 0x7fffffff); }, 2, 1, 1},
        {"a group count of none", [](QByteArray &f) { setWord(f, 4, 0); }, 0, 1, 1},
        {"a group count beyond eight", [](QByteArray &f) { setWord(f, 4, 9); }, 0, 1, 1},
        {"a group beyond the count", [](QByteArray &) {}, 3, 1, 1},
        {"numbers that end before the group", [](QByteArray &f) { setWord(f, kSecondHeader + 4, 2); }, 2, 1, 1},
        {"more samples than the group holds", [](QByteArray &) {}, 1, 2, 5},
        {"more beams than the group holds", [](QByteArray &) {}, 0, 4, 5},
        {"a block beyond every count", [](QByteArray &) {}, 0, 0x7fffffff, 0x7fffffff},
        {"negative rows", [](QByteArray &) {}, 0, -1, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = codedFrame(kThreeGroups);
        c.damage(bytes);
        const GuardedBytes guarded(bytes);
        const SharedFrameBuffer frame =
            SharedFrameBuffer::create(12, QByteArray::fromRawData(guarded.data(), int(guarded.size())));
        std::vector<qint16> target(32, -1);
        EXPECT_FALSE(frame.findRecord(target.data(), c.rows, c.columns, c.group));
        EXPECT_EQ(target, std::vector<qint16>(32, -1));
        const QStringList errors = takeLoggedErrors();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().contains(QLatin1String("Frame 12"))) << errors.first().toStdString();
    }

    qint16 sample = -1;
    EXPECT_FALSE(SharedFrameBuffer().findRecord(&sample, 1, 1, 0));
    EXPECT_FALSE(SharedFrameBuffer::create(13, QByteArray()).findRecord(&sample, 1, 1, 0));
    EXPECT_FALSE(SharedFrameBuffer::create(14, codedFrame(kThreeGroups)).findRecord(nullptr, 1, 1, 0));
    EXPECT_EQ(sample, -1);
    EXPECT_EQ(takeLoggedErrors().size(), 3);
}

} // namespace sharedframebuffertest

#include "sharedframebuffer_test.moc"
