#pragma once

#include "param/core/paramlist.h"   // a companion bound to a source may leave its list with it
#include "param/core/paramlocker.h" // the owner is read and written under the lock
#include "param/core/typepath.h"
#include "param/units/unitsystem.h"            // companions that follow the unit system watch it
#include "param/values/unitsystemconversion.h" // or watch it where the tree keeps it

#include <QPointer> // the owner is held by a guarded pointer
#include <QString>

#include <type_traits>

namespace hmi {
namespace param {

class Param;

// Non-template parts of LeafCompanion.
namespace leafcompanion {

// The companion's name: the owner's name and a three-character suffix.
QString companionName(const QString &ownerName);
// Throws HException code 5 naming the leaf: it has no unit of its own to choose.
[[noreturn]] void throwWithoutUnitChoice(const Param &leaf);

// Whether a conversion's display unit follows the unit-system preference
// (a static constexpr bool followsUnitSystem that is true): its companion
// then watches the preference too.
template <typename Conversion, typename = void>
struct FollowsUnitSystem : std::false_type
{
};
template <typename Conversion>
struct FollowsUnitSystem<Conversion, std::enable_if_t<Conversion::followsUnitSystem>> : std::true_type
{
};
// The same for a conversion that follows the preference only where the tree
// keeps one (a static constexpr bool followsKeptUnitSystem that is true).
template <typename Conversion, typename = void>
struct FollowsKeptUnitSystem : std::false_type
{
};
template <typename Conversion>
struct FollowsKeptUnitSystem<Conversion, std::enable_if_t<Conversion::followsKeptUnitSystem>> : std::true_type
{
};

// Makes the companion watch what its conversion follows.
template <typename Conversion>
void watchWhatConversionFollows(Param *companion)
{
    if constexpr (FollowsUnitSystem<Conversion>::value)
        watchUnitSystem(companion);
    if constexpr (FollowsKeptUnitSystem<Conversion>::value)
        watchUnitSystemWhereKept(companion);
}

} // namespace leafcompanion

// Shows the owner's value as it stands and writes it back unchanged; the
// unit shown is the owner's.
struct SameValueConversion
{
    template <typename Value>
    static Value toDisplay(int, const Value &stored)
    {
        return stored;
    }
    template <typename Value>
    static Value fromDisplay(int, const Value &shown)
    {
        return shown;
    }
    template <typename Owner>
    static int unitCode(int, const Owner &owner)
    {
        return owner.unitCode();
    }
};

// The traits of a value leaf, its owner: a computed leaf of the owner's kind
// (ComputedBase, a ComputedLeaf over the owner's leaf class) that presents
// the owner's value to editors and passes their edits back to it. It is a
// child of the owner, named after it, watches it and recomputes after every
// change of it; the owner installs it with Leaf::setTraits and deletes it.
// Built instead as an element of a list, bound to a source elsewhere, it
// leaves the list when its source is taken out of the tree.
//
// Conversion turns stored values into shown ones and back by the
// companion's unit, and names the unit shown: static
// toDisplay(unit, value), fromDisplay(unit, value), unitCode(unit, owner)
// and, for setUnit, acceptUnit(companion, unit), which throws for a unit it
// does not offer.
template <typename ComputedBase, typename Conversion = SameValueConversion>
class LeafCompanion : public ComputedBase
{
    HMI_PARAM_TYPE(LeafCompanion, ComputedBase)

public:
    using Owner = typename ComputedBase::Base;
    using Value = typename ComputedBase::Value;

    explicit LeafCompanion(Owner *owner)
        : ComputedBase(owner, leafcompanion::companionName(owner->objectName()))
        , m_owner(owner)
    {
        ParamLocker locker;
        this->watch(owner);
        leafcompanion::watchWhatConversionFollows<Conversion>(this);
    }

    // An element of the list that shows the source; removeWithSource: it
    // removes itself from the list once the source is suspended.
    LeafCompanion(ParamList *list, const QString &name, Owner *source, bool removeWithSource)
        : ComputedBase(list, name)
        , m_owner(source)
        , m_removeWithSource(removeWithSource)
    {
        ParamLocker locker;
        this->watch(source);
        leafcompanion::watchWhatConversionFollows<Conversion>(this);
    }

    // Null only while the owner is being destroyed.
    Owner *owner() const { return m_owner; }

    // Presents another leaf from now on: watches it instead of the old owner
    // and computes again. The current owner changes nothing.
    void setOwner(Owner *owner)
    {
        ParamLocker locker;
        if (owner == m_owner)
            return;
        if (m_owner)
            this->unwatch(m_owner);
        if (owner)
            this->watch(owner);
        m_owner = owner;
        this->invalidate();
    }

    // The edit, converted into the owner's unit, goes to the owner; the
    // owner's answer is the result.
    bool setValue(const Value &shown) override
    {
        ParamLocker locker;
        if (!m_owner)
            return false;
        return m_owner->setValue(Conversion::fromDisplay(m_unit, shown));
    }

    // A suspended owner is on its way out of the tree: nothing to show anew,
    // and a companion bound to go with it leaves its list (which may delete
    // it: nothing follows the removal).
    void watchedParamChanged(Param *changed) override
    {
        if (m_owner && m_owner->isSuspended()) {
            auto *list = qobject_cast<ParamList *>(this->parentParam());
            if (m_removeWithSource && list && !this->isSuspended())
                ParamList::removeElementOf(this, list);
            return;
        }
        ComputedBase::watchedParamChanged(changed);
    }

    bool removesWithSource() const { return m_removeWithSource; }

    int unitCode() const override
    {
        ParamLocker locker;
        return m_owner ? Conversion::unitCode(m_unit, *m_owner) : ComputedBase::unitCode();
    }

    // The unit to show; one the conversion does not offer throws
    // HException code 5 and leaves the unit as it was.
    int setUnit(int code)
    {
        Conversion::acceptUnit(*this, code);
        ParamLocker locker;
        if (code != m_unit) {
            m_unit = code;
            this->invalidate();
        }
        return code;
    }
    int storedUnit() const { return m_unit; }

protected:
    bool recompute() override
    {
        if (!m_owner)
            return false;
        this->setComputedValue(Conversion::toDisplay(m_unit, m_owner->value()));
        return true;
    }

private:
    QPointer<Owner> m_owner;
    int m_unit = 0;
    bool m_removeWithSource = false;
};

// The setUnit of a leaf whose companion chooses the unit shown: the unit
// goes to the companion, which throws HException code 5 for a unit its
// conversion does not offer and keeps its unit then. A leaf without such a
// companion throws HException code 5 for every code. Returns true.
template <typename Companion, typename Owner>
bool setCompanionUnit(Owner &leaf, const int &code)
{
    auto *companion = leaf.traits() == &leaf ? nullptr : dynamic_cast<Companion *>(leaf.traits());
    if (!companion)
        leafcompanion::throwWithoutUnitChoice(leaf);
    companion->setUnit(code);
    return true;
}

} // namespace param
} // namespace hmi
