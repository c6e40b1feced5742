#pragma once

#include "document/frames/framerecord.h" // returned by value

#include <QByteArray>
#include <QExplicitlySharedDataPointer>
#include <QMetaType>
#include <QSharedData> // base of the attachment

#include <memory>

class LinkAnchor;

// A handle of one acquired frame, its number and bytes: copies share one
// holder, so a frame reaches views, exporters and the recording without its
// bytes being copied. A default handle is the empty frame (number 0), which
// has no holder and frees nothing. The counts are atomic: handles cross
// threads. A frame made for an acquisition link tells the link, through its
// anchor, when its last handle is dropped. The type is registered with the
// meta-type system before main, so queued connections carry it in every
// program.
class SharedFrameBuffer
{
public:
    // What the users of a frame keep with it (what they made of its bytes),
    // shared by every handle of the frame and released with its holder.
    class Attachment : public QSharedData
    {
    public:
        virtual ~Attachment();
    };
    using AttachmentPointer = QExplicitlySharedDataPointer<Attachment>;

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
    // The frame record over the bytes, null for the empty frame; valid while
    // a handle of the frame lives.
    FrameRecord ownerRecord() const;
    // Drops this handle's share; the handle is the empty frame after. clear
    // and release are one operation: a handle never designates a holder it
    // does not share.
    void clear();
    void release() { clear(); }

    // From any thread: the frame keeps the object from now on (none for a
    // null pointer), in place of the one it kept; the one it kept is let go
    // after the swap. The empty frame keeps nothing: false for it.
    bool reset(const AttachmentPointer &object);
    bool isAttached() const;
    AttachmentPointer attachment() const;

    // Copies the first rows · columns samples of the group record that the
    // frame's walk finds for the group number (the first one numbered not
    // below it) into target, beam after beam. Nothing is copied, and one
    // error line names the frame, when: the frame is empty; its group count
    // is outside 1 to 8 or not above the number; a record on the way is
    // shorter than its header says; no group is found; or the block asked
    // is not inside the group's samples.
    bool findRecord(qint16 *target, int rows, int columns, quint32 groupNumber) const;

    bool operator==(const SharedFrameBuffer &other) const { return m_holder == other.m_holder; }

private:
    class Holder;
    QExplicitlySharedDataPointer<Holder> m_holder;
};

Q_DECLARE_METATYPE(SharedFrameBuffer)
