#pragma once

#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/typepath.h"
#include "param/units/namedvaluelist.h"
#include "param/values/computedleaf.h" // base template

#include <QPointer> // the source may go first
#include <QString>
#include <QVariant>

#include <type_traits>

namespace hmi {
namespace param {

// A linked leaf: it shows a leaf kept elsewhere in the tree, its source. It
// copies the source's value when read after the source changed, passes
// writes on to it, and answers the questions that describe the value
// (texts, flags, limits, unit, places, choices, validation) with the
// source's answers. Its own are a label (a null text: none, the source's
// shows; an empty text is a label), a read-only switch, and whether it
// leaves its list when the source goes. Without a source (none given, or
// destroyed) it keeps its last value, answers as its own class, and cannot
// be edited. The value-shaped answers (limits, unit, places, choices) come
// from a source of the same value type only: a text showing a number keeps
// its own. Construct, retarget and delete under the global lock.
template <typename X>
class ComputedLeafParam : public ComputedLeaf<X>
{
    HMI_PARAM_TYPE(ComputedLeafParam, ComputedLeaf<X>)

public:
    using Base = ComputedLeaf<X>;
    using Value = typename Base::Value;

    ComputedLeafParam(Param *parent, const QString &name, Param *source, const QString &ownLabel, bool readOnly,
                      bool removeWithSource)
        : Base(parent, name)
        , m_source(source)
        , m_ownLabel(ownLabel)
        , m_removeWithSource(removeWithSource)
        , m_readOnly(readOnly)
    {
        ParamLocker locker;
        if (source)
            this->watch(source);
    }

    Param *source() const { return m_source; }
    const QString &ownLabel() const { return m_ownLabel; }
    bool removesWithSource() const { return m_removeWithSource; }
    bool isReadOnly() const { return m_readOnly; }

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

    QString labelText() const override
    {
        if (!m_ownLabel.isNull())
            return m_ownLabel;
        const Leaf *leaf = sourceLeaf();
        return leaf ? leaf->labelText() : Base::labelText();
    }
    QString shortLabelText() const override
    {
        if (!m_ownLabel.isNull())
            return m_ownLabel;
        const Leaf *leaf = sourceLeaf();
        return leaf ? leaf->shortLabelText() : Base::shortLabelText();
    }
    QString longLabelText() const override
    {
        if (!m_ownLabel.isNull())
            return m_ownLabel;
        const Leaf *leaf = sourceLeaf();
        return leaf ? leaf->longLabelText() : Base::longLabelText();
    }
    QString extraLabelText() const override
    {
        if (!m_ownLabel.isNull())
            return m_ownLabel;
        const Leaf *leaf = sourceLeaf();
        return leaf ? leaf->extraLabelText() : Base::extraLabelText();
    }
    QString descriptionText() const override
    {
        const Leaf *leaf = sourceLeaf();
        return leaf ? leaf->descriptionText() : Base::descriptionText();
    }
    QString translatedSecondText() const override
    {
        const Leaf *leaf = sourceLeaf();
        return leaf ? leaf->translatedSecondText() : Base::translatedSecondText();
    }
    QString translatedThirdText() const override
    {
        const Leaf *leaf = sourceLeaf();
        return leaf ? leaf->translatedThirdText() : Base::translatedThirdText();
    }
    int extraFlags() const override
    {
        const Leaf *leaf = sourceLeaf();
        return leaf ? leaf->extraFlags() : Base::extraFlags();
    }
    bool isActive() const override
    {
        const Leaf *leaf = sourceLeaf();
        return leaf ? leaf->isActive() : Base::isActive();
    }
    bool isEditable() const override
    {
        if (m_readOnly)
            return false;
        const Leaf *leaf = sourceLeaf();
        return leaf && leaf->isEditable();
    }
    int preValidate(QString *message) override
    {
        Leaf *leaf = sourceLeaf();
        return leaf ? leaf->preValidate(message) : Base::preValidate(message);
    }
    // A linked leaf is a value node whatever its source is.
    int kind() const override { return Param::ValueKind; }

