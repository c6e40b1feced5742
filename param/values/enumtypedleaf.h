#pragma once

#include "param/core/leaf.h"           // base class
#include "param/values/typedleaffwd.h" // the primary template

#include <QtGlobal> // qint32

class QVariant;

namespace hmi {
namespace param {

// Non-template parts of the value class of an enumeration; each takes the
// enumeration's meta-type id and number of values.
namespace enumtypedleaf {

// The name of the value among the first count labels of the type; any
// other value gives "<type>::<value>(BAD)".
QString valueName(int typeId, int count, qint32 value);
// The refusal of a value that accept refused, for a non-null message: 0, and
// unless a separate traits holder refuses and writes its own text, the
// message becomes the refusal text (a value within the bounds) or the
// out-of-range text with the names of the bounds.
int refuse(Leaf &leaf, bool withinBounds, int typeId, int count, qint32 minimum, qint32 maximum, QString *message);
// The value an entry's variant stands for: the stored value for a variant of
// the enumeration, 0 for every other variant.
qint32 indexOf(const QVariant &variant, int typeId);
QVariant traits(int typeId, qint32 lower, qint32 upper, qint32 initial, qint32 step, int decimals);
QString typeSignature(int category, const QString &enumerationName);

} // namespace enumtypedleaf

// The value class of an enumeration E, the read side of its leaf EnumLeaf<E>,
// which derives from it and holds the value: the value read under the lock,
// the bounds 0 to N-1 (N the number of values of E), acceptance and
// validation with its message, the allowed values, the value texts by the
// value names of E, the traits record for editors and the conversions to and
// from variants. It holds no data and is never made alone; a class derived
// from the leaf narrows the bounds or accept, and the allowed values, the
// validation and the traits follow.
//
// The members are defined in enumleafmembers.h, which only the instance
// tables include: they instantiate the family of each enumeration once.
template <typename E>
class TypedLeaf<E, EnumLeaf<E>> : public Leaf
{
public:
    using Leaf::Leaf;

    // Those of EnumLeaf<E>: one text for both.
    static const QString &typeName();
    static const QString &typePath();
    int metaTypeId() const override;

    virtual E value() const;
    virtual E defaultValue() const;
    virtual E minimum() const;
    virtual E maximum() const;
    // Editors may be given narrower limits than those accepted.
    virtual E editMinimum() const;
    virtual E editMaximum() const;
    virtual E singleStep() const;
    // Between minimum() and maximum(), both included; the maximum is asked
    // only for a value not below the minimum.
    virtual bool accept(const E &value) const;
    // The value unchanged: an enumeration has no decimals.
    virtual E roundedValue(const E &value) const;
    virtual bool isSameValue(const E &a, const E &b) const;
    // Compares with the value of a variant of E; any other variant counts as 0.
    virtual bool equalsVariant(const QVariant &variant) const;
    // The value name of the value of the last commit.
    virtual QString savedValueText() const;
    // The category's name, ":" and the enumeration's name.
    virtual QString typeSignature() const;

    Leaf *traitsHolder() const { return traits(); }
    using Leaf::traits;

    QVariant variantValue() const override;
    int integerValue() const override;
    // The value name of the value; the fallback text for a value outside E.
    QString valueText() const override;
    // The text the value is stored under in XML: its name, or its number
    // where another value has the same name (the name would read back as that).
    QString plainValueText() const override;
    int decimals() const override;
    int unitCode() const override;
    bool isEnumerated() const override;
    // The editors' record: lower and upper bound, default and step as
    // variants of E, and the decimals; editLimits gives the edit bounds.
    QVariant traits(bool editLimits) const override;
    // All values with their names in value order; filtered, only those that
    // accept takes, under the lock.
    NamedValueList allowedValues(bool filter) const override;
    // 2 for an accepted value. Otherwise 0; with a non-null message it is
    // replaced by the refusal text (a value within the bounds that accept
    // refused) or the out-of-range text with the two bound names, unless a
    // separate traits holder refused and wrote its own.
    int preValidate(QString *message) override;

private:
    const EnumLeaf<E> &leaf() const { return static_cast<const EnumLeaf<E> &>(*this); }
};

} // namespace param
} // namespace hmi
