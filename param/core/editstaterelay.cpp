#include "param/core/editstaterelay.h"

#include "param/core/param.h"
#include "param/core/param_p.h"

#include <QThread>

namespace hmi {
namespace param {

namespace {

// Set while the relays connect, so that their own connections are not
// taken for other receivers'. The library is linked, never loaded at run
// time: its thread-local data may be reached without a call.
thread_local bool t_relayConnecting __attribute__((tls_model("initial-exec"))) = false;

class RelayConnecting
{
public:
    RelayConnecting() { t_relayConnecting = true; }
    ~RelayConnecting() { t_relayConnecting = false; }
    RelayConnecting(const RelayConnecting &) = delete;
    RelayConnecting &operator=(const RelayConnecting &) = delete;
};

void appendRelayLink(EditRelayLink &head, EditRelayLink *link)
{
    if (!head.next) {
        head.next = &head;
        head.previous = &head;
    }
    link->previous = head.previous;
    link->next = &head;
    head.previous->next = link;
    head.previous = link;
}

void insertRelayLinkAfter(EditRelayLink *place, EditRelayLink *link)
{
    link->previous = place;
    link->next = place->next;
    place->next->previous = link;
    place->next = link;
}

void unlinkRelayLink(EditRelayLink *link)
{
    if (!link->next)
        return;
    link->previous->next = link->next;
    link->next->previous = link->previous;
    link->previous = nullptr;
    link->next = nullptr;
}

// Every place leaves the list, the marks of running emissions too.
void releaseRelayLinks(EditRelayLink &head)
{
    if (!head.next)
        return;
    for (EditRelayLink *link = head.next; link != &head;) {
        EditRelayLink *next = link->next;
        link->previous = nullptr;
        link->next = nullptr;
        link = next;
    }
    head.previous = nullptr;
    head.next = nullptr;
}

// An emission's place in a list; it leaves the list however the emission ends.
struct RelayMark
{
    RelayMark() = default;
    RelayMark(const RelayMark &) = delete;
    RelayMark &operator=(const RelayMark &) = delete;
    ~RelayMark() { unlinkRelayLink(&link); }

    EditRelayLink link;
};

int editStateSignalIndex()
{
    static const int index = Param::staticMetaObject.indexOfSignal("editStateChanged()");
    return index;
}

int editStateRelaySlotIndex()
{
    static const int index = Param::staticMetaObject.indexOfSlot("relayEditState()");
    return index;
}

} // namespace

// The connection's slot: its reference keeps the relay while it runs, even
// when a receiver destroys the sender meanwhile.
class EditStateRelay::Call
{
public:
    Call(EditStateRelay *relay, Param *sender)
        : m_relay(relay)
        , m_sender(sender)
    {
        m_relay->ref();
    }
    Call(const Call &other)
        : m_relay(other.m_relay)
        , m_sender(other.m_sender)
    {
        if (m_relay)
            m_relay->ref();
    }
    Call(Call &&other) noexcept
        : m_relay(other.m_relay)
        , m_sender(other.m_sender)
    {
        other.m_relay = nullptr;
    }
    Call &operator=(const Call &) = delete;
    ~Call()
    {
        if (m_relay)
            m_relay->deref();
    }

