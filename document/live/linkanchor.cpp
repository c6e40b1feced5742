#include "document/live/linkanchor.h"

#include "document/live/acquisitionlink.h"

#include "param/core/paramlocker.h"

#include <QThread>

std::shared_ptr<LinkAnchor> LinkAnchor::create(AcquisitionLink *link)
{
    // Dropped by whichever thread lets the last frame go; deleted in the
    // anchor's own thread. There it goes at once: the last handle may be a
    // queued release that the application deletes at exit with its event
    // list locked, where posting a deferred delete would wait forever.
    return std::shared_ptr<LinkAnchor>(new LinkAnchor(link), [](LinkAnchor *anchor) {
        if (QThread::currentThread() == anchor->thread())
            delete anchor;
        else
            anchor->deleteLater();
    });
}

LinkAnchor::LinkAnchor(AcquisitionLink *link)
    : m_link(link)
{
}

LinkAnchor::~LinkAnchor() = default;

void LinkAnchor::detach()
{
    hmi::param::ParamLocker locker;
    m_link = nullptr;
}

void LinkAnchor::frameReleased(quint64 number)
{
    if (QThread::currentThread() == thread()) {
        tellLink(number);
        return;
    }
    // A worker that the link waits for under the lock may drop a frame: it
    // must not wait for the lock itself.
    QMetaObject::invokeMethod(
        this, [self = shared_from_this(), number] { self->tellLink(number); }, Qt::QueuedConnection);
}

void LinkAnchor::tellLink(quint64 number)
{
    hmi::param::ParamLocker locker;
    if (m_link)
        m_link->frameReleased(number);
}

void LinkAnchor::fetchFrames()
{
    hmi::param::ParamLocker locker;
    if (m_link)
        m_link->fetchFrames();
}
