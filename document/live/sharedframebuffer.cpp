#include "document/live/sharedframebuffer.h"

#include "document/live/linkanchor.h"

#include <QSharedData>

class SharedFrameBuffer::Holder : public QSharedData
{
public:
    Holder(quint64 number, const QByteArray &frame, std::shared_ptr<LinkAnchor> owner)
        : number(number)
        , frame(frame)
        , owner(std::move(owner))
    {
    }
    ~Holder()
    {
        if (owner)
            owner->frameReleased(number);
    }

    const quint64 number;
    const QByteArray frame;
    const std::shared_ptr<LinkAnchor> owner;
};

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

void SharedFrameBuffer::release()
{
    m_holder.reset();
}
