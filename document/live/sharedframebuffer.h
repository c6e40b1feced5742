#pragma once

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>

#include <memory>

class LinkAnchor;

// A handle of one acquired frame, its number and bytes: copies share one
// holder, so a frame reaches views, exporters and the recording without its
// bytes being copied. A default handle is the empty frame (number 0). The
// counts are atomic: handles cross threads. A frame made for an acquisition
// link tells the link, through its anchor, when its last handle is dropped.
class SharedFrameBuffer
{
public:
    SharedFrameBuffer();
    SharedFrameBuffer(const SharedFrameBuffer &other);
    SharedFrameBuffer &operator=(const SharedFrameBuffer &other);
    ~SharedFrameBuffer();
    static SharedFrameBuffer create(quint64 number, const QByteArray &frame,
                                    std::shared_ptr<LinkAnchor> owner = nullptr);

    // The frame number, 0 for the empty frame.
    quint64 size() const;
    const QByteArray &data() const;
    bool isEmpty() const { return !m_holder; }
    // Drops this handle's share; the handle is the empty frame after.
    void release();

    bool operator==(const SharedFrameBuffer &other) const { return m_holder == other.m_holder; }

private:
    class Holder;
    QExplicitlySharedDataPointer<Holder> m_holder;
};

Q_DECLARE_METATYPE(SharedFrameBuffer)
