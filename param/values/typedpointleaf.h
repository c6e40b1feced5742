#pragma once

#include "param/core/leaf.h"            // base class
#include "param/core/paramlocker.h"     // value and the setter hold the lock
#include "param/core/paramsys.h"        // the setter takes stamps
#include "param/units/namedvaluelist.h" // allowedValues returns a list
#include "param/units/pointvaluetext.h" // the texts of points
#include "param/values/leafcommit.h"    // commit and reject
#include "param/values/prevalidation.h" // the pre-check answers
#include "param/values/typedleaf.h"     // the rounding and messages of reals

#include "support/pointtypes.h" // the value types

#include <QVariant>
#include <QVector2D> // points travel in variants in single precision
#include <QVector3D>

#include <limits>
#include <type_traits>

namespace hmi {
namespace param {

// Non-template parts of TypedPointLeaf.
namespace typedpointleaf {

QVariant toVariant(const Point2D &point);
QVariant toVariant(const Point3D &point);
// The point a variant carries: a vector of the point's dimension, or a text
// that readPointText reads. False for every other variant.
bool fromVariant(const QVariant &variant, Point2D &point);
bool fromVariant(const QVariant &variant, Point3D &point);
// x, y (and z) as a fixed-notation text with the given decimals.
QString roundedText(const Point2D &point, int decimals);
QString roundedText(const Point3D &point, int decimals);
void logUnreadableText(const Param &leaf, const QString &text);

} // namespace typedpointleaf

// The value members of a leaf holding a point of the plane or of space,
// given once for both (TypedLeaf<Point2D, L> and TypedLeaf<Point3D, L> are
// this template). Each coordinate is rounded and compared on its own, and
// exactly: no tolerance applies. Variants carry the point in single
// precision (QVector2D, QVector3D); files keep its unrounded text.
//
// LeafClass gives static constexpr bool limitsEnforced and
// static const char pointTypeName[]. A leaf whose limits are enforced
// accepts a point equal to a limit in every coordinate or strictly inside
// it in every coordinate, has traits and names its limits when it refuses a
// point; one whose limits are not enforced accepts every point, has no
// traits, and a refusal (of an overriding accept) never names limits.
template <typename Point, typename LeafClass>
class TypedPointLeaf : public Leaf
{
    static_assert(std::is_same<Point, Point2D>::value || std::is_same<Point, Point3D>::value,
                  "points of the plane or of space");

public:
    // No stamp, no mark: the initial value is what the leaf starts with.
    TypedPointLeaf(Param *parent, const QString &name, const Point &initial = Point::Zero())
        : Leaf(parent, name)
        , m_value(initial)
        , m_savedValue(initial)
    {
    }

    static const QString &typeName() { return staticTypeName<LeafClass>(); }
    static const QString &typePath() { return ::hmi::param::typePath<LeafClass, Leaf>(); }

    // The point type's own metatype, registered by name once.
    int metaTypeId() const override
    {
        static const int id = qRegisterMetaType<Point>(LeafClass::pointTypeName);
        return id;
    }

    // The coordinates copied under the lock: a point is always read whole.
    virtual Point value() const
    {
        ParamLocker locker;
        return m_value;
    }

    // True when the point was stored; false when every coordinate equals the
    // current one or another transaction holds the leaf.
    virtual bool setValue(const Point &point)
    {
        ParamLocker locker;
        if (isLockedByOtherTransaction() || point == m_value)
            return false;
        m_value = point;
        setStamp(ParamSys::nextStamp());
        markChanged(false);
        return true;
    }

    virtual Point defaultValue() const { return Point::Zero(); }
    virtual Point minimum() const { return Point::Constant(std::numeric_limits<double>::lowest()); }
    virtual Point maximum() const { return Point::Constant(std::numeric_limits<double>::max()); }
    virtual Point editMinimum() const { return minimum(); }
    virtual Point editMaximum() const { return maximum(); }
    virtual Point singleStep() const { return Point::Zero(); }
    int decimals() const override { return 0; }
    int unitCode() const override { return 0; }
    bool isEnumerated() const override { return false; }

    virtual bool accept(const Point &point) const
    {
        if constexpr (LeafClass::limitsEnforced)
            return withinLimits(point);
        else
            return true;
    }

    // Exact: on a limit in every coordinate, or strictly inside it in every
    // coordinate. A point with one coordinate on a limit and another inside
    // is outside, and so is one with a coordinate that is not a number. The
    // maximum is asked only for a point that passes the minimum.
    bool withinLimits(const Point &point) const
    {
        const Point lower = minimum();
        if (!(point == lower || (point.array() > lower.array()).all()))
            return false;
        const Point upper = maximum();
        return point == upper || (point.array() < upper.array()).all();
    }

