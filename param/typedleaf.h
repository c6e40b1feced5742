#pragma once

#include "leaf.h"           // base class
#include "namedvaluelist.h" // allowedValues returns a list
#include "paramlocker.h"    // value and the setter hold the lock
#include "paramsys.h"       // the setter and reject take stamps

#include <QVariant>

#include <cmath>
#include <limits>
#include <type_traits>

namespace hmi {
namespace param {

// Non-template parts of TypedLeaf.
namespace typedleaf {

// Message for a value within the limits that accept refused all the same.
QString refusedMessage(const QString &label, const QString &display);
// Message for a value outside the limits.
QString outOfRangeMessage(const QString &label, const QString &display, const QString &minimum,
                          const QString &maximum);
// Stands for a bound too long to be worth showing.
QString unlimitedWord();
void logUnreadableText(const Param &leaf, const QString &text);

} // namespace typedleaf

// The value members of a leaf holding an int, unsigned int, bool or QString.
// LeafClass is the leaf class built on it, which names the type and lists
// the allowed values (a static allowedValues()); catalogue classes derive
// from that class and replace the limits, default, step, unit, decimals and
// accept. The setter compares before it stores; commit keeps the value and
// reject restores the committed one.
template <typename T, typename LeafClass>
class TypedLeaf : public Leaf
{
    static_assert(std::is_same<T, int>::value || std::is_same<T, unsigned int>::value
                      || std::is_same<T, bool>::value || std::is_same<T, QString>::value,
                  "the value kinds of this template");
    static constexpr bool isText = std::is_same<T, QString>::value;

public:
    // No stamp, no mark: the initial value is what the leaf starts with.
    TypedLeaf(Param *parent, const QString &name, const T &initial = T())
        : Leaf(parent, name)
        , m_value(initial)
        , m_savedValue(initial)
    {
    }

    static const QString &typeName() { return staticTypeName<LeafClass>(); }
    static const QString &typePath() { return ::hmi::param::typePath<LeafClass, Leaf>(); }

    virtual int metaTypeId() const { return qMetaTypeId<T>(); }

    virtual T value() const
    {
        ParamLocker locker;
        return m_value;
    }

    // True when the value was stored; false when it equals the current value
    // or another transaction holds the leaf.
    virtual bool setValue(const T &value)
    {
        ParamLocker locker;
        if (isLockedByOtherTransaction() || value == m_value)
            return false;
        m_value = value;
        setStamp(ParamSys::nextStamp());
        markChanged(false);
        return true;
    }

    virtual T defaultValue() const { return T(); }
    virtual T minimum() const { return defaultMinimum(); }
    virtual T maximum() const { return defaultMaximum(); }
    // Editors may be given narrower limits than those accepted.
    virtual T editMinimum() const { return minimum(); }
    virtual T editMaximum() const { return maximum(); }
    virtual T singleStep() const
    {
        if constexpr (isText)
            return T();
        else
            return T(1);
    }
    virtual bool isEnumerated() const { return std::is_same<T, bool>::value; }

    virtual bool accept(const T &value) const { return withinLimits(value); }

    // Rounds to the decimals: a negative count rounds to tens, hundreds...;
    // a positive one leaves nothing of an integer. Texts and flags stay.
    virtual T roundedValue(const T &value) const
    {
        const int places = decimals();
        if constexpr (std::is_same<T, int>::value || std::is_same<T, unsigned int>::value) {
            const double step = std::pow(10.0, -places);
            if (step == 0.0)
                return std::numeric_limits<T>::max();
            // A step beyond every value rounds every value to 0.
            if (step > 1e12)
                return T(0);
            const bool negative = value < T(0);
            // Taken as a 64-bit magnitude so that the lowest int has one.
            const qint64 magnitude = negative ? -qint64(value) : qint64(value);
            const quint64 k = quint64(double(magnitude) + 0.5 * step);
            const quint64 n = quint64(double(k) / step);
            quint64 rounded = n * quint64(step);
            // Rounding up past the type's range would wrap around; take the
            // multiple below instead.
            const quint64 limit = negative ? quint64(-qint64(std::numeric_limits<T>::lowest()))
                                           : quint64(std::numeric_limits<T>::max());
            if (rounded > limit)
                rounded -= quint64(step);
            return negative ? T(-qint64(rounded)) : T(rounded);
        } else {
            return value;
        }
    }

    virtual bool isSameValue(const T &a, const T &b) const { return roundedValue(a) == roundedValue(b); }

    QVariant variantValue() const override { return QVariant::fromValue(value()); }
    bool setValueFromVariant(const QVariant &variant) override { return setVariant(variant); }

