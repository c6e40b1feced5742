#pragma once

#include "param/core/paramfwd.h"

namespace hmi {
namespace param {

class Leaf;

// What the conversion kinds ask of a leaf that shows another leaf, the inner
// one, in display units: the inner leaf keeps the stored value in its
// internal unit, the kind turns it into what is shown and typed. The leaf
// that shows implements this beside its leaf class.
class DisplayAdaptor
{
public:
    virtual ~DisplayAdaptor();

    // The leaf that shows the value: the kinds name it in their messages and
    // find its neighbours beside it.
    virtual const Leaf &shownLeaf() const = 0;
    // Null once the inner leaf is destroyed.
    virtual Leaf *inner() const = 0;

    // The unit the user chose for the value, 0 when none was chosen. Only the
    // kinds' setUnit store it, after checking it.
    int unitChoice() const { return m_unitChoice; }
    void storeUnitChoice(int code) { m_unitChoice = code; }

    // The unit shown, as the kind names it.
    virtual int shownUnitCode() const = 0;
    // The inner leaf's numeric traits, in stored units.
    virtual int innerDecimals() const = 0;
    virtual double innerSingleStep() const = 0;
    virtual double innerMinimum() const = 0;
    virtual double innerMaximum() const = 0;
    // The inner leaf's current value, read under the lock; 0 without an inner leaf.
    double innerValue() const;

private:
    int m_unitChoice = 0;
};

} // namespace param
} // namespace hmi