    // Every coordinate rounded half away from zero to decimals() places.
    virtual Point roundedValue(const Point &point) const
    {
        const int places = decimals();
        Point rounded;
        for (int i = 0; i < point.size(); ++i)
            rounded[i] = typedleaf::roundedReal(point[i], places);
        return rounded;
    }

    virtual bool isSameValue(const Point &a, const Point &b) const { return roundedValue(a) == roundedValue(b); }

    QVariant variantValue() const override { return typedpointleaf::toVariant(value()); }
    bool setValueFromVariant(const QVariant &variant) override { return setVariant(variant); }
    // A vector of the point's dimension, or its text; any other variant is
    // refused rather than taken as the zero point.
    bool setVariant(const QVariant &variant) override
    {
        Point point;
        return typedpointleaf::fromVariant(variant, point) && setValue(point);
    }
    // Compares in single precision, as the point travels in variants.
    virtual bool equalsVariant(const QVariant &variant) const { return variantValue() == variant; }

    // Reads what plainValueText writes; any other text is logged and changes nothing.
    bool setValueText(const QString &text) override
    {
        Point point;
        if (!readPointText(text, point)) {
            typedpointleaf::logUnreadableText(*this, text);
            return false;
        }
        return setValue(point);
    }

    QString plainValueText() const override { return ::hmi::param::valueText(value()); }
    QString valueText() const override
    {
        const int places = decimals();
        return typedpointleaf::roundedText(roundedValue(value()), places);
    }
    virtual QString savedValueText() const
    {
        ParamLocker locker;
        return ::hmi::param::valueText(m_savedValue);
    }

    virtual QString typeSignature() const
    {
        return typedleaf::typeSignature(typeCategory(), QLatin1String(LeafClass::pointTypeName));
    }

    Leaf *traitsHolder() const { return traits(); }
    using Leaf::traits;

    // Limits, default and step as vectors in single precision and the
    // decimals; a leaf whose limits are not enforced has none.
    QVariant traits(bool editLimits) const override
    {
        if constexpr (!LeafClass::limitsEnforced) {
            return QVariant();
        } else {
            const int places = decimals();
            const Point step = singleStep();
            const Point initial = defaultValue();
            const Point upper = editLimits ? editMaximum() : maximum();
            const Point lower = editLimits ? editMinimum() : minimum();
            return QVariant::fromValue(makeTraits(typedpointleaf::toVariant(lower), typedpointleaf::toVariant(upper),
                                                  typedpointleaf::toVariant(initial), typedpointleaf::toVariant(step),
                                                  QVariant(places)));
        }
    }

    // No values to choose from.
    NamedValueList allowedValues(bool) const override { return emptyNamedValueList(); }

    int preValidate(QString *message) override
    {
        if (accept(value()))
            return PreValidation::Valid;
        if (!typedleaf::wordsRefusal(*this, message))
            return PreValidation::Invalid;
        if (!LeafClass::limitsEnforced || withinLimits(value())) {
            *message = typedleaf::refusedMessage(labelText(), displayText());
            return PreValidation::Invalid;
        }
        *message = typedleaf::outOfRangeMessage(labelText(), displayText(), boundText(minimum()), boundText(maximum()));
        return PreValidation::Invalid;
    }

    void commit() override { leafcommit::commit(*this, value(), m_savedValue); }
    // Restores the committed point silently; only a real restore takes a stamp.
    void reject() override { leafcommit::reject(*this, m_value, m_savedValue); }

    // The point of the last commit, as it stands; the caller holds the lock.
    const Point &savedValue() const { return m_savedValue; }

private:
    // A bound at the class's own minimum in every coordinate is shown as a
    // word when its digits say little.
    QString boundText(const Point &bound) const
    {
        const QString text = ::hmi::param::valueText(bound);
        if (bound == TypedPointLeaf::minimum() && text.length() > 6)
            return typedleaf::unlimitedWord();
        return text;
    }

    Point m_value;
    Point m_savedValue;
};

// The point forms of TypedLeaf.
template <typename LeafClass>
class TypedLeaf<Point2D, LeafClass> : public TypedPointLeaf<Point2D, LeafClass>
{
public:
    using TypedPointLeaf<Point2D, LeafClass>::TypedPointLeaf;
};

template <typename LeafClass>
class TypedLeaf<Point3D, LeafClass> : public TypedPointLeaf<Point3D, LeafClass>
{
public:
    using TypedPointLeaf<Point3D, LeafClass>::TypedPointLeaf;
};

} // namespace param
} // namespace hmi
