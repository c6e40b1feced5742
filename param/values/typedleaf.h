#pragma once

#include "param/core/leaf.h"            // base class
#include "param/core/paramlocker.h"     // value and the setter hold the lock
#include "param/core/paramsys.h"        // the setter takes stamps
#include "param/units/namedvaluelist.h" // allowedValues returns a list
#include "param/units/valuetext.h"      // the texts of values and bounds
#include "param/values/leafcommit.h"    // commit and reject
#include "param/values/prevalidation.h" // the pre-check answers
#include "param/values/textlimits.h"    // the limit of texts
#include "param/values/typedleaffwd.h"  // declares the template with its default

#include "support/fuzzycompare.h" // real values compare within a tolerance
#include "support/unitname.h"     // the constants name their unit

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
QString outOfRangeMessage(const QString &label, const QString &display, const QString &minimum, const QString &maximum);
// Whether a value the leaf refuses is to be worded into *message: a message
// was asked for, and the leaf's separate traits holder, where it has one, did
// not refuse the value first in its own words.
bool wordsRefusal(Leaf &leaf, QString *message);
// Stands for a bound too long to be worth showing.
QString unlimitedWord();
void logUnreadableText(const Param &leaf, const QString &text);
// The category's name, ":" and the value type's name.
QString typeSignature(int category, const QString &valueTypeName);
// Rounds half away from zero to a whole number of steps of 10^-decimals; a
// step that underflows gives the greatest double.
double roundedReal(double value, int decimals);
// The number at the start of the text; logs and answers false when there is none.
bool readReal(const Param &leaf, const QString &text, double &value);

} // namespace typedleaf

// The constants of a real-valued leaf class (a static constexpr member
// `constants` of the class): its limits, the decimals of its value text, its
// unit code and the tolerance within which two values are one.
struct RealLeafConstants
{
    double minimum;
    double maximum;
    int decimals;
    Unit::Code unit;
    double tolerance;
};

// The value members of a leaf holding an int, unsigned int, bool, QString or
// double. LeafClass is the leaf class built on it, which names the type and
// lists the allowed values (a static allowedValues()); a real-valued leaf
// class also gives its RealLeafConstants. Catalogue classes derive from the
// leaf class and replace the limits, default, step, unit, decimals and
// accept. The setter compares before it stores (reals within the class
// tolerance); commit keeps the value and reject restores the committed one.
template <typename T, typename LeafClass>
class TypedLeaf : public Leaf
{
    static_assert(std::is_same<T, int>::value || std::is_same<T, unsigned int>::value || std::is_same<T, bool>::value
                      || std::is_same<T, QString>::value || std::is_same<T, double>::value,
                  "the value kinds of this template");
    static constexpr bool isText = std::is_same<T, QString>::value;
    static constexpr bool isReal = std::is_same<T, double>::value;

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

    int metaTypeId() const override { return qMetaTypeId<T>(); }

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
        if (isLockedByOtherTransaction() || sameStored(value, m_value))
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
    bool isEnumerated() const override { return std::is_same<T, bool>::value; }

    // A real value outside a limit by no more than the tolerance is accepted;
    // one that is not a number never is.
    virtual bool accept(const T &value) const { return withinLimits(value); }

    // The in-range test of the validation, which subclasses that override
    // accept may answer with: a text is limited by its length, the other
    // kinds by their bounds (a real within the tolerance of them; the
    // maximum is asked only for a value not below the minimum).
    bool withinLimits(const T &value) const
    {
        if constexpr (isText) {
            return lengthWithinLimit(*this, value);
        } else if constexpr (isReal) {
            const double lower = minimum();
            if (value < lower && !fuzzyEqual(lower, value, tolerance()))
                return false;
            const double upper = maximum();
            return value <= upper || fuzzyEqual(value, upper, tolerance());
        } else {
            return !(value < minimum()) && !(maximum() < value);
        }
    }

    // Rounds to the decimals: a negative count rounds to tens, hundreds...;
    // a positive one leaves nothing of an integer. Texts and flags stay.
    virtual T roundedValue(const T &value) const
    {
        const int places = decimals();
        if constexpr (isReal) {
            return typedleaf::roundedReal(value, places);
        } else if constexpr (std::is_same<T, int>::value || std::is_same<T, unsigned int>::value) {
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
            const quint64 limit =
                negative ? quint64(-qint64(std::numeric_limits<T>::lowest())) : quint64(std::numeric_limits<T>::max());
            if (rounded > limit)
                rounded -= quint64(step);
            return negative ? T(-qint64(rounded)) : T(rounded);
        } else {
            return value;
        }
    }

    virtual bool isSameValue(const T &a, const T &b) const { return sameStored(roundedValue(a), roundedValue(b)); }

    QVariant variantValue() const override { return QVariant::fromValue(value()); }
    bool setValueFromVariant(const QVariant &variant) override { return setVariant(variant); }

