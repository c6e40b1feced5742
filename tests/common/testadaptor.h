#pragma once

// A display adaptor for exercising the conversion kinds: it answers its unit
// code through the kind (as the value classes do) and the inner leaf's traits
// from plain fields. The fixture adds the preferences node "prefs" to the
// fresh tree, so that the unit system can be switched.

#include "param/core/preferencesnode.h"
#include "param/units/displayadaptor.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"

#include "paramtreefixture.h"
#include "testleaves.h"

#include <QPointer>

#include <type_traits>
#include <utility>

namespace testing_leaves {

template <typename Kind, typename = void>
struct HasUnitCode : std::false_type
{
};
template <typename Kind>
struct HasUnitCode<Kind, std::void_t<decltype(Kind::unitCode(std::declval<const hmi::param::DisplayAdaptor &>()))>>
    : std::true_type
{
};

// A leaf that shows its inner leaf through a conversion kind: it answers its
// unit code through the kind (as the display parameters do) and the inner
// leaf's traits from plain fields.
template <typename ConversionKind>
class KindAdaptor : public hmi::param::Leaf, public hmi::param::DisplayAdaptor
{
public:
    KindAdaptor(Param *parent, const QString &name, hmi::param::Leaf *innerLeaf)
        : Leaf(parent, name)
        , m_inner(innerLeaf)
    {
    }

    const hmi::param::Leaf &shownLeaf() const override { return *this; }
    hmi::param::Leaf *inner() const override { return m_inner; }
    int shownUnitCode() const override
    {
        // Param::Kind hides a template parameter of that name.
        if constexpr (HasUnitCode<ConversionKind>::value)
            return ConversionKind::unitCode(*this);
        else
            return m_inner ? m_inner->unitCode() : 0;
    }
    int unitCode() const override { return shownUnitCode(); }
    int innerDecimals() const override { return decimalsOfInner; }
    double innerSingleStep() const override { return stepOfInner; }
    double innerMinimum() const override { return minimumOfInner; }
    double innerMaximum() const override { return maximumOfInner; }
    void watchedParamChanged(Param *source) override
    {
        ++changes;
        lastSource = source;
    }

    int decimalsOfInner = 2;
    double stepOfInner = 0.1;
    double minimumOfInner = 0.0;
    double maximumOfInner = 100.0;
    int changes = 0;
    Param *lastSource = nullptr;

private:
    QPointer<hmi::param::Leaf> m_inner;
};

} // namespace testing_leaves

class DisplayTreeTest : public ParamTreeTest
{
protected:
    using Param = hmi::param::Param;
    using ParamLocker = hmi::param::ParamLocker;

    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        prefs = new hmi::param::PreferencesNode(root(), QStringLiteral("prefs"));
        group = new Param(root(), QStringLiteral("group"));
        stored = new testing_leaves::RealLeaf(group, QStringLiteral("stored"));
    }

    // Commits at once: the locker inside setValue is the outermost one.
    void setUnitSystem(int value) { prefs->unitSystem()->setValue(TwoWayChoiceY(value)); }

    template <typename Kind>
    testing_leaves::KindAdaptor<Kind> *makeAdaptor()
    {
        ParamLocker locker;
        return new testing_leaves::KindAdaptor<Kind>(stored, QStringLiteral("shown"), stored);
    }

    hmi::param::PreferencesNode *prefs = nullptr;
    Param *group = nullptr;
    testing_leaves::RealLeaf *stored = nullptr;
};