    // Refuses a variant that does not convert to the value type.
    bool setVariant(const QVariant &variant) override
    {
        QVariant converted = variant;
        if (!converted.convert(qMetaTypeId<T>()))
            return false;
        return setValue(converted.value<T>());
    }

    // A variant that does not convert compares as 0, false or the empty text.
    virtual bool equalsVariant(const QVariant &variant) const { return value() == variant.value<T>(); }

    bool setValueText(const QString &text) override
    {
        if constexpr (isText) {
            return setValue(text);
        } else {
            QVariant converted(text);
            // QVariant takes any text but "", "0" and "false" as true.
            const bool readable = std::is_same<T, bool>::value
                ? text == QLatin1String("true") || text == QLatin1String("false")
                : converted.convert(qMetaTypeId<T>());
            if (!readable) {
                typedleaf::logUnreadableText(*this, text);
                return false;
            }
            return setValue(converted.value<T>());
        }
    }

    QString plainValueText() const override { return QVariant::fromValue(value()).toString(); }
    QString valueText() const override { return QVariant::fromValue(roundedValue(value())).toString(); }

    virtual QString savedValueText() const
    {
        ParamLocker locker;
        return QVariant::fromValue(m_savedValue).toString();
    }

    int decimals() const override
    {
        if constexpr (isText)
            return Leaf::decimals();
        else
            return 0;
    }

    int integerValue() const override
    {
        if constexpr (isText)
            return Leaf::integerValue();
        else
            return int(value());
    }

    Leaf *traitsHolder() const { return traits(); }
    using Leaf::traits;

    // The editors' record (a Leaf::Traits variant); editLimits gives the
    // narrower editing limits.
    virtual QVariant traits(bool editLimits) const
    {
        const int places = decimals();
        const T step = singleStep();
        const T initial = defaultValue();
        const T upper = editLimits ? editMaximum() : maximum();
        const T lower = editLimits ? editMinimum() : minimum();
        return QVariant::fromValue(makeTraits(QVariant::fromValue(lower), QVariant::fromValue(upper),
                                              QVariant::fromValue(initial), QVariant::fromValue(step),
                                              QVariant(places)));
    }

    // Filtered, only the values that accept takes.
    NamedValueList allowedValues(bool filter) const override
    {
        static const NamedValueList all = LeafClass::allowedValues();
        if (!filter)
            return all;
        ParamLocker locker;
        NamedValueList kept = NamedValueList::deepCopy(all);
        for (auto it = kept.begin(); it != kept.end();) {
            if (accept(it->second.template value<T>()))
                ++it;
            else
                it = kept.erase(it);
        }
        return kept;
    }

    int preValidate(QString *message) override
    {
        if (accept(value()))
            return 2;
        if (!message || message->isNull())
            return 0;
        Leaf *holder = traits();
        if (holder != this && holder->preValidate(message) == 0)
            return 0;
        if (withinLimits(value())) {
            *message = typedleaf::refusedMessage(labelText(), displayText());
            return 0;
        }
        *message = typedleaf::outOfRangeMessage(labelText(), displayText(),
                                                boundText(minimum(), defaultMinimum()),
                                                boundText(maximum(), defaultMaximum()));
        return 0;
    }

    void commit() override
    {
        m_savedValue = value();
        deliverChangeSignals();
    }

    // Restores the committed value silently; only a real restore takes a stamp.
    void reject() override
    {
        if (isChanged() && !(m_savedValue == m_value)) {
            m_value = m_savedValue;
            setStamp(ParamSys::nextStamp());
        }
        clearChanged();
    }

    // The value of the last commit, as it stands; the caller holds the lock.
    const T &savedValue() const { return m_savedValue; }

private:
    static T defaultMinimum()
    {
        if constexpr (isText)
            return T();
        else
            return std::numeric_limits<T>::lowest();
    }
    static T defaultMaximum()
    {
        if constexpr (isText)
            return T();
        else
            return std::numeric_limits<T>::max();
    }

    // A text is limited by its length, the other kinds by their bounds.
    bool withinLimits(const T &value) const
    {
        if constexpr (isText)
            return value.length() <= decimals();
        else
            return !(value < minimum()) && !(maximum() < value);
    }

    // The kind's own bound is shown as a word when its digits say little.
    static QString boundText(const T &bound, const T &kindBound)
    {
        const QString text = QVariant::fromValue(bound).toString();
        if (bound == kindBound && text.length() > 6)
            return typedleaf::unlimitedWord();
        return text;
    }

    T m_value;
    T m_savedValue;
};

} // namespace param
} // namespace hmi
