#pragma once

#include "param/values/linkablecomputedleaf.h" // base class
#include "param/values/realvalueleaves.h"      // the signed length it computes
#include "param/values/unitsystemconversion.h" // the unit-display child's conversion

#include <QPointer> // the owner is held by a guarded pointer
#include <QString>

namespace hmi {
namespace param {
class Leaf;
} // namespace param
} // namespace hmi

// A computed signed length that shows the value of another node, its owner
// (or the owner's member named by the key, looked up when the owner is set),
// and passes writes on to it. The owner can be exchanged at any time; the
// leaf then follows the new one. Built with removeWithOwner as an element of
// a list, it leaves the list as soon as its owner is suspended, that is on
// its way out of the tree. Built with unitDisplay it owns a unit-display
// child that shows the value in the user's units (mm or in) and converts
// what is written to it back. Construct, retarget and delete under the
// global lock.
class ComputedDoubleUpsilonSource
    : public hmi::param::LinkableComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>,
                                              hmi::param::KeptLengthUnitConversion>
{
    HMI_PARAM_TYPE(ComputedDoubleUpsilonSource, hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>>)

public:
    ComputedDoubleUpsilonSource(hmi::param::Param *parent, const QString &name, hmi::param::Param *owner,
                                const QString &key, bool secondOption, bool removeWithOwner, bool unitDisplay = false);
    ~ComputedDoubleUpsilonSource() override;

    // Null once the owner is destroyed.
    hmi::param::Param *owner() const { return m_owner; }
    const QString &key() const { return m_key; }
    bool removesWithOwner() const { return m_removeWithOwner; }
    bool secondOption() const { return m_secondOption; }
    // The text a published reading is shown under; the leaf's own label
    // while none is given.
    QString labelText() const override;
    void setDisplayText(const QString &text) { m_displayText = text; }

    // Shows another node from now on and computes again; the current owner
    // changes nothing.
    void setOwner(hmi::param::Param *owner);

    // Forwarded to the shown node; false when there is none or it refuses.
    bool setValue(const double &value) override;

    void watchedParamChanged(hmi::param::Param *changed) override;

protected:
    bool recompute() override;

private:
    // The owner itself for an empty key, else its member of that name; null
    // when there is none or it holds no value.
    hmi::param::Leaf *shownLeaf() const;

    QPointer<hmi::param::Param> m_owner;
    QPointer<hmi::param::Param> m_member;
    QString m_key;
    QString m_displayText;
    bool m_removeWithOwner;
    bool m_secondOption;
};
