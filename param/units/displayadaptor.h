#pragma once

#include "param/core/leaf.h"

#include <QPointer> // the inner leaf is held by a guarded pointer

namespace hmi {
namespace param {

// Base of the leaves that show another leaf, the inner one, in display units.
// The inner leaf keeps the stored value in its internal unit; the adaptor's
// conversion kind turns it into what is shown and typed. The value classes
// derive from it and answer the inner leaf's numeric traits.
class DisplayAdaptor : public Leaf
{
    Q_OBJECT
    HMI_PARAM_TYPE(DisplayAdaptor, Leaf)

public:
    DisplayAdaptor(Param *parent, const QString &name, Leaf *inner);

    // Null once the inner leaf is destroyed.
    Leaf *inner() const { return m_ptrInner; }

    // The unit the user chose for the value, 0 when none was chosen. Only the
    // kinds' setUnit store it, after checking it.
    int unitChoice() const { return m_unitChoice; }
    void storeUnitChoice(int code) { m_unitChoice = code; }

    // Shown unit, decimals and step; the inner leaf's unless a kind says otherwise.
    int unitCode() const override;
    virtual int decimals() const;
    virtual double singleStep() const;

    // The inner leaf's numeric traits, in stored units.
    virtual int innerDecimals() const = 0;
    virtual double innerSingleStep() const = 0;
    virtual double innerMinimum() const = 0;
    virtual double innerMaximum() const = 0;
    // The inner leaf's current value, read under the lock; 0 without an inner leaf.
    double innerValue() const;

private:
    QPointer<Leaf> m_ptrInner;
    int m_unitChoice = 0;
};

} // namespace param
} // namespace hmi
