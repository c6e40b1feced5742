#pragma once

#include "param/core/leaf.h"            // base class
#include "param/core/paramlocker.h"     // value and the setter hold the lock
#include "param/core/paramsys.h"        // the setter takes stamps
#include "param/units/namedvaluelist.h" // allowedValues returns a list
#include "param/units/valuetext.h"      // the date-time format
#include "param/values/leafcommit.h"    // commit and reject
#include "param/values/prevalidation.h" // the pre-check answers
#include "param/values/typedleaf.h"     // the messages of the value family

#include <QDateTime> // the value is held by value
#include <QVariant>

namespace hmi {
namespace param {

// Non-template parts of TypedLeaf<QDateTime>.
namespace typeddatetimeleaf {

// The earliest and the latest date-time a leaf holds: 1 January of the years
// 1 and 1000000, midnight, universal time.
QDateTime earliest();
QDateTime latest();
// The text a date-time is stored under: its universal time in
// kDateTimeTextFormat, so that reading it back gives the same instant.
QString storedText(const QDateTime &value);
// Reads a stored text as universal time; the empty text is the null
// date-time. False, logged with the leaf's path, for any other text.
bool readStoredText(const Param &leaf, const QString &text, QDateTime &value);
// The date-time a variant carries (Qt's conversion); false when it carries none.
bool fromVariant(const QVariant &variant, QDateTime &value);

} // namespace typeddatetimeleaf

// The value members of a leaf holding a date and time, null by default. Its
// limits (the earliest and the latest date-time) bound the editors; the leaf
// itself takes every date and time, so only a subclass's accept can refuse
// one. It has no decimals, step or rounding of its own. The setter compares with QDateTime equality, which
// compares instants.
template <typename LeafClass>
class TypedLeaf<QDateTime, LeafClass> : public Leaf
{
public:
    // No stamp, no mark: the initial value is what the leaf starts with.
    TypedLeaf(Param *parent, const QString &name, const QDateTime &initial = QDateTime())
        : Leaf(parent, name)
        , m_value(initial)
        , m_savedValue(initial)
    {
    }

    static const QString &typeName() { return staticTypeName<LeafClass>(); }
    static const QString &typePath() { return ::hmi::param::typePath<LeafClass, Leaf>(); }

    int metaTypeId() const override { return QMetaType::QDateTime; }

    virtual QDateTime value() const
    {
        ParamLocker locker;
        return m_value;
    }

    // True when the value was stored; false when it is the current instant
    // or another transaction holds the leaf.
    virtual bool setValue(const QDateTime &value)
    {
        ParamLocker locker;
        if (isLockedByOtherTransaction() || value == m_value)
            return false;
        m_value = value;
        setStamp(ParamSys::nextStamp());
        markChanged(false);
        return true;
    }

    virtual QDateTime defaultValue() const { return QDateTime(); }
    virtual QDateTime minimum() const { return typeddatetimeleaf::earliest(); }
    virtual QDateTime maximum() const { return typeddatetimeleaf::latest(); }
    virtual QDateTime editMinimum() const { return minimum(); }
    virtual QDateTime editMaximum() const { return maximum(); }
    virtual QDateTime singleStep() const { return QDateTime(); }
    int unitCode() const override { return 0; }
    bool isEnumerated() const override { return false; }

    virtual bool accept(const QDateTime &) const { return true; }
    virtual QDateTime roundedValue(const QDateTime &value) const { return value; }
    virtual bool isSameValue(const QDateTime &a, const QDateTime &b) const
    {
        return roundedValue(a) == roundedValue(b);
    }

    QVariant variantValue() const override { return QVariant(value()); }
    bool setValueFromVariant(const QVariant &variant) override { return setVariant(variant); }
    // A variant that carries no date-time is refused, not taken as null.
    bool setVariant(const QVariant &variant) override
    {
        QDateTime read;
        return typeddatetimeleaf::fromVariant(variant, read) && setValue(read);
    }
    // A variant that carries no date-time compares as the null date-time.
    virtual bool equalsVariant(const QVariant &variant) const
    {
        QDateTime other;
        typeddatetimeleaf::fromVariant(variant, other);
        return value() == other;
    }

    bool setValueText(const QString &text) override
    {
        QDateTime read;
        return typeddatetimeleaf::readStoredText(*this, text, read) && setValue(read);
    }
    QString plainValueText() const override { return typeddatetimeleaf::storedText(value()); }
    // The value as it stands (a local time shows as local time).
    QString valueText() const override
    {
        decimals();
        return ::hmi::param::valueText(roundedValue(value()));
    }
    virtual QString savedValueText() const
    {
        ParamLocker locker;
        return typeddatetimeleaf::storedText(m_savedValue);
    }

    virtual QString typeSignature() const
    {
        return typedleaf::typeSignature(typeCategory(), QStringLiteral("QDateTime"));
    }

    Leaf *traitsHolder() const { return traits(); }
    using Leaf::traits;

    QVariant traits(bool editLimits) const override
    {
        const int places = decimals();
        const QDateTime step = singleStep();
        const QDateTime initial = defaultValue();
        const QDateTime upper = editLimits ? editMaximum() : maximum();
        const QDateTime lower = editLimits ? editMinimum() : minimum();
        return QVariant::fromValue(
            makeTraits(QVariant(lower), QVariant(upper), QVariant(initial), QVariant(step), QVariant(places)));
    }

    // No values to choose from.
    NamedValueList allowedValues(bool) const override { return emptyNamedValueList(); }

    // Every date and time is within the limits, so a refusal by an
    // overriding accept gives the refused-value message.
    int preValidate(QString *message) override
    {
        if (accept(value()))
            return PreValidation::Valid;
        if (!typedleaf::wordsRefusal(*this, message))
            return PreValidation::Invalid;
        *message = typedleaf::refusedMessage(labelText(), displayText());
        return PreValidation::Invalid;
    }

    void commit() override { leafcommit::commit(*this, value(), m_savedValue); }
    // Restores the committed value silently; only a real restore takes a stamp.
    void reject() override { leafcommit::reject(*this, m_value, m_savedValue); }

    // The value of the last commit, as it stands; the caller holds the lock.
    const QDateTime &savedValue() const { return m_savedValue; }

private:
    QDateTime m_value;
    QDateTime m_savedValue;
};

} // namespace param
} // namespace hmi
