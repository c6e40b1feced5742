#pragma once

#include "param/catalogue/catalogueparents.h" // ComputedDoubleLeafBravo
#include "param/catalogue/viewentryparents.h" // ComputedLeafDelta
#include "param/core/paramlocker.h"
#include "param/values/computedleaf.h"    // base template
#include "param/values/cursorleaf.h"      // the int base
#include "param/values/realvalueleaves.h" // the signed double base

#include <QPointer> // the operands may go first
#include <QString>
#include <QVariant>

#include <cmath>
#include <limits>
#include <type_traits>

// A signed difference between two cursor readings, the first operand minus
// the second, computed when read after either changed. The node shows itself
// as the first operand does (unit, decimals, flags, choices, limits), and is
// enabled and valid only while both operands are. The operands are not owned:
// once one is gone the node keeps no number to show, is disabled and invalid,
// and its computation fails.
template <typename Parent>
class CursorDifferenceLeaf : public Parent
{
public:
    using Value = typename Parent::Value;

    CursorDifferenceLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *first,
                         hmi::param::Param *second, const QString &text)
        : Parent(parent, name)
        , m_ptrFirst(first)
        , m_ptrSecond(second)
        , m_text(text)
    {
        hmi::param::ParamLocker locker;
        this->watch(first);
        this->watch(second);
        // Readers learn at once that the number has gone.
        for (hmi::param::Param *operand : {first, second}) {
            if (operand)
                QObject::connect(operand, &QObject::destroyed, this, [this] { this->invalidate(); });
        }
    }

    hmi::param::Param *firstOperand() const { return m_ptrFirst; }
    hmi::param::Param *secondOperand() const { return m_ptrSecond; }
    bool hasOperands() const { return m_ptrFirst && m_ptrSecond; }

    QString labelText() const override { return m_text; }
    QString displayName() const override { return m_text; }
    QString descriptionText() const override { return m_text; }
    QString translatedSecondText() const override { return m_text; }
    QString translatedThirdText() const override { return m_text; }

    QString valueText() const override
    {
        hmi::param::ParamLocker locker;
        return hasOperands() ? Parent::valueText() : QString();
    }
    QString displayText() const override
    {
        hmi::param::ParamLocker locker;
        return hasOperands() ? Parent::displayText() : QString();
    }

    int extraFlags() const override
    {
        hmi::param::ParamLocker locker;
        return m_ptrFirst ? m_ptrFirst->extraFlags() : Parent::extraFlags();
    }
    int unitCode() const override
    {
        hmi::param::ParamLocker locker;
        const auto *first = firstLeaf();
        return first ? first->unitCode() : Parent::unitCode();
    }
    int decimals() const override
    {
        hmi::param::ParamLocker locker;
        const auto *first = firstLeaf();
        return first ? first->decimals() : Parent::decimals();
    }
    hmi::param::NamedValueList allowedValues(bool filter) const override
    {
        hmi::param::ParamLocker locker;
        const auto *first = firstLeaf();
        return first ? first->allowedValues(filter) : Parent::allowedValues(filter);
    }
    QVariant traits(bool editLimits) const override
    {
        hmi::param::ParamLocker locker;
        const auto *first = firstLeaf();
        return first ? first->traits(editLimits) : Parent::traits(editLimits);
    }

    // The second operand is asked only when the first one answers yes.
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override
    {
        hmi::param::ParamLocker locker;
        if (askingChild)
            return Parent::isEnabled(askingChild);
        return hasOperands() && m_ptrFirst->isEnabled() && m_ptrSecond->isEnabled();
    }
    bool isValid(QString *message = nullptr) override
    {
        hmi::param::ParamLocker locker;
        return hasOperands() && m_ptrFirst->isValid(message) && m_ptrSecond->isValid(message);
    }

protected:
    // Fails without both operands, and for a difference that the value kind
    // cannot hold (NaN, or beyond the int range): the last value stays.
    bool recompute() override
    {
        if (!hasOperands())
            return false;
        const double d = m_ptrFirst->variantValue().toDouble() - m_ptrSecond->variantValue().toDouble();
        if constexpr (std::is_integral<Value>::value) {
            const double truncated = std::trunc(d);
            if (!(truncated >= double(std::numeric_limits<Value>::min())
                  && truncated <= double(std::numeric_limits<Value>::max())))
                return false;
            this->setComputedValue(static_cast<Value>(truncated));
        } else {
            this->setComputedValue(static_cast<Value>(d));
        }
        return true;
    }

private:
    const hmi::param::Leaf *firstLeaf() const { return dynamic_cast<const hmi::param::Leaf *>(m_ptrFirst.data()); }

    QPointer<hmi::param::Param> m_ptrFirst;
    QPointer<hmi::param::Param> m_ptrSecond;
    const QString m_text;
};

namespace Parameter {

#define QUILLON_CURSOR_DIFFERENCE(Class, Parent)                                                                       \
    class Class : public CursorDifferenceLeaf<Parent>                                                                  \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Class, Parent)                                                                                  \
                                                                                                                       \
    public:                                                                                                            \
        using CursorDifferenceLeaf::CursorDifferenceLeaf;                                                              \
        ~Class() override;                                                                                             \
    };

// By the kind of value held: a focal-law or frame index, a length along the
// ultrasound path, a signed length, and an amplitude.
QUILLON_CURSOR_DIFFERENCE(CursorDifferenceInt, hmi::param::ComputedLeaf<CursorLeaf>)
QUILLON_CURSOR_DIFFERENCE(CursorDifferenceBravo, ComputedDoubleLeafBravo)
QUILLON_CURSOR_DIFFERENCE(CursorDifferenceReal, hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>>)
QUILLON_CURSOR_DIFFERENCE(CursorDifferenceDelta, ComputedLeafDelta)

#undef QUILLON_CURSOR_DIFFERENCE

} // namespace Parameter
