#include "document/live/sharedframebuffer.h"

#include <QSharedData>

class SharedFrameBuffer::Holder : public QSharedData
{
public:
    Holder(quint64 number, const QByteArray &frame)
        : number(number)
        , frame(frame)
    {
    }

    const quint64 number;
    const QByteArray frame;
};

SharedFrameBuffer::SharedFrameBuffer() = default;
SharedFrameBuffer::SharedFrameBuffer(const SharedFrameBuffer &other) = default;
SharedFrameBuffer &SharedFrameBuffer::operator=(const SharedFrameBuffer &other) = default;
SharedFrameBuffer::~SharedFrameBuffer() = default;

SharedFrameBuffer SharedFrameBuffer::create(quint64 number, const QByteArray &frame)
{
    SharedFrameBuffer buffer;
    buffer.m_holder = new Holder(number, frame);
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
