#pragma once

#include "param/core/paramlocker.h"         // the source is read under the lock
#include "param/units/displayadaptor.h"     // the kinds' view of the parameter
#include "param/values/computedleaf.h"      // base template
#include "param/values/typeddatetimeleaf.h" // the limits of date-times

#include "support/fuzzycompare.h" // real sentinels compare within a tolerance
#include "support/pointtypes.h"   // the point kind's value

#include <QDateTime>
#include <QPointer> // the source is guarded

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace hmi {
namespace param {

// Non-template parts of UnitDisplayParam.
namespace unitdisplayparam {

template <typename Kind, typename = void>
struct HasUnitCode : std::false_type
{
};
template <typename Kind>
struct HasUnitCode<Kind, std::void_t<decltype(Kind::unitCode(std::declval<const DisplayAdaptor &>()))>> : std::true_type
{
};
template <typename Kind, typename = void>
struct HasDecimals : std::false_type
{
};
template <typename Kind>
struct HasDecimals<Kind, std::void_t<decltype(Kind::decimals(std::declval<const DisplayAdaptor &>()))>> : std::true_type
{
};
template <typename Kind, typename = void>
struct HasSingleStep : std::false_type
{
};
template <typename Kind>
struct HasSingleStep<Kind, std::void_t<decltype(Kind::singleStep(std::declval<const DisplayAdaptor &>()))>>
    : std::true_type
{
};
template <typename Kind, typename = void>
struct HasSetUnit : std::false_type
{
};
template <typename Kind>
struct HasSetUnit<Kind,
                  std::void_t<decltype(Kind::setUnit(std::declval<DisplayAdaptor &>(), std::declval<const int &>()))>>
    : std::true_type
{
};

template <typename Value>
double numberOf(const Value &value)
{
    if constexpr (std::is_arithmetic<Value>::value)
        return double(value);
    else
        return 0.0;
}

} // namespace unitdisplayparam

// A computed parameter that shows another value parameter, its source, in
// the units the user has chosen: its value is the source's value converted
// by the conversion kind Kind (stored to shown); its limits, default and
// step are the source's converted the same way, except for a bound that
// stands for no limit (a sentinel), which passes unconverted. A value
// offered to it is converted back and judged by the source, and written to
// the source. It recomputes when the source changes and when the inputs
// that Derived::watchInputs(node, source) makes it watch change (the unit
// system, the neighbours a kind reads); each such change tells its
// observers once.
//
// Derived gives static void watchInputs(Param *, Leaf *) and, for real
// values, static constexpr double lowerSentinel (the upper one is the
// greatest double). Integer sentinels are the greatest value of the type
// (the minimum is always converted), date-time ones the limits of the
// date-time leaf, point ones every coordinate the lowest or the greatest
// double.
template <typename Derived, typename Source, typename Kind>
class UnitDisplayParam : public ComputedLeaf<Source>, public DisplayAdaptor
{
    using Computed = ComputedLeaf<Source>;

public:
    using Value = typename Computed::Value;

    UnitDisplayParam(Param *parent, const QString &name, Source *source)
        : Computed(parent, name, nothing())
        , m_source(source)
    {
        ParamLocker locker;
        if (source) {
            this->addDependency(source);
            Derived::watchInputs(this, source);
        }
    }

    // Null once the source is destroyed; the parameter then shows its last
    // value and refuses every write.
    Source *source() const { return m_source; }

    const Leaf &shownLeaf() const override { return *this; }
    Leaf *inner() const override { return m_source; }
    int shownUnitCode() const override
    {
        if constexpr (unitdisplayparam::HasUnitCode<Kind>::value) {
            return Kind::unitCode(*this);
        } else {
            ParamLocker locker;
            return m_source ? m_source->unitCode() : 0;
        }
    }
    int innerDecimals() const override
    {
        ParamLocker locker;
        return m_source ? m_source->decimals() : 0;
    }
    double innerSingleStep() const override { return innerNumber(&Source::singleStep); }
    double innerMinimum() const override { return innerNumber(&Source::minimum); }
    double innerMaximum() const override { return innerNumber(&Source::maximum); }

    int unitCode() const override { return shownUnitCode(); }
    int decimals() const override
    {
        if constexpr (unitdisplayparam::HasDecimals<Kind>::value)
            return Kind::decimals(*this);
        else
            return innerDecimals();
    }

    Value defaultValue() const override
    {
        ParamLocker locker;
        if (!m_source)
            return nothing();
        if constexpr (std::is_same<Value, Point3D>::value)
            return m_source->defaultValue();
        else
            return this->roundedValue(toDisplay(m_source->defaultValue()));
    }
    Value minimum() const override { return converted(&Source::minimum, false, false); }
    Value maximum() const override { return converted(&Source::maximum, true, false); }
    Value editMinimum() const override { return converted(&Source::editMinimum, false, true); }
    Value editMaximum() const override { return converted(&Source::editMaximum, true, true); }

    // A step that the conversion shrinks below one unit of the last shown
    // decimal becomes that unit.
    Value singleStep() const override
    {
        ParamLocker locker;
        if (!m_source)
            return nothing();
        if constexpr (unitdisplayparam::HasSingleStep<Kind>::value) {
            return Value(Kind::singleStep(*this));
        } else if constexpr (std::is_same<Value, double>::value) {
            const double shown = this->roundedValue(toDisplay(m_source->singleStep()));
            return std::max(std::pow(10.0, -double(decimals())), shown);
        } else if constexpr (std::is_same<Value, QDateTime>::value) {
            return QDateTime();
        } else {
            return m_source->singleStep();
        }
    }

    // The source judges the value converted back.
    bool accept(const Value &shown) const override
    {
        ParamLocker locker;
        return m_source && m_source->accept(fromDisplay(shown));
    }

    // Valid exactly when the source is. Otherwise the message is this
    // parameter's own, in display units, when the source refuses the
    // converted value; the source's when it takes the value and still finds
    // itself invalid.
    int preValidate(QString *message) override
    {
        ParamLocker locker;
        if (!m_source)
            return PreValidation::Valid;
        int result = m_source->preValidate(nullptr);
        if (result != PreValidation::Invalid)
            return result;
        result = Source::preValidate(message);
        if (result != PreValidation::Invalid)
            result = m_source->preValidate(message);
        return result;
    }

    // The value typed in display units goes to the source; the source's
    // answer is the result.
    bool setValue(const Value &shown) override
    {
        ParamLocker locker;
        return m_source && m_source->setValue(fromDisplay(shown));
    }

    // The unit to show, for the kinds whose unit the user chooses; one the
    // kind does not offer throws HException code 5 and leaves it as it was.
    template <typename K = Kind, typename = std::enable_if_t<unitdisplayparam::HasSetUnit<K>::value>>
    bool setUnit(const int &code)
    {
        Kind::setUnit(*this, code);
        this->invalidate();
        return true;
    }

    Value toDisplay(const Value &stored) const { return Kind::toDisplay(*this, stored); }
    Value fromDisplay(const Value &shown) const { return Kind::fromDisplay(*this, shown); }

protected:
    bool recompute() override
    {
        if (!m_source)
            return false;
        this->setComputedValue(toDisplay(m_source->value()));
        return true;
    }

private:
    template <typename Member>
    double innerNumber(Member member) const
    {
        ParamLocker locker;
        return m_source ? unitdisplayparam::numberOf((m_source->*member)()) : 0.0;
    }

    // A source's bound, converted unless it stands for no limit.
    template <typename Member>
    Value converted(Member member, bool upper, bool editBound) const
    {
        ParamLocker locker;
        if (!m_source)
            return nothing();
        const Value bound = (m_source->*member)();
        // A point's limits are the source's; only its edit limits convert.
        if (std::is_same<Value, Point3D>::value && !editBound)
            return bound;
        return isSentinel(bound, upper) ? bound : toDisplay(bound);
    }

    // What a parameter without source answers.
    static Value nothing()
    {
        if constexpr (std::is_same<Value, Point3D>::value)
            return Point3D::Zero();
        else
            return Value();
    }

    static bool isSentinel(const Value &bound, bool upper)
    {
        if constexpr (std::is_same<Value, double>::value) {
            const double sentinel = upper ? std::numeric_limits<double>::max() : Derived::lowerSentinel;
            return fuzzyEqual(sentinel, bound, Source::constants.tolerance);
        } else if constexpr (std::is_integral<Value>::value) {
            return upper && bound == std::numeric_limits<Value>::max();
        } else if constexpr (std::is_same<Value, QDateTime>::value) {
            return bound == (upper ? typeddatetimeleaf::latest() : typeddatetimeleaf::earliest());
        } else {
            return bound
                == Value::Constant(upper ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest());
        }
    }

    QPointer<Source> m_source;
};

} // namespace param
} // namespace hmi
