#include "document/live/sharedframebuffer.h"

#include "document/live/linkanchor.h"

#include "support/logging.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtEndian>

namespace {

// Before main runs: queued connections of any program carry frames, whether
// or not it ever builds an acquisition link.
const int g_sharedFrameBufferTypeId = qRegisterMetaType<SharedFrameBuffer>("SharedFrameBuffer");

} // namespace

class SharedFrameBuffer::Holder : public QSharedData
{
public:
    Holder(quint64 number, const QByteArray &frame, std::shared_ptr<LinkAnchor> owner)
        : number(number)
        , frame(frame)
        , owner(std::move(owner))
    {
    }
    // The owner hears of the release first; the attachment goes after,
    // with the members.
    ~Holder()
    {
        if (owner)
            owner->frameReleased(number);
    }

    const quint64 number;
    const QByteArray frame;
    const std::shared_ptr<LinkAnchor> owner;
    // Handles of other threads swap and read it.
    mutable QMutex attachmentMutex;
    AttachmentPointer attachment;
};

SharedFrameBuffer::Attachment::~Attachment() = default;

SharedFrameBuffer::SharedFrameBuffer() = default;
SharedFrameBuffer::SharedFrameBuffer(const SharedFrameBuffer &other) = default;
SharedFrameBuffer &SharedFrameBuffer::operator=(const SharedFrameBuffer &other) = default;
SharedFrameBuffer::~SharedFrameBuffer() = default;

SharedFrameBuffer SharedFrameBuffer::create(quint64 number, const QByteArray &frame, std::shared_ptr<LinkAnchor> owner)
{
    SharedFrameBuffer buffer;
    buffer.m_holder = new Holder(number, frame, std::move(owner));
    return buffer;
}

quint64 SharedFrameBuffer::size() const
{
    return m_holder ? m_holder->number : 0;
}

const QByteArray &SharedFrameBuffer::data() const
{
    static const QByteArray none;
    return m_holder ? m_holder->frame : none;
}

FrameRecord SharedFrameBuffer::ownerRecord() const
{
    return m_holder ? FrameRecord(m_holder->frame) : FrameRecord();
}

void SharedFrameBuffer::clear()
{
    m_holder.reset();
}

bool SharedFrameBuffer::reset(const AttachmentPointer &object)
{
    if (!m_holder)
        return false;
    AttachmentPointer previous = object;
    {
        QMutexLocker locker(&m_holder->attachmentMutex);
        m_holder->attachment.swap(previous);
    }
    // Released outside the mutex: its destructor may reach the frame.
    previous.reset();
    return true;
}

bool SharedFrameBuffer::isAttached() const
{
    return bool(attachment());
}

SharedFrameBuffer::AttachmentPointer SharedFrameBuffer::attachment() const
{
    if (!m_holder)
        return {};
    QMutexLocker locker(&m_holder->attachmentMutex);
    return m_holder->attachment;
}

bool SharedFrameBuffer::findRecord(qint16 *target, int rows, int columns, quint32 groupNumber) const
{
    if (rows < 0 || columns < 0 || (!target && rows > 0 && columns > 0)) {
        logError(QStringLiteral("Frame %1: no place to copy %2 x %3 samples of group %4 into")
                     .arg(size())
                     .arg(rows)
                     .arg(columns)
                     .arg(groupNumber));
        return false;
    }
    if (!m_holder || m_holder->frame.isEmpty()) {
        logError(QStringLiteral("Frame %1 holds no bytes: there are no samples of group %2 to copy")
                     .arg(size())
                     .arg(groupNumber));
        return false;
    }
    const FrameRecord record = ownerRecord();
    const GroupHeader group = record.findGroup(groupNumber);
    if (group.isNull()) {
        logError(QStringLiteral("Frame %1 holds no whole group record for group %2 in its %3 bytes")
                     .arg(size())
                     .arg(groupNumber)
                     .arg(record.size()));
        return false;
    }
    const quint64 asked = quint64(rows) * quint64(columns);
    const quint64 held = quint64(group.beamCount()) * quint64(group.samplesPerBeam());
    if (asked > held) {
        logError(QStringLiteral("Frame %1: %2 x %3 samples asked of group %4, which holds %5")
                     .arg(size())
                     .arg(rows)
                     .arg(columns)
                     .arg(group.groupNumber())
                     .arg(held));
        return false;
    }
    if (asked > 0)
        qFromLittleEndian<qint16>(group.sampleArea(), qsizetype(asked), target);
    return true;
}