    // Refuses a variant that does not convert to the value type; a text that
    // is not a number is refused too, not taken as 0. A real leaf reads a
    // text as setValueText does: the number at its start, and a text without
    // one is logged with the leaf's path.
    bool setVariant(const QVariant &variant) override
    {
        if constexpr (isReal) {
            if (variant.userType() == QMetaType::QString) {
                double read = 0.0;
                return typedleaf::readReal(*this, variant.toString(), read) && setValue(read);
            }
        }
        QVariant converted = variant;
        if (!converted.convert(qMetaTypeId<T>()))
            return false;
        return setValue(converted.value<T>());
    }

    // A variant that does not convert compares as 0, false or the empty text.
    // Exact, without the tolerance: a value that is not a number equals nothing.
    virtual bool equalsVariant(const QVariant &variant) const { return value() == variant.value<T>(); }

    bool setValueText(const QString &text) override
    {
        if constexpr (isText) {
            return setValue(text);
        } else if constexpr (isReal) {
            double read = 0.0;
            return typedleaf::readReal(*this, text, read) && setValue(read);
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

    QString plainValueText() const override { return textOf(value()); }
    // Reals in fixed notation with decimals() places (none when negative).
    QString valueText() const override
    {
        if constexpr (isReal) {
            const int places = decimals();
            return QString::number(roundedValue(value()), 'f', qMax(places, 0));
        } else {
            return textOf(roundedValue(value()));
        }
    }

    virtual QString savedValueText() const
    {
        ParamLocker locker;
        return textOf(m_savedValue);
    }

    int decimals() const override
    {
        if constexpr (isText)
            return Leaf::decimals();
        else if constexpr (isReal)
            return LeafClass::constants.decimals;
        else
            return 0;
    }

    int unitCode() const override
    {
        if constexpr (isReal)
            return LeafClass::constants.unit;
        else
            return Leaf::unitCode();
    }

    // A real value is not cut to an int here: the base rounds it through its variant.
    int integerValue() const override
    {
        if constexpr (isText || isReal)
            return Leaf::integerValue();
        else
            return int(value());
    }

    // The category's name, ":" and the value type's name, e.g. "...:double".
    virtual QString typeSignature() const { return typedleaf::typeSignature(typeCategory(), staticTypeName<T>()); }

    Leaf *traitsHolder() const { return traits(); }
    using Leaf::traits;

    // The editors' record (a Leaf::Traits variant); editLimits gives the
    // narrower editing limits.
    QVariant traits(bool editLimits) const override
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
            return PreValidation::Valid;
        if (!typedleaf::wordsRefusal(*this, message))
            return PreValidation::Invalid;
        if (withinLimits(value())) {
            *message = typedleaf::refusedMessage(labelText(), displayText());
            return PreValidation::Invalid;
        }
        // Both bounds are measured against the class's own minimum: a bound
        // that stands for no limit below says nothing worth its digits.
        const T minimumBound = minimum();
        const T maximumBound = maximum();
        *message =
            typedleaf::outOfRangeMessage(labelText(), displayText(), boundText(minimumBound), boundText(maximumBound));
        return PreValidation::Invalid;
    }

    void commit() override { leafcommit::commit(*this, value(), m_savedValue); }
    // Restores the committed value silently; only a real restore takes a stamp.
    void reject() override { leafcommit::reject(*this, m_value, m_savedValue, &sameStored); }

    // The value of the last commit, as it stands; the caller holds the lock.
    const T &savedValue() const { return m_savedValue; }

protected:
    // For leaf classes whose writers follow another rule than setValue's;
    // the caller holds the lock and stamps and marks the leaf itself.
    void storeValue(const T &value) { m_value = value; }
    void storeSavedValue(const T &value) { m_savedValue = value; }

private:
    // The class's own limits: for reals the leaf class's constants, for the
    // other kinds those of the value type.
    static T defaultMinimum()
    {
        if constexpr (isText)
            return T();
        else if constexpr (isReal)
            return LeafClass::constants.minimum;
        else
            return std::numeric_limits<T>::lowest();
    }
    static T defaultMaximum()
    {
        if constexpr (isText)
            return T();
        else if constexpr (isReal)
            return LeafClass::constants.maximum;
        else
            return std::numeric_limits<T>::max();
    }

    static constexpr double tolerance()
    {
        if constexpr (isReal)
            return LeafClass::constants.tolerance;
        else
            return 0.0;
    }

    // Whether a new value is the stored one: reals within the tolerance.
    static bool sameStored(const T &a, const T &b)
    {
        if constexpr (isReal)
            return fuzzyEqual(a, b, tolerance());
        else
            return a == b;
    }

    // A bound at the class's own minimum is shown as a word when its digits
    // say little.
    static QString boundText(const T &bound)
    {
        const QString text = textOf(bound);
        if (sameStored(bound, defaultMinimum()) && text.length() > 6)
            return typedleaf::unlimitedWord();
        return text;
    }

    static QString textOf(const T &value)
    {
        if constexpr (isText)
            return value;
        else
            return ::hmi::param::valueText(value);
    }

    T m_value;
    T m_savedValue;
};

} // namespace param
} // namespace hmi
