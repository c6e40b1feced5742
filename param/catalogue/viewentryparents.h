#pragma once

// The path bases of the catalogue rows of the view, layer and cursor
// parameters, their configuration structures and the view options: thin
// classes that add their own type name and type path level to a value leaf
// or to the root, the thin leaf templates over the value kinds that are not
// enumerations, and the view-option leaves, which hold the two option flags
// after their value.

#include "param/catalogue/catalogueentryclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/core/coordinateframe.h" // the view groups' frames
#include "param/core/paramlist.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/dataviewchoices.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/groupnode.h"
#include "param/values/inspectionchoices.h"
#include "param/values/intvalueleafbravo.h"
#include "param/values/partviewchoices.h"
#include "param/values/scanlayerchoices.h"
#include "param/values/vectorleaves.h"

#include <QSet>

namespace hmi {
namespace param {

// The value kinds that are not enumerations, by what their leaves hold.
struct FlagKind;  // bool, BoolValueLeaf
struct TextKind;  // text, StringLeaf
struct UIntKindA; // unsigned, IntValueLeaf
struct IntKindB;  // signed, CursorLeaf

#define QUILLON_THIN_KIND_CLASS(Template, Kind, Base, Identity)                                                        \
    template <>                                                                                                        \
    class Template<Kind> : public Base                                                                                 \
    {                                                                                                                  \
        Identity(Template, Base)                                                                                       \
                                                                                                                       \
            public : using ThinBase = Base;                                                                            \
        using ThinBase::ThinBase;                                                                                      \
    };
#define QUILLON_THIN_KIND_PARAM(Template, Kind, Base) QUILLON_THIN_KIND_CLASS(Template, Kind, Base, HMI_PARAM_TYPE)
// The thin leaf classes proper, which also report their value kind.
#define QUILLON_THIN_KIND_LEAF(Kind, Base) QUILLON_THIN_KIND_CLASS(LeafParam, Kind, Base, HMI_PARAM_THIN_LEAF_TYPE)

QUILLON_THIN_KIND_LEAF(FlagKind, BoolValueLeaf)
QUILLON_THIN_KIND_LEAF(TextKind, StringLeaf)
QUILLON_THIN_KIND_LEAF(UIntKindA, IntValueLeaf)
QUILLON_THIN_KIND_LEAF(IntValueLeafBravo, IntValueLeafBravo)
QUILLON_THIN_KIND_LEAF(Vector2DKind, ValueLeaf<Vector2DKind>)
QUILLON_THIN_KIND_LEAF(RealKindP, ValueLeaf<RealKindP>)
QUILLON_THIN_KIND_LEAF(DoubleValueLeafBravo, DoubleValueLeafBravo)
QUILLON_THIN_KIND_LEAF(DoubleValueLeafDelta, DoubleValueLeafDelta)
QUILLON_THIN_KIND_PARAM(LeafParamAlt, FlagKind, BoolValueLeaf)
QUILLON_THIN_KIND_PARAM(LeafParamAlt, TextKind, StringLeaf)
QUILLON_THIN_KIND_PARAM(LeafParamAlt, IntKindA, ValueLeaf<IntKindA>)
QUILLON_THIN_KIND_PARAM(LeafParamAlt, RealKindN, ValueLeaf<RealKindN>)
QUILLON_THIN_KIND_PARAM(LeafParamAlt, DoubleValueLeafBravo, DoubleValueLeafBravo)
QUILLON_THIN_KIND_PARAM(LeafParamAlt, DoubleValueLeafCharlie, DoubleValueLeafCharlie)

// The view-option leaves over the kinds that are not enumerations.
QUILLON_THIN_KIND_PARAM(ViewOptionLeaf, FlagKind, OptionFlagsHolder<LeafParam<FlagKind>>)
QUILLON_THIN_KIND_PARAM(ViewOptionLeaf, TextKind, OptionFlagsHolder<LeafParam<TextKind>>)
QUILLON_THIN_KIND_PARAM(ViewOptionLeaf, UIntKindA, OptionFlagsHolder<LeafParam<UIntKindA>>)
QUILLON_THIN_KIND_PARAM(ViewOptionLeaf, IntKindB, OptionFlagsHolder<CursorLeafParam>)
QUILLON_THIN_KIND_PARAM(ViewOptionLeaf, RealKindN, OptionFlagsHolder<ValueLeaf<RealKindN>>)
QUILLON_THIN_KIND_PARAM(ViewOptionLeaf, RealKindP, OptionFlagsHolder<LeafParam<RealKindP>>)

#undef QUILLON_THIN_KIND_LEAF
#undef QUILLON_THIN_KIND_PARAM
#undef QUILLON_THIN_KIND_CLASS

// Structure bases of the view model and of the start-up structures.
QUILLON_THIN_PARAM(NodeKindA, Param)
QUILLON_THIN_PARAM(NodeKindB, Param)
QUILLON_THIN_PARAM(RootKindChild, Param)
// A computed node that holds a set of integers; without a computation of
// its own it holds the empty set.
class GroupNodeTypeC : public GroupNode
{
    HMI_PARAM_TYPE(GroupNodeTypeC, GroupNode)

public:
    using GroupNode::GroupNode;

    // Brought up to date first.
    QSet<qint32> values()
    {
        updateIfNeeded();
        return m_values;
    }

protected:
    bool compute() override
    {
        m_values = QSet<qint32>();
        return true;
    }

    QSet<qint32> m_values;
};
// Enumeration leaves of the view options with a level of their own.
QUILLON_THIN_PARAM(EnumParamSigma, EnumLeaf<FourWayChoiceD>)
QUILLON_THIN_PARAM(LeafParamUpsilon, EnumLeaf<EightWayChoiceC>)

} // namespace param
} // namespace hmi

// The configuration lists of the core, made without count limits.
class ConfigListParam : public hmi::param::ParamList
{
    HMI_PARAM_TYPE(ConfigListParam, hmi::param::ParamList)

public:
    ConfigListParam(hmi::param::Param *parent, const QString &name)
        : ParamList(parent, name, 0, NoLimit)
    {
    }
};

// A root-level node that holds one double as its first data member; it has
// no type level of its own.
class RootDoubleNode : public hmi::param::Param
{
public:
    using Param::Param;

    double firstDataMember() const { return m_first; }
    void setFirstDataMember(double value) { m_first = value; }

private:
    double m_first = 0.0;
};

QUILLON_THIN_PARAM(SwitchParamZeta, hmi::param::BoolValueLeaf)
QUILLON_THIN_PARAM(SwitchParamTheta, hmi::param::BoolValueLeaf)
QUILLON_THIN_PARAM(SwitchParamEta, hmi::param::BoolValueLeaf)
QUILLON_THIN_PARAM(SwitchEntryParam, hmi::param::Param)
QUILLON_THIN_PARAM(SwitchEntryChildParam, SwitchEntryParam)
// The frames of the view groups: a coordinate frame with two levels of its
// own.
QUILLON_THIN_PARAM(ViewGroupParam, hmi::param::CoordinateFrame)
QUILLON_THIN_PARAM(ViewGroupChildParam, ViewGroupParam)
QUILLON_THIN_PARAM(DocumentStringParam, StringLeaf)
QUILLON_THIN_PARAM(CreatableClassS, hmi::param::NodeKindB)

using ComputedLeafDelta = hmi::param::ComputedLeaf<hmi::param::DoubleValueLeafDelta>;
using ComputedPercentLeaf = hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindP>>;
using ComputedAreaLeaf = hmi::param::ComputedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindI>>;
using ComputedCursorLeaf = hmi::param::ComputedLeaf<CursorLeaf>;
