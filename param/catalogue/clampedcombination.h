#pragma once

// A computed value made of two other values of its structure: their sum,
// lowered to the class's maximum, or their difference, raised to its
// minimum. The bounds are asked through the virtual table, so a catalogue
// row over this class clamps to its own constants.

#include "param/core/param.h"
#include "param/core/paramlocker.h"

#include <QVariant>

enum class Combination {
    Sum,
    Difference
};

template <typename Computed, Combination combination>
class ClampedCombination : public Computed
{
public:
    using Value = typename Computed::Value;

    // Watches both inputs; reads them through their variant value.
    ClampedCombination(hmi::param::Param *parent, const QString &name, hmi::param::Param *first,
                       hmi::param::Param *second)
        : Computed(parent, name)
        , m_first(first)
        , m_second(second)
    {
        hmi::param::ParamLocker locker;
        this->addDependency(first);
        this->addDependency(second);
    }

protected:
    bool recompute() override
    {
        const Value first = m_first->variantValue().template value<Value>();
        const Value second = m_second->variantValue().template value<Value>();
        if (combination == Combination::Sum) {
            const Value upper = this->maximum();
            this->setComputedValue(first + second > upper ? upper : Value(first + second));
        } else {
            const Value lower = this->minimum();
            this->setComputedValue(first - second < lower ? lower : Value(first - second));
        }
        return true;
    }

private:
    hmi::param::Param *m_first;
    hmi::param::Param *m_second;
};
