// The probe's computed element flag base, and the tagged references with
// their tag, flags and shared texts.

#include "config/registeredtypes.h"
#include "config/scan/kindtaggednode.h"

#include "param/catalogue/taggedparamref.h"
#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"

namespace {

// Both tests take the tree lock first and build their parameters as locals under the fixture's
// root. Locals are destroyed in reverse order, so the references go before the lists they point
// to, and the locker goes last.
class ProbeEntriesTest : public ParamTreeTest
{
};

TEST_F(ProbeEntriesTest, theComputedFlagBaseIsTrueUntilAClassComputesItsOwnValue)
{
    hmi::param::ParamLocker locker;
    // The order matters: the first value() call computes the flag and clears the dirty state, so
    // isDirty() has to be asked before and after it.
    hmi::param::ComputedLeafParamExt<FlagLeaf> flag(root(), QStringLiteral("flag"));
    EXPECT_TRUE(flag.isDirty());
    EXPECT_TRUE(flag.value());
    EXPECT_FALSE(flag.isDirty());
    ProbeConfig::ProbeElementFlag element(root(), QStringLiteral("element"));
    EXPECT_TRUE(element.value());
    // A derived class appends one bracketed segment to the path of its base.
    EXPECT_EQ(element.typePath(), flag.typePath() + QStringLiteral("[ProbeConfig::ProbeElementFlag]"));
}

TEST_F(ProbeEntriesTest, taggedReferencesKeepTheirTagAndShareTheirTranslationContext)
{
    hmi::param::ParamLocker locker;
    hmi::param::Param probes(root(), QStringLiteral("probes"));
    new ProbeConfig(&probes, QStringLiteral("probe1"));
    hmi::param::Param scans(root(), QStringLiteral("scans"));
    // Only this reference passes false as its last argument; the scan reference leaves it out and
    // accepts unresolved targets.
    TaggedParamRef probe(root(), QStringLiteral("probeItem"), &probes, 6, false);
    KindTaggedNode::TaggedParamRefVariant scan(root(), QStringLiteral("scanItem"), &scans, 3);
    EXPECT_EQ(probe.tag(), 6);
    EXPECT_EQ(scan.tag(), 3);
    // The casts give both entries one type, without which the braced list could not be deduced.
    for (const hmi::param::Param *reference :
         {static_cast<const hmi::param::Param *>(&probe), static_cast<const hmi::param::Param *>(&scan)}) {
        EXPECT_EQ(reference->extraFlags(), 0x01);
        EXPECT_FALSE(reference->displayName().isEmpty());
        EXPECT_FALSE(reference->translatedSecondText().isEmpty());
    }
    EXPECT_EQ(probe.elementTypeName(), TaggedParamRef::typeName());
    EXPECT_EQ(scan.elementTypeName(), QStringLiteral("KindTaggedNode::TaggedParamRefVariant"));
    EXPECT_EQ(PairParamTau::typePath(),
              hmi::param::ParamRef::typePath() + QStringLiteral("[QString][int][PairParamTau]"));
    EXPECT_EQ(scan.typePath(), PairParamSigma::typePath() + QStringLiteral("[KindTaggedNode::TaggedParamRefVariant]"));
    EXPECT_TRUE(scan.allowsUnresolved());
    EXPECT_FALSE(probe.allowsUnresolved());
}

} // namespace
