#pragma once

#include <QObject> // base class

#include <memory>

class AcquisitionLink;

// What other threads hold of an acquisition link: a frame whose last handle
// is dropped and an instrument that signals new frames reach the link
// through it, and find it gone once the link is destroyed. The link is
// destroyed and detached only under the parameter lock, so whatever holds
// the lock and finds it here may use it. The anchor lives in the link's
// thread and is deleted there when its last holder lets it go.
class LinkAnchor : public QObject, public std::enable_shared_from_this<LinkAnchor>
{
    Q_OBJECT

public:
    static std::shared_ptr<LinkAnchor> create(AcquisitionLink *link);
    ~LinkAnchor() override;

    // Under the parameter lock: the link is gone.
    void detach();

    // From any thread: the frame of the number is released. In the link's
    // thread the link is told at once; other threads never wait for the
    // parameter lock here, they hand the number over to the link's thread.
    void frameReleased(quint64 number);
    // In the calling thread, under the parameter lock: the link fetches the
    // instrument's new frames.
    void fetchFrames();

private:
    explicit LinkAnchor(AcquisitionLink *link);
    void tellLink(quint64 number);

    AcquisitionLink *m_link; // guarded by the parameter lock
};