    void operator()() const { EditStateRelay::relayThrough(m_relay->m_head, m_sender); }

private:
    EditStateRelay *m_relay;
    Param *m_sender;
};

EditStateRelay::EditStateRelay(EditStateRelay *previous)
    : m_previous(previous)
{
}

EditStateRelay::~EditStateRelay() = default;

void EditStateRelay::deref()
{
    if (!m_refs.deref())
        delete this;
}

void EditStateRelay::relayTo(Param *sender, Param *child)
{
    ParamPrivate *sd = sender->privateData();
    if (sd->editReceiverConnected.load(std::memory_order_relaxed)
        && sd->editReceiverConnected.exchange(false, std::memory_order_relaxed)) {
        sd->editFirstClosed = true;
        sd->editRelayOpen = false;
    }
    // A connection cut (a disconnection of the signal's receivers) reaches
    // its children no more; later children need another.
    if (!sd->editFirstClosed && sd->editFirstMade && !sd->editFirstConnection)
        sd->editFirstClosed = true;
    EditRelayLink *head;
    if (!sd->editFirstClosed) {
        if (!sd->editFirstMade) {
            const RelayConnecting connecting;
            sd->editFirstConnection = QMetaObject::connect(sender, editStateSignalIndex(), sender,
                                                           editStateRelaySlotIndex(), Qt::DirectConnection);
            sd->editFirstMade = true;
        }
        head = &sd->editChildren;
    } else {
        EditStateRelay *relay = sd->editRelayOpen ? sd->editRelays : nullptr;
        if (!relay || !relay->m_connection) {
            relay = new EditStateRelay(sd->editRelays);
            sd->editRelays = relay;
            sd->editRelayOpen = true;
            const RelayConnecting connecting;
            relay->m_connection =
                QObject::connect(sender, &Param::editStateChanged, sender, Call(relay, sender), Qt::DirectConnection);
        }
        head = &relay->m_head;
    }
    ParamPrivate *cd = child->privateData();
    cd->editLink.node = child;
    cd->editRelayJoined = sd->editEmissions;
    appendRelayLink(*head, &cd->editLink);
}

void EditStateRelay::forget(Param *child)
{
    unlinkRelayLink(&child->privateData()->editLink);
}

void EditStateRelay::releaseAll(Param *sender)
{
    ParamPrivate *sd = sender->privateData();
    for (EditStateEmission *emission = sd->editEmission; emission; emission = emission->m_enclosing)
        emission->m_sender = nullptr;
    sd->editEmission = nullptr;
    releaseRelayLinks(sd->editChildren);
    EditStateRelay *relay = sd->editRelays;
    while (relay) {
        releaseRelayLinks(relay->m_head);
        EditStateRelay *previous = relay->m_previous;
        relay->deref();
        relay = previous;
    }
    sd->editRelays = nullptr;
    sd->editRelayOpen = false;
}

void EditStateRelay::receiverConnected(Param *sender)
{
    if (!t_relayConnecting)
        sender->privateData()->editReceiverConnected.store(true, std::memory_order_relaxed);
}

void EditStateRelay::relayToFirstChildren(Param *sender)
{
    relayThrough(sender->privateData()->editChildren, sender);
}

void EditStateRelay::relayThrough(EditRelayLink &head, Param *sender)
{
    // Children that joined during the emission running now, or after it,
    // are not reached by it.
    const quint64 reach = sender->privateData()->editReach;
    QThread *const current = QThread::currentThread();
    RelayMark mark;
    for (EditRelayLink *link = head.next; link && link != &head;) {
        Param *child = link->node;
        if (!child || child->privateData()->editRelayJoined >= reach) {
            link = link->next;
            continue;
        }
        // The mark keeps the place while the child's receivers run, whatever
        // they destroy.
        insertRelayLinkAfter(link, &mark.link);
        if (child->thread() == current) {
            const EditStateEmission emission(child);
            emit child->editStateChanged();
        } else {
            QMetaObject::invokeMethod(child, "editStateChanged", Qt::QueuedConnection);
        }
        // A mark out of the list ends the loop: the sender has been destroyed.
        link = mark.link.next;
        unlinkRelayLink(&mark.link);
    }
}

EditStateEmission::EditStateEmission(Param *sender)
    : m_sender(sender)
{
    ParamPrivate *sd = sender->privateData();
    m_enclosing = sd->editEmission;
    m_outerReach = sd->editReach;
    sd->editEmission = this;
    sd->editReach = ++sd->editEmissions;
}

EditStateEmission::~EditStateEmission()
{
    if (!m_sender)
        return;
    ParamPrivate *sd = m_sender->privateData();
    sd->editEmission = m_enclosing;
    sd->editReach = m_outerReach;
}

} // namespace param
} // namespace hmi
