#include "document/live/acquisitionlink.h"

#include "config/views/dataviewparams.h"
#include "config/views/layermembernode.h"
#include "config/views/viewlist.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

namespace {

const QEvent::Type kFrameEventType = QEvent::Type(5329);

// One frame for one method of a receiver of the link's own thread.
class LinkFrameEvent : public QEvent
{
public:
    LinkFrameEvent(const SharedFrameBuffer &frame, const QByteArray &method)
        : QEvent(kFrameEventType)
        , frame(frame)
        , method(method)
    {
    }
    const SharedFrameBuffer frame;
    const QByteArray method;
};

// "1slotName(SharedFrameBuffer)" -> "slotName".
QByteArray linkMethodName(const char *member)
{
    QByteArray text(member ? member : "");
    if (!text.isEmpty() && text.at(0) >= '0' && text.at(0) <= '9')
        text.remove(0, 1);
    const int bracket = text.indexOf('(');
    return bracket < 0 ? text : text.left(bracket);
}

} // namespace

AcquisitionLink::AcquisitionLink(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
    , LiveDataSource(this)
{
    qRegisterMetaType<SharedFrameBuffer>();
}

AcquisitionLink::~AcquisitionLink()
{
    QMutexLocker locker(&m_mutex);
    for (const Receiver &receiver : qAsConst(m_receivers)) {
        if (receiver.object)
            receiver.object->removeEventFilter(this);
    }
}

bool AcquisitionLink::addFrameReceiver(QObject *receiver, const char *member)
{
    if (!receiver || !member)
        return false;
    if (receiver->thread() != thread()) {
        // A second registration replaces the first: one connection per pair.
        disconnect(this, SIGNAL(frameReady(SharedFrameBuffer)), receiver, member);
        return bool(connect(this, SIGNAL(frameReady(SharedFrameBuffer)), receiver, member, Qt::QueuedConnection));
    }
    const QByteArray method = linkMethodName(member);
    QMutexLocker locker(&m_mutex);
    receiver->installEventFilter(this);
    for (const Receiver &known : qAsConst(m_receivers)) {
        if (known.object == receiver && known.method == method)
            return true;
    }
    m_receivers.append({receiver, method});
    return true;
}

bool AcquisitionLink::removeFrameReceiver(QObject *receiver, const char *member)
{
    if (!receiver || !member)
        return false;
    if (receiver->thread() != thread())
        return disconnect(this, SIGNAL(frameReady(SharedFrameBuffer)), receiver, member);
    const QByteArray method = linkMethodName(member);
    QMutexLocker locker(&m_mutex);
    bool removed = false;
    for (int i = m_receivers.size() - 1; i >= 0; --i) {
        if (m_receivers.at(i).object == receiver && m_receivers.at(i).method == method) {
            m_receivers.removeAt(i);
            removed = true;
        }
    }
    // Another method of the receiver still takes frames through the filter.
    if (!hasReceiverLocked(receiver))
        receiver->removeEventFilter(this);
    return removed;
}

bool AcquisitionLink::hasReceiverLocked(const QObject *receiver) const
{
    for (const Receiver &known : m_receivers) {
        if (known.object == receiver)
            return true;
    }
    return false;
}

SharedFrameBuffer AcquisitionLink::lastFrame() const
{
    QMutexLocker locker(&m_mutex);
    return m_lastFrame;
}

void AcquisitionLink::setRecording(bool)
{
    // Recording belongs to an attached instrument; a file that is only
    // viewed has none.
}

bool AcquisitionLink::isIdle() const
{
    return true;
}

double AcquisitionLink::frameRate() const
{
    return 0.0;
}

void AcquisitionLink::setCurrentPosition(int flags, double scanValue, double indexValue)
{
    hmi::param::ParamLocker locker;
    if (flags & 1)
        position()->rawScanPosition()->setValue(scanValue);
    if (flags & 2)
        position()->rawIndexPosition()->setValue(indexValue);
    // The views keep the position they show in a member of their own; the
    // 3D views show none.
    const hmi::param::XmlSnapshot snapshot(position());
    for (hmi::param::Param *view : views()->children()) {
        if (auto *dataView = dynamic_cast<DataViewParams *>(view))
            snapshot.restoreInto(dataView->dataPosition());
    }
}

void AcquisitionLink::distributeFrame(const SharedFrameBuffer &frame)
{
    {
        QMutexLocker locker(&m_mutex);
        m_lastFrame = frame;
        for (const Receiver &receiver : qAsConst(m_receivers)) {
            if (receiver.object)
                QCoreApplication::postEvent(receiver.object, new LinkFrameEvent(frame, receiver.method));
        }
    }
    emit frameReady(frame);
}

bool AcquisitionLink::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != kFrameEventType)
        return Param::eventFilter(watched, event);
    const auto *frameEvent = static_cast<const LinkFrameEvent *>(event);
    QMetaObject::invokeMethod(watched, frameEvent->method.constData(), Qt::DirectConnection,
                              Q_ARG(SharedFrameBuffer, frameEvent->frame));
    return true;
}
