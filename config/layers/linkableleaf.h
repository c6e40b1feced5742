#pragma once

#include "config/layers/axiskindid.h" // the kind a leaf measures along
#include "param/core/param.h"         // the chain guards nodes

#include <QPointer> // the neighbours are guarded

#include <utility>

class CursorMeasurements;

// One element of a chain of linked coordinate leaves: a leaf of a cursor
// point that follows, or leads, the same leaf of other cursors' points. The
// chain is a doubly linked list through guarded pointers, its first element
// the leader of the others; a change of one element reaches its neighbours
// through their own setters, and stops where a setter finds the value
// unchanged. A leaf leaves its chain when it is destroyed, joining its two
// neighbours.
class LinkableLeaf
{
public:
    explicit LinkableLeaf(hmi::param::Param *self);
    virtual ~LinkableLeaf();
    LinkableLeaf(const LinkableLeaf &) = delete;
    LinkableLeaf &operator=(const LinkableLeaf &) = delete;

    hmi::param::Param *node() const { return m_self; }
    // Null at the end, respectively the start, of the chain.
    LinkableLeaf *nextInChain() const;
    LinkableLeaf *previousInChain() const;

    // A leaf that answers true is linked without the same-file check.
    virtual bool allowsCrossFileLink() const;
    // The axis along which the leaf measures its point; a refused link
    // names the follower's.
    virtual TenWayChoice axisKind() const = 0;
    // Whether the other leaf's value can be handed to this one: chains hold
    // leaves of one value class only.
    virtual bool takesValuesOf(const LinkableLeaf &other) const = 0;

    // Whether the other leaf is found along the chain, in either direction.
    bool isChainedTo(const LinkableLeaf &other) const;
    // Takes the leaf out of its chain; the neighbours are joined.
    void leaveChain();

    // Links the follower behind the leader: the follower's whole chain comes
    // after the leader's whole chain, and the follower takes the leader's
    // value through its setter, leaving its layer's moved flag as it was.
    // Refused with one error line, naming both points and the follower's
    // axis kind, when the two lie in layers whose source scans differ in
    // name (unless the follower allows cross-file links); nothing happens
    // when they are chained already. HException code 3 for a leaf without
    // parent. Leaves of two value classes raise std::bad_cast, the chains
    // left as they were.
    static void link(LinkableLeaf &follower, LinkableLeaf &leader);

protected:
    // The leaf takes the other's value through its own setter.
    virtual void takeValueOf(const LinkableLeaf &other) = 0;
    // Hands the leaf's value to its next, then its previous neighbour;
    // their layers' moved flags stay as they were. A leaf that is handing its
    // value on hands nothing while that lasts: a value that comes back to it
    // around linked points that place their coordinates each in its own way
    // is taken, and goes no further.
    void pushToNeighbours();
    // The same inside an observer call: a failure is logged, not thrown.
    void pushToNeighboursLogged();

private:
    static void copyKeepingMoved(LinkableLeaf &target, const LinkableLeaf &source);

    hmi::param::Param *m_self;
    QPointer<hmi::param::Param> m_next;
    QPointer<hmi::param::Param> m_previous;
    bool m_pushing = false;
};

// A leaf of the class Base that can be linked: a change that reaches it
// through a watched node is pushed along its chain, unless the leaf or the
// changed node is suspended (being loaded or destroyed).
template <typename Base>
class LinkedLeaf : public Base, public LinkableLeaf
{
public:
    template <typename... Args>
    LinkedLeaf(hmi::param::Param *parent, const QString &name, Args &&...args)
        : Base(parent, name, std::forward<Args>(args)...)
        , LinkableLeaf(this)
    {
    }

    void watchedParamChanged(hmi::param::Param *source) override
    {
        Base::watchedParamChanged(source);
        if (this->isSuspended() || (source && source->isSuspended()))
            return;
        pushToNeighboursLogged();
    }

    bool takesValuesOf(const LinkableLeaf &other) const override
    {
        return dynamic_cast<const LinkedLeaf *>(&other) != nullptr;
    }

protected:
    void takeValueOf(const LinkableLeaf &other) override
    {
        this->setValue(dynamic_cast<const LinkedLeaf &>(other).value());
    }
};

// Takes every linkable member of the point out of its chain, the data
// coordinates only where their triple is enabled; a reading of the triple
// that is not linkable raises std::bad_cast.
void unlinkCursorChains(CursorMeasurements *point);
