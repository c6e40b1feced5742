/*
 * Builds one table that pairs a name with a plain function making one node, so that callers create
 * a node of any listed class without knowing its type. Small templates bring differing
 * constructors to one signature; single classes are listed by hand, and the rows of the macro
 * tables are appended after them. An entry's position is its identity: the setter target picks by
 * a byte modulo the size, and the mixed tree names its nodes "v" plus the index.
 */
#include "leafkinds.h"

#include "param/values/boolleaf.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/creatableclassa.h"
#include "param/values/cursorleaf.h"
#include "param/values/datetimeleaf.h"
#include "param/values/doubleleafiota.h"
#include "param/values/doubleleafphi.h"
#include "param/values/doubleleafsigma.h"
#include "param/values/doubleleaftheta.h"
#include "param/values/doublevalueleafbravo.h"
#include "param/values/doublevalueleafdelta.h"
#include "param/values/enumleaffamilies.h"
#include "param/values/flagsetleaf.h"
#include "param/values/flagsetparam.h"
#include "param/values/hostaddressleaf.h"
#include "param/values/intvalueleaf.h"
#include "param/values/intvalueleafb.h"
#include "param/values/intvalueleafbravo.h"
#include "param/values/realvalueclasses.h"
#include "param/values/realvalueleaves.h"
#include "param/values/realvalueparama.h"
#include "param/values/realvalueparamb.h"
#include "param/values/stringleaf.h"
#include "param/values/valueleaf.h"
#include "param/values/vectorleaves.h"

using namespace hmi::param;

namespace {

// Each instantiation is an ordinary function, so its address fits LeafKind::make, which could not
// hold a constructor. Callers delete an ancestor, not the returned node.
template <typename L>
Param *makeLeaf(Param *parent, const QString &name)
{
    return new L(parent, name);
}

// A class whose leaf may own a computed companion for the editors.
template <typename L>
Param *makeWithCompanion(Param *parent, const QString &name)
{
    return new L(parent, name, 0, true);
}

// BoolLeaf is given a third argument, which makeLeaf has no place for.
Param *makeBoolLeaf(Param *parent, const QString &name)
{
    return new BoolLeaf(parent, name, false);
}

// Without a label the entry takes the class's own type name.
template <typename L>
LeafKind kind(const char *label = nullptr)
{
    return LeafKind{label ? QString::fromLatin1(label) : L::typeName(), &makeLeaf<L>};
}

template <typename L>
LeafKind kindWithCompanion()
{
    // The suffix tells this entry from the plain one of the same class, since both start from the
    // same typeName().
    return LeafKind{L::typeName() + QStringLiteral("+companion"), &makeWithCompanion<L>};
}

std::vector<LeafKind> allKinds()
{
    // Inserting or moving an entry shifts all later ones: index 2 is BoolLeaf, reached by a first
    // byte of 2 and named "v2" in the mixed tree, so existing inputs would then address other
    // classes.
    std::vector<LeafKind> kinds = {
        kind<StringLeaf>(),
        kind<BoolValueLeaf>(),
        LeafKind{BoolLeaf::typeName(), &makeBoolLeaf},
        kind<FlagSetLeaf>(),
        kind<FlagSetParam>(),
        kind<HostAddressLeaf>(),
        kind<ValueLeaf<IntKindA>>(),
        kind<CursorLeaf>(),
        kind<IntValueLeaf>(),
        kind<IntValueLeafB>(),
        kind<IntValueLeafBravo>(),
        kindWithCompanion<IntValueLeafBravo>(),
        kind<RealValueParamA>(),
        kind<RealValueParamB>(),
        kind<DoubleValueLeafAlpha>(),
        kind<DoubleValueLeafCharlie>(),
        kind<DoubleLeafKappa>(),
        kind<DoubleLeafLambda>(),
        kind<DoubleLeafTau>(),
        kind<DoubleLeafSigma>(),
        kindWithCompanion<DoubleLeafSigma>(),
        kind<CreatableClassA>(),
        kind<DoubleLeafPhi>(),
        kind<DoubleValueLeafBravo>(),
        kindWithCompanion<DoubleValueLeafBravo>(),
        kind<DoubleLeafTheta>(),
        kindWithCompanion<DoubleLeafTheta>(),
        kind<DoubleLeafIota>(),
        kindWithCompanion<DoubleLeafIota>(),
        kind<DoubleValueLeafDelta>(),
        kindWithCompanion<DoubleValueLeafDelta>(),
        kind<ValueLeaf<Vector2DKind>>(),
        kind<ValueLeaf<Vector3DKind>>(),
        kind<DateTimeLeaf>(),
    };
// The table calls this macro once per row; the variadic part swallows the columns not needed here,
// and a row added to the table gains a kind without an edit in this function.
#define QUILLON_FUZZ_REAL_KIND(Kind, ...) kinds.push_back(kind<ValueLeaf<Kind>>());
    HMI_PARAM_REAL_VALUE_LEAVES(QUILLON_FUZZ_REAL_KIND)
#undef QUILLON_FUZZ_REAL_KIND
#define QUILLON_FUZZ_ENUM_KIND(Name, count) kinds.push_back(kind<EnumLeaf<Name>>());
// Rows of the preferences table, walked with it below.
#define QUILLON_FUZZ_PREFERENCE_ROW(Name, count)
    QUILLON_ENUM_LEAF_INSTANCES(QUILLON_FUZZ_ENUM_KIND, QUILLON_FUZZ_PREFERENCE_ROW)
    QUILLON_DATA_VIEW_CHOICES(QUILLON_FUZZ_ENUM_KIND)
    QUILLON_INSPECTION_CHOICES(QUILLON_FUZZ_ENUM_KIND)
    QUILLON_PART_VIEW_CHOICES(QUILLON_FUZZ_ENUM_KIND)
    QUILLON_PREFERENCE_CHOICES(QUILLON_FUZZ_ENUM_KIND)
    QUILLON_SCAN_LAYER_CHOICES(QUILLON_FUZZ_ENUM_KIND)
    QUILLON_SCAN_TFM_CHOICES(QUILLON_FUZZ_ENUM_KIND)
    QUILLON_SCAN_TYPE_CHOICES(QUILLON_FUZZ_ENUM_KIND)
#undef QUILLON_FUZZ_ENUM_KIND
#undef QUILLON_FUZZ_PREFERENCE_ROW
    return kinds;
}

} // namespace

const std::vector<LeafKind> &leafKinds()
{
    // Built once, on the first call, so inputs don't repeat the work and the returned reference
    // stays valid between them.
    static const std::vector<LeafKind> kinds = allKinds();
    return kinds;
}
