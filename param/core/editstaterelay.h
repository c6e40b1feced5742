#pragma once

#include <QAtomicInt>
#include <QMetaObject> // the relay holds its connection

namespace hmi {
namespace param {

class EditStateEmission;
class Param;

// A place in a list of the children an edit-state relay reaches, in the
// order of their construction: a child's own place, the list's head, or an
// emission's mark of how far it has got.
struct EditRelayLink
{
    EditRelayLink *previous = nullptr;
    EditRelayLink *next = nullptr;
    // Null for a head or a mark.
    Param *node = nullptr;
};

// Carries a node's edit-state signal on to the nodes constructed as its
// children, as a signal-to-signal connection per child would, with one
// connection for all the children constructed between two connections of
// other receivers to the signal: the children constructed before any other
// receiver connected are reached through a connection of the node to itself
// (Param::relayEditState), the later ones through a relay per such block.
// Each sits among the other receivers' connections where the children's own
// would, and emits the signal on its children in the order of their
// construction. As with the children's own connections, an emission reaches
// no child constructed after it began, skips a child destroyed meanwhile and
// ends when the sender is destroyed; a child living in another thread gets
// it queued; a child moved to another parent stays with the node it was
// constructed under; cutting the signal's connections cuts the relays'.
class EditStateRelay
{
public:
    // Called by the constructor of the child, constructed under the sender.
    static void relayTo(Param *sender, Param *child);
    // The child leaves the relay that reaches it, when one does.
    static void forget(Param *child);
    // Called by the sender's destructor: its relays reach nobody any more.
    static void releaseAll(Param *sender);
    // Notes that a receiver other than a relay connects to the sender's
    // edit-state signal: the children constructed from now on come after it.
    static void receiverConnected(Param *sender);
    // The signal of the sender reaches the children constructed before any
    // other receiver connected.
    static void relayToFirstChildren(Param *sender);

    EditStateRelay(const EditStateRelay &) = delete;
    EditStateRelay &operator=(const EditStateRelay &) = delete;

private:
    class Call;

    explicit EditStateRelay(EditStateRelay *previous);
    ~EditStateRelay();

    void ref() { m_refs.ref(); }
    void deref();
    static void relayThrough(EditRelayLink &head, Param *sender);

    // The sender's chain of its relays and the connection's slot hold it.
    QAtomicInt m_refs{1};
    // The sender's relay made before this one.
    EditStateRelay *m_previous;
    EditRelayLink m_head;
    QMetaObject::Connection m_connection;
};

// One emission of a node's edit-state signal by the core: the relays reach
// only the children constructed before it began. An emission of the signal
// from elsewhere reaches every child constructed so far.
class EditStateEmission
{
public:
    explicit EditStateEmission(Param *sender);
    ~EditStateEmission();
    EditStateEmission(const EditStateEmission &) = delete;
    EditStateEmission &operator=(const EditStateEmission &) = delete;

private:
    friend class EditStateRelay;

    // Null once the sender is destroyed during the emission.
    Param *m_sender;
    EditStateEmission *m_enclosing;
    quint64 m_outerReach;
};

} // namespace param
} // namespace hmi
