// The thin leaf classes, the computed leaves and the scan's member classes
// answer their type paths: each its parent's path followed by its own name
// in brackets, built once.

#include "config/scan/probeparamref.h"
#include "config/scan/scancomputednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scankindrules.h"
#include "config/scan/scantraitsdoubles.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scan/startpathparam.h"

#include "param/catalogue/catalogueparents.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/computedchildleaf.h"
#include "param/values/fileboundleaf.h"
#include "param/values/grandparentwatcher.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// The members are references, so a row copies no string. This holds only while typePath() and
// typeName() return references to objects that outlive the row; a function that returned by value
// would leave a dangling reference.
struct TypePathRow
{
    const QString &path;
    const QString &parentPath;
    const QString &name;
};

// The parent is written out by the test and not taken from T, so a row states the expected parent
// on its own. A class that builds its path on another base than the one named here fails in its
// row.
template <typename T, typename Parent>
TypePathRow row()
{
    return {T::typePath(), Parent::typePath(), T::typeName()};
}

using hmi::param::ComputedLeaf;
using hmi::param::Leaf;
using hmi::param::ValueLeaf;

TEST(ScanMemberTypePaths, everyClassExtendsItsParentsPathByItsName)
{
    // Several rows form chains, so that each link is checked by itself: StartPathParam is compared
    // with ScanStartValue, and that one with FileBoundDoubleLeaf. A wrong link in the middle shows
    // at its own row, even where the class below it is consistent with it.
    const TypePathRow rows[] = {
        // Value leaves over the leaf base.
        row<hmi::param::IntValueLeaf, Leaf>(),
        row<hmi::param::IntValueLeafBravo, Leaf>(),
        row<hmi::param::DoubleValueLeafBravo, Leaf>(),
        row<ValueLeaf<hmi::param::RealKindN>, Leaf>(),
        row<ValueLeaf<hmi::param::RealKindO>, Leaf>(),
        row<ValueLeaf<hmi::param::RealKindS>, Leaf>(),
        row<ValueLeaf<hmi::param::RealKindF>, Leaf>(),
        // Computed leaves over the value leaf of their kind.
        row<ComputedDoubleLeafBravo, hmi::param::DoubleValueLeafAlpha>(),
        row<ComputedDoubleLeafCharlie, hmi::param::DoubleValueLeafBravo>(),
        row<ComputedLengthLeaf, ValueLeaf<hmi::param::RealKindO>>(),
        row<ComputedSignedLengthLeaf, ValueLeaf<hmi::param::RealKindS>>(),
        row<ComputedFlagLeaf, hmi::param::BoolValueLeaf>(),
        row<ComputedCountLeaf, hmi::param::IntValueLeaf>(),
        row<ComputedChildLeaf, ComputedLeaf<hmi::param::IntValueLeafBravo>>(),
        row<ComputedLeaf<hmi::param::IntValueLeafBravo>, hmi::param::IntValueLeafBravo>(),
        row<hmi::param::GrandparentWatcher, ComputedChildLeaf>(),
        // Thin classes over their leaf.
        row<hmi::param::EnumParam<TwoWayChoiceO>, hmi::param::EnumLeaf<TwoWayChoiceO>>(),
        row<hmi::param::LeafParam<ThreeWayChoiceB>, hmi::param::EnumLeaf<ThreeWayChoiceB>>(),
        row<DoubleBravoParam, hmi::param::DoubleValueLeafAlpha>(),
        row<UIntKindBParamAlt, hmi::param::IntValueLeafBravo>(),
        // The scan's member classes.
        row<hmi::param::FileBoundLeaf<FlagLeaf>, FlagLeaf>(),
        row<ScanConfig::FileBoundBoolLeaf, hmi::param::FileBoundLeaf<FlagLeaf>>(),
        row<ScanConfig::ScanStartValue, FileBoundDoubleLeaf>(),
        row<StartPathParam, ScanConfig::ScanStartValue>(),
        row<ScanKindParam, ScanConfig::ComputedScanKind>(),
        row<ScanUserTypeParam, ComputedLeaf<ElevenWayChoice>>(),
        row<TriggerZeroedDoubleParam, ComputedDoubleLeafCharlie>(),
        row<ScanComputedNode, hmi::param::ComputedParam>(),
        row<TaggedProbeReference, TaggedParamRef>(),
        row<ProbeParamRef, TaggedProbeReference>(),
        row<FirstProbeRef, ProbeParamRef>(),
        row<SecondProbeRef, ProbeParamRef>(),
        row<ScanTraitsDoubleB, hmi::param::DoubleValueLeafBravo>(),
        row<ScanTraitsDoubleC, UnitHeldMember<hmi::param::DoubleValueLeafCharlie, ScanSettingConversion>>(),
    };
    for (const TypePathRow &r : rows) {
        SCOPED_TRACE(r.name.toStdString());
        // With a parent path P and a name N the path must read P[N]. Since P is compared whole,
        // the row also covers the segments that the parent brings along.
        EXPECT_EQ(r.path, r.parentPath + QLatin1Char('[') + r.name + QLatin1Char(']'));
        EXPECT_TRUE(r.path.startsWith(hmi::param::Param::typePath()));
        EXPECT_FALSE(r.name.startsWith(QLatin1String("hmi::"))) << "the namespace prefix is removed";
    }
    // This looks past the direct parent text: the path of the leaf base has to stand at the very
    // front, with nothing put before it.
    EXPECT_TRUE(ValueLeaf<hmi::param::RealKindS>::typePath().startsWith(Leaf::typePath()))
        << "the root path, then the leaf base's segment";
}

TEST(ScanMemberTypePaths, aTypePathIsBuiltOnceForEveryCaller)
{
    // The address is kept and not the text, because a string rebuilt on every call would compare
    // equal as text.
    const QString *first = &ScanUserTypeParam::typePath();
    EXPECT_EQ(&ScanUserTypeParam::typePath(), first);
    // First calls from several threads at once agree on one object.
    std::vector<const QString *> seen(8, nullptr);
    // The slots exist before the first thread starts and the vector does not grow afterwards. Each
    // thread writes its own slot, so the writes need no lock. The index is captured by value,
    // since the loop goes on changing it while the threads run.
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &SecondProbeRef::typePath(); });
    // The joins come before the comparison because they make the threads' writes visible here. A
    // std::thread destroyed without a join would also end the program.
    for (std::thread &thread : threads)
        thread.join();
    for (const QString *path : seen)
        EXPECT_EQ(path, seen.front());
}

} // namespace
