#pragma once

#include "param/values/typedleaf.h" // base class

#include <limits>

// A real-valued leaf that takes its default value again at every change of
// a node it watches, as long as the hold member of its parent group reads 0:
// an int-valued computed member, named at construction and brought up to
// date before it is read. While the hold member is not 0 the leaf keeps its
// value. Either way the leaf then tells its own observers. A class that
// gives no default of its own follows its minimum, and the minimum is 0.0
// unless the class gives another. A leaf without a parent throws HException
// code 3 from the reaction and keeps its value.
class DefaultFollowingLeaf : public hmi::param::TypedLeaf<double, DefaultFollowingLeaf>
{
public:
    static constexpr hmi::param::RealLeafConstants constants{0.0, std::numeric_limits<double>::max(), 10, Unit::None,
                                                             1e-9};

    DefaultFollowingLeaf(hmi::param::Param *parent, const QString &name, const QString &holdKey, double initial = 0.0);

    double defaultValue() const override { return minimum(); }
    void watchedParamChanged(hmi::param::Param *source) override;

    const QString &holdKey() const { return m_holdKey; }

    static const hmi::param::NamedValueList &allowedValues() { return hmi::param::emptyNamedValueList(); }
    using TypedLeaf::allowedValues;

private:
    QString m_holdKey;
};
