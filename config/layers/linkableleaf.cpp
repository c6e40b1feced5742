/*
 * Joins coordinate leaves of cursor points into doubly linked chains and carries values along
 * them. link() checks the files, the chains and the value class, splices the follower's chain
 * behind the leader's and then copies the leader's value. Later changes travel through
 * pushToNeighbours, one neighbour at a time, with copyKeepingMoved keeping an unset moved flag of
 * the receiving layer unset. link(), the destructor and unlinkCursorChains take the parameter
 * lock; leaveChain and the push functions take none themselves.
 */
#include "config/layers/linkableleaf.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"

#include "param/core/paramlocker.h"
#include "param/enums/enumvaluename.h"
#include "param/values/parentorthrow.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QScopedValueRollback>

#include <exception>
#include <typeinfo>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace linkableleaf {

LinkableLeaf *linkOf(Param *node)
{
    // A cross-cast: a null node or one that is not linkable gives null, which the chain walks read
    // as the end.
    return dynamic_cast<LinkableLeaf *>(node);
}

// The layers of the two points lie in one file; else one error line.
bool sameFileOrLogged(const LinkableLeaf &follower, const LinkableLeaf &leader)
{
    const Param *followerPoint = parentOrThrow(follower.node());
    const Param *leaderPoint = parentOrThrow(leader.node());
    // enclosing() throws when a point lies in no layer, so such a leaf raises an exception instead
    // of the error line.
    if (LayerProperties::sameFile(LayerProperties::enclosing(followerPoint), LayerProperties::enclosing(leaderPoint)))
        return true;
    logError(QStringLiteral("Cursor %1 (point %2) cannot lead cursor %3 (point %4) along %5: "
                            "they show different files.")
                 .arg(LayerProperties::layerIdOf(leaderPoint))
                 .arg(LayerProperties::indexInLayer(leaderPoint))
                 .arg(LayerProperties::layerIdOf(followerPoint))
                 .arg(LayerProperties::indexInLayer(followerPoint))
                 .arg(hmi::param::enumValueName<TenWayChoice>(follower.axisKind())));
    return false;
}

} // namespace linkableleaf

LinkableLeaf::LinkableLeaf(Param *self)
    : m_self(self)
{
}

LinkableLeaf::~LinkableLeaf()
{
    // In a LinkedLeaf this part is destroyed before Base, so m_self is still a live node while the
    // neighbours are joined.
    ParamLocker locker;
    leaveChain();
}

LinkableLeaf *LinkableLeaf::nextInChain() const
{
    return linkableleaf::linkOf(m_next.data());
}

LinkableLeaf *LinkableLeaf::previousInChain() const
{
    return linkableleaf::linkOf(m_previous.data());
}

bool LinkableLeaf::allowsCrossFileLink() const
{
    return false;
}

bool LinkableLeaf::isChainedTo(const LinkableLeaf &other) const
{
    if (&other == this)
        return true;
    // Both walks end because link() refuses leaves that are already chained, so no chain closes
    // into a ring.
    for (const LinkableLeaf *at = nextInChain(); at; at = at->nextInChain()) {
        if (at == &other)
            return true;
    }
    for (const LinkableLeaf *at = previousInChain(); at; at = at->previousInChain()) {
        if (at == &other)
            return true;
    }
    return false;
}

void LinkableLeaf::leaveChain()
{
    LinkableLeaf *next = nextInChain();
    // In a chain A, B, C, when B leaves, C's previous becomes A and, below, A's next becomes C.
    if (next && next != this)
        next->m_previous = m_previous;
    LinkableLeaf *previous = previousInChain();
    if (previous && previous != this)
        previous->m_next = m_next;
    // With both ends cleared, a second call finds no neighbours and changes nothing.
    m_next.clear();
    m_previous.clear();
}

void LinkableLeaf::copyKeepingMoved(LinkableLeaf &target, const LinkableLeaf &source)
{
    const Param *point = parentOrThrow(target.node());
    // Read before the value is taken, because the setter may mark the layer as moved; a flag that
    // was already true is left alone.
    const bool moved = LayerProperties::linkFlag(point);
    target.takeValueOf(source);
    if (!moved)
        LayerProperties::setLinkFlag(point, false);
}

void LinkableLeaf::link(LinkableLeaf &follower, LinkableLeaf &leader)
{
    ParamLocker locker;
    if (!follower.allowsCrossFileLink() && !linkableleaf::sameFileOrLogged(follower, leader))
        return;
    if (follower.isChainedTo(leader))
        return;
    // Before the chains are joined: a chain of two value classes could not
    // pass a change along.
    if (!follower.takesValuesOf(leader))
        throw std::bad_cast();
    // Linking follower D of chain C, D to leader A of chain A, B finds tail B and head C, which
    // gives A, B, C, D.
    LinkableLeaf *tail = &leader;
    while (LinkableLeaf *next = tail->nextInChain())
        tail = next;
    LinkableLeaf *head = &follower;
    while (LinkableLeaf *previous = head->previousInChain())
        head = previous;
    tail->m_next = head->m_self;
    if (head->previousInChain() != tail)
        head->m_previous = tail->m_self;
    // The copy comes after the splice, so a push started by the follower's setter already runs
    // along the joined chain.
    copyKeepingMoved(follower, leader);
}

void LinkableLeaf::pushToNeighbours()
{
    // When A's push sets B and B's push sets A again, the push that A would start from that ends
    // here.
    if (m_pushing)
        return;
    // The rollback clears the flag on an exception too; otherwise the leaf would never push again.
    const QScopedValueRollback<bool> pushing(m_pushing, true);
    if (LinkableLeaf *next = nextInChain())
        copyKeepingMoved(*next, *this);
    if (LinkableLeaf *previous = previousInChain())
        copyKeepingMoved(*previous, *this);
}

void LinkableLeaf::pushToNeighboursLogged()
{
    try {
        pushToNeighbours();
    } catch (const HException &e) {
        logError(QStringLiteral("The cursors linked with %1 do not follow it: %2").arg(m_self->path(), e.message()));
    } catch (const std::exception &e) {
        logError(QStringLiteral("The cursors linked with %1 do not follow it, failing with: %2")
                     .arg(m_self->path(), QString::fromUtf8(e.what())));
    }
}

void unlinkCursorChains(CursorMeasurements *point)
{
    ParamLocker locker;
    point->ultrasoundPosition()->leaveChain();
    point->beamIndex()->leaveChain();
    point->amplitude()->leaveChain();
    point->scanPosition()->leaveChain();
    point->indexStep()->leaveChain();
    if (point->dataCoordinates()->isTripleEnabled()) {
        for (int index = 0; index < 3; ++index)
            dynamic_cast<LinkableLeaf &>(*point->dataCoordinates()->reading(index)).leaveChain();
    }
    point->sampleIndex()->leaveChain();
}