    int unitCode() const override
    {
        const Leaf *leaf = sameTypeSource();
        return leaf ? leaf->unitCode() : Base::unitCode();
    }
    int decimals() const override
    {
        const Leaf *leaf = sameTypeSource();
        return leaf ? leaf->decimals() : Base::decimals();
    }
    bool isEnumerated() const override
    {
        const Leaf *leaf = sameTypeSource();
        return leaf ? leaf->isEnumerated() : Base::isEnumerated();
    }
    using Base::traits;
    QVariant traits(bool editLimits) const override
    {
        const Leaf *leaf = sameTypeSource();
        return leaf ? leaf->traits(editLimits) : Base::traits(editLimits);
    }
    NamedValueList allowedValues(bool filter) const override
    {
        const Leaf *leaf = sameTypeSource();
        return leaf ? leaf->allowedValues(filter) : Base::allowedValues(filter);
    }
    // The limits, default and step are those of the source's editor record.
    Value minimum() const override { return sourceTrait(false, LowerTrait, Base::minimum()); }
    Value maximum() const override { return sourceTrait(false, UpperTrait, Base::maximum()); }
    Value editMinimum() const override { return sourceTrait(true, LowerTrait, Base::editMinimum()); }
    Value editMaximum() const override { return sourceTrait(true, UpperTrait, Base::editMaximum()); }
    Value defaultValue() const override { return sourceTrait(false, DefaultTrait, Base::defaultValue()); }
    Value singleStep() const override { return sourceTrait(false, StepTrait, Base::singleStep()); }

    // Writing the linked leaf writes its source; false without one or when
    // it refuses.
    bool setValue(const Value &value) override
    {
        ParamLocker locker;
        Leaf *leaf = sourceLeaf();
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
        const Leaf *leaf = sourceLeaf();
        if (!leaf)
            return false;
        const QVariant value = leaf->variantValue();
        if constexpr (std::is_same<Value, QString>::value) {
            // A text source's text is shared; any other source shows its value text.
            this->setComputedValue(value.userType() == QMetaType::QString ? value.toString() : leaf->valueText());
        } else if constexpr (std::is_integral<Value>::value) {
            bool isNumber = false;
            const qlonglong number = value.toLongLong(&isNumber);
            if (!isNumber)
                return false;
            this->setComputedValue(Value(number));
        } else if constexpr (std::is_floating_point<Value>::value) {
            bool isNumber = false;
            const double number = value.toDouble(&isNumber);
            if (!isNumber)
                return false;
            this->setComputedValue(Value(number));
        } else {
            if (!value.canConvert<Value>())
                return false;
            this->setComputedValue(value.value<Value>());
        }
        return true;
    }

    Leaf *sourceLeaf() const { return qobject_cast<Leaf *>(m_source.data()); }

private:
    enum TraitIndex {
        LowerTrait = 0,
        UpperTrait = 1,
        DefaultTrait = 2,
        StepTrait = 3
    };

    const Leaf *sameTypeSource() const
    {
        const Leaf *leaf = sourceLeaf();
        return leaf && leaf->metaTypeId() == this->metaTypeId() ? leaf : nullptr;
    }

    Value sourceTrait(bool editLimits, TraitIndex index, const Value &own) const
    {
        const Leaf *leaf = sameTypeSource();
        if (!leaf)
            return own;
        const QVariant record = leaf->traits(editLimits);
        if (!record.canConvert<Leaf::Traits>())
            return own;
        const Leaf::Traits traits = record.value<Leaf::Traits>();
        if (traits.size() <= index || !traits.at(index).template canConvert<Value>())
            return own;
        return traits.at(index).template value<Value>();
    }

    QPointer<Param> m_source;
    const QString m_ownLabel;
    const bool m_removeWithSource;
    const bool m_readOnly;
};

// The linked leaf over the kind of a computed leaf class.
template <typename Computed>
struct LinkedLeafOf;
template <typename X>
struct LinkedLeafOf<ComputedLeaf<X>>
{
    using type = ComputedLeafParam<X>;
};

} // namespace param
} // namespace hmi
