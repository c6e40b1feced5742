#pragma once

#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/values/computedleaf.h"         // base template
#include "param/values/doubleleafphi.h"        // the decibel instance
#include "param/values/doublevalueleafdelta.h" // the level instance
#include "param/values/leafcompanion.h"        // the length's display holder
#include "param/values/realvalueleaves.h"      // the length and plain instances
#include "param/values/stringleaf.h"           // the text instance
#include "param/values/unitsystemconversion.h" // the holder shows the chosen units

#include <QPointer> // the source may go first
#include <QString>
#include <QVariant>

#include <type_traits>

namespace hmi {
namespace param {

// A reading published under a name of its own in a list of its file: it
// shows the value of one source parameter (as text, for a text leaf),
// computed when read after the source changed, and passes writes on to the
// source. Built with removeWithSource it leaves its list when the source is
// destroyed; without, it keeps its last value and a null source. extraFlag
// is stored for the panels that sort the readings. Construct, retarget and
// delete under the global lock.
template <typename X>
class DerivedLeaf : public ComputedLeaf<X>
{
public:
    using Base = ComputedLeaf<X>;
    using Value = typename Base::Value;

    DerivedLeaf(Param *parent, const QString &name, Param *source, const QString &displayText, bool extraFlag,
                bool removeWithSource)
        : Base(parent, name)
        , m_source(source)
        , m_displayText(displayText)
        , m_removeWithSource(removeWithSource)
        , m_extraFlag(extraFlag)
    {
        ParamLocker locker;
        if (source)
            this->watch(source);
    }

    QString labelText() const override { return m_displayText; }
    // A number shows its source's value, so in the source's unit and to
    // its places.
    int unitCode() const override
    {
        if constexpr (!std::is_same<Value, QString>::value) {
            if (const auto *leaf = qobject_cast<const Leaf *>(m_source.data()))
                return leaf->unitCode();
        }
        return Base::unitCode();
    }
    int decimals() const override
    {
        if constexpr (!std::is_same<Value, QString>::value) {
            if (const auto *leaf = qobject_cast<const Leaf *>(m_source.data()))
                return leaf->decimals();
        }
        return Base::decimals();
    }
    Param *source() const { return m_source; }
    bool removesWithSource() const { return m_removeWithSource; }
    bool extraFlag() const { return m_extraFlag; }

    // Follows the other parameter from now on; the current one changes nothing.
    void setSource(Param *other)
    {
        ParamLocker locker;
        if (other == m_source)
            return;
        if (m_source)
            this->unwatch(m_source);
        if (other)
            this->watch(other);
        m_source = other;
        this->invalidate();
    }

    // Writing the reading writes the parameter it follows; false without one
    // or when it refuses.
    bool setValue(const Value &value) override
    {
        ParamLocker locker;
        auto *leaf = qobject_cast<Leaf *>(m_source.data());
        if (!leaf)
            return false;
        if constexpr (std::is_same<Value, QString>::value)
            return leaf->setValueText(value);
        else
            return leaf->setVariant(QVariant::fromValue(value));
    }

    void watchedParamChanged(Param *changed) override
    {
        if (changed && changed == m_source && changed->isSuspended()) {
            // Leaving the list may delete this leaf: nothing follows it.
            auto *list = qobject_cast<ParamList *>(this->parentParam());
            if (m_removeWithSource && list && !this->isSuspended())
                list->remove(this);
            return;
        }
        Base::watchedParamChanged(changed);
    }

protected:
    bool recompute() override
    {
        const auto *leaf = qobject_cast<const Leaf *>(m_source.data());
        if (!leaf)
            return false;
        if constexpr (std::is_same<Value, QString>::value) {
            this->setComputedValue(leaf->valueText());
        } else {
            bool isNumber = false;
            const double value = leaf->variantValue().toDouble(&isNumber);
            if (!isNumber)
                return false;
            this->setComputedValue(Value(value));
        }
        return true;
    }

private:
    QPointer<Param> m_source;
    const QString m_displayText;
    const bool m_removeWithSource;
    const bool m_extraFlag;
};

// The published readings of one source: a text, a level in decibels, a
// level in percent (the gate's own level), and a plain number (the base
// cursor's readings of its found point).
#define QUILLON_DERIVED_LEAF(Class, Kind)                                                                              \
    class Class : public DerivedLeaf<Kind>                                                                             \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Class, DerivedLeaf<Kind>)                                                                       \
                                                                                                                       \
    public:                                                                                                            \
        using DerivedLeaf::DerivedLeaf;                                                                                \
        ~Class() override;                                                                                             \
    };

QUILLON_DERIVED_LEAF(DerivedStringLeaf, StringLeaf)
QUILLON_DERIVED_LEAF(DerivedPhiLeaf, DoubleLeafPhi)
QUILLON_DERIVED_LEAF(ComputedLeafDeltaSource, DoubleValueLeafDelta)
QUILLON_DERIVED_LEAF(DerivedReadingLeaf, double)

#undef QUILLON_DERIVED_LEAF

// A published length. Built with a display holder, it is shown through it
// in the units of the unit system (mm or in), while its own value stays in
// millimetres; the unit system must then be reachable (the tree's "prefs").
class DerivedDoubleLeaf : public DerivedLeaf<ValueLeaf<RealKindO>>
{
    HMI_PARAM_TYPE(DerivedDoubleLeaf, DerivedLeaf<ValueLeaf<RealKindO>>)

public:
    using Holder = LeafCompanion<ComputedLeaf<ValueLeaf<RealKindO>>, LengthUnitConversion>;

    DerivedDoubleLeaf(Param *parent, const QString &name, Param *source, const QString &displayText, bool extraFlag,
                      bool removeWithSource, bool withHolder = false);
    ~DerivedDoubleLeaf() override;

    // Null when built without one.
    Holder *holder() const;
};

} // namespace param
} // namespace hmi
