#pragma once

#include "param/core/paramlocker.h" // the computed read holds the lock
#include "param/core/paramsys.h"    // invalidation and reads take stamps
#include "param/core/trigger.h"     // the inner trigger is held by value
#include "param/core/typepath.h"
#include "param/enums/enumleaf.h"      // the base of the enumeration kinds
#include "param/enums/enumvaluename.h" // names the refused value
#include "param/units/valuetext.h"     // names the refused value
#include "param/values/prevalidation.h"

#include <QDomElement> // the XML writer returns one
#include <QVariant>    // value texts of the refusal message

#include <type_traits>
#include <utility>

class QDateTime;

namespace hmi {
namespace param {

// The leaf class that a computed leaf of kind X is built on. An enumeration
// kind uses its enumeration leaf and a leaf class itself; other kinds
// specialise this next to their own declaration. The base class offers a
// constructor (parent, name, initial value), `virtual Value value() const`,
// `virtual bool setValue(const Value &)` and a static typePath().
template <typename X, typename Enable = void>
struct ComputedLeafBase;

template <typename E>
struct ComputedLeafBase<E, std::enable_if_t<std::is_enum<E>::value>>
{
    using type = EnumLeaf<E>;
};

// A leaf class is its own kind: ComputedLeaf<DoubleLeafTheta> builds on
// DoubleLeafTheta.
template <typename L>
struct ComputedLeafBase<L, std::enable_if_t<std::is_base_of<Leaf, L>::value>>
{
    using type = L;
};

template <typename Kind>
class ValueLeaf;
struct IntKindA;
struct RealKindN;

// Plain int and double computed leaves build on the value leaves over the
// whole range without unit (valueleaf.h, realvalueleaves.h).
template <>
struct ComputedLeafBase<int>
{
    using type = ValueLeaf<IntKindA>;
};

template <>
struct ComputedLeafBase<double>
{
    using type = ValueLeaf<RealKindN>;
};

// Non-template parts of ComputedLeaf.
namespace computedleaf {

QString triggerName(const QString &leafName);
// Whether a snapshot in this mode carries a computed leaf's value: only the
// full dump does.
bool writesComputedValue(const XmlSnapshot &snapshot);
void logRefusedValue(const Param &leaf, const QString &typeName, const QString &valueText);

template <typename V>
QString valueText(const V &value)
{
    if constexpr (std::is_enum<V>::value)
        return enumValueName<V>(value);
    else if constexpr (std::is_same<V, QString>::value)
        return value;
    else
        return ::hmi::param::valueText(value);
}

} // namespace computedleaf

// A read-only leaf whose value a derived class computes lazily from other
// parameters, its dependencies. An inner trigger, a child of the leaf,
// watches the dependencies: a change of one makes the leaf dirty and tells
// the leaf's observers at once; the next read of value() recomputes. Writes
// through setValue are refused and logged; a derived class may override it to
// accept them. Delete under the global lock.
//
// The computed value is cached here, not in the base leaf's stored value,
// which keeps the initial value; recompute() stores through setComputedValue.
template <typename X>
class ComputedLeaf : public ComputedLeafBase<X>::type
{
public:
    using Base = typename ComputedLeafBase<X>::type;
    using Value = std::decay_t<decltype(std::declval<const Base &>().value())>;

    HMI_PARAM_TYPE(ComputedLeaf, Base)

public:
    // Dirty, with the trigger as a child that the leaf watches, and marked
    // changed: the first read computes.
    ComputedLeaf(Param *parent, const QString &name, const Value &initial = Value())
        : Base(parent, name, initial)
        , m_trigger(this, computedleaf::triggerName(this->objectName()))
        , m_value(initial)
    {
        ParamLocker locker;
        this->watch(&m_trigger);
        this->markChanged(false);
    }

    // With ownTraits, for base leaves that build a unit-traits child: the
    // base builds it first, so that it comes before the trigger among the
    // leaf's children; it shows the computed value.
    template <typename B = Base,
              std::enable_if_t<std::is_constructible<B, Param *, const QString &, const Value &, bool>::value, int> = 0>
    ComputedLeaf(Param *parent, const QString &name, const Value &initial, bool ownTraits)
        : Base(parent, name, initial, ownTraits)
        , m_trigger(this, computedleaf::triggerName(this->objectName()))
        , m_value(initial)
    {
        ParamLocker locker;
        this->watch(&m_trigger);
        this->markChanged(false);
    }

    // The computed read: recomputes first when the leaf is dirty. After a
    // failed computation the last value is returned and the next read retries.
    Value value() const override
    {
        ParamLocker locker;
        // Leaves are never const objects; the read refreshes the cache.
        const_cast<ComputedLeaf *>(this)->updateIfNeeded();
        return m_value;
    }

    // Refused: one error line with the path, the type name and the value.
    bool setValue(const Value &value) override
    {
        computedleaf::logRefusedValue(*this, typeName(), computedleaf::valueText(value));
        return false;
    }

    // Dirty, a new stamp, marked changed with the observers told at once.
    void invalidate()
    {
        ParamLocker locker;
        m_dirty = true;
        this->setStamp(ParamSys::nextStamp());
        this->markChanged(false);
    }

    // The trigger watches the node from now on; the leaf is invalidated.
    void addDependency(Param *node)
    {
        ParamLocker locker;
        m_trigger.watch(node);
        invalidate();
    }

    // Caller holds the lock.
    void updateIfNeeded()
    {
        if (m_dirty && recompute()) {
            m_dirty = false;
            m_trigger.acknowledge(ParamSys::nextStamp());
        }
    }

    void watchedParamChanged(Param *) override { invalidate(); }

    // The change signals only; no value is committed.
    void commit() override { this->deliverChangeSignals(); }

    // The inputs may have been restored: a leaf changed in the transaction
    // computes again on its next read.
    void reject() override
    {
        if (this->isChanged()) {
            m_dirty = true;
            this->setStamp(ParamSys::nextStamp());
        }
        this->clearChanged();
    }

    // A leaf that is dirty has no value to judge yet, and its inputs are
    // validated themselves: validation never computes, so that any number of
    // input changes still cost one computation on the next read. A computed
    // value is judged as the base class judges it.
    int preValidate(QString *message) override { return m_dirty ? PreValidation::Valid : Base::preValidate(message); }

    // A stored value is not applied; the children and watch links are read.
    void readXml(const QDomElement &element) override { this->readChildrenXml(element); }

    // The value is derived, so only the full dump writes it; other modes
    // write the element with its children and links.
    QDomElement writeXml(XmlSnapshot &snapshot) override
    {
        if (computedleaf::writesComputedValue(snapshot))
            return Base::writeXml(snapshot);
        ParamLocker locker;
        return this->writeXmlElement(snapshot);
    }

    int typeCategory() const override { return ComputedLeafValueKind; }
    // A normal snapshot writes no computed value, so the leaf's own stamp,
    // which each invalidation renews, tells the undo history nothing.
    bool stampFilter() const override { return false; }

    bool isDirty() const { return m_dirty; }
    Trigger *trigger() { return &m_trigger; }

protected:
    // Computes the value from the dependencies and stores it with
    // setComputedValue; false when it cannot be computed now.
    virtual bool recompute() = 0;

    void setComputedValue(const Value &value) { m_value = value; }

private:
    bool m_dirty = true;
    Trigger m_trigger;
    Value m_value;
};

} // namespace param
} // namespace hmi
