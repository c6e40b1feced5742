#pragma once

#include "param/core/leaf.h"    // base class
#include "param/core/trigger.h" // the inner trigger is held by value

#include "support/pointtypes.h" // Point3D is passed by value

#include <QPointer> // the owner is guarded

namespace hmi {
namespace param {

// The companion of a point-valued leaf, its owner, that shows the owner's
// point mapped through the chain of coordinate frames the owner belongs to.
// It watches the owner and every frame of that chain, so a change of any of
// them makes it dirty and tells its observers; the next mapping follows the
// chain as it then stands. Without owner, points pass unchanged.
class FramedPointDisplay : public Leaf
{
    Q_OBJECT

public:
    // A child of the owner; use createFramedPointDisplay.
    FramedPointDisplay(Leaf *owner, const QString &name);

    // Null once the owner is destroyed.
    Leaf *owner() const { return m_owner; }
    bool isDirty() const { return m_dirty; }
    Trigger *trigger() { return &m_trigger; }

    // The display watches the first frame of the owner's chain and each
    // parent frame in turn.
    void watchOwnerFrames();
    // The stored point as shown: mapped through the owner's frame chain.
    Point3D toDisplay(const Point3D &stored);
    // A shown point back in the owner's coordinates.
    Point3D fromDisplay(const Point3D &shown);

    void watchedParamChanged(Param *source) override;
    void commit() override { deliverChangeSignals(); }

private:
    void updateIfNeeded();

    bool m_dirty = true;
    Trigger m_trigger;
    QPointer<Leaf> m_owner;
};

// Creates the display of the owner as the owner's child.
FramedPointDisplay *createFramedPointDisplay(Leaf *owner);

} // namespace param
} // namespace hmi
