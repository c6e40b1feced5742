// A scan reference designates scans of the scan list only and hands its
// target out as the scan element base.

#include "config/registeredtypes.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanreference.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramtypeexception.h"
#include "param/units/namedvaluelist.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamException;
using hmi::param::ParamLocker;
using hmi::param::ParamTypeException;

class ScanReferenceTest : public ParamTreeTest
{
};

// The scan list can also take in a node that is no scan, so the reference has to refuse by type as
// well as by membership.
TEST_F(ScanReferenceTest, designatesScansOnlyAndHandsThemOutTyped)
{
    ParamLocker locker;
    ScanList scans(root(), QStringLiteral("scans"));
    Param *fmc = scans.createElement(QStringLiteral("fmc"), FmcScan::typeName());
    Param *tfm = scans.createElement(QStringLiteral("tfm"), TfmScan::typeName());
    ScanReference reference(root(), QStringLiteral("scanItem"), &scans, true, false);

    ASSERT_TRUE(reference.setTarget(tfm));
    EXPECT_EQ(reference.target()->scanKind(), 4);
    ASSERT_TRUE(reference.setTarget(fmc));
    KindTaggedNode *target = reference.target();
    EXPECT_EQ(target, fmc);
    EXPECT_EQ(target->scanKind(), 5);

    // The probe is built without a parent, logs exactly one error, and enters the tree only when
    // the list adopts it below.
    auto *stranger = new ProbeConfig(nullptr, QStringLiteral("probe"));
    EXPECT_EQ(takeLoggedErrors().size(), 1) << "a probe outside a probe list has no index";
    scans.adoptElement(stranger);
    // Being a child of the list is not enough: the probe is found there by name and still refused,
    // as target() hands out a KindTaggedNode.
    EXPECT_FALSE(reference.setTarget(scans.child(QStringLiteral("probe"))));
    EXPECT_FALSE(reference.setTarget(nullptr));
    EXPECT_EQ(reference.targetName(), QStringLiteral("fmc")) << "a refused node changes nothing";
    QStringList offered;
    for (const auto &entry : reference.allowedValues(true))
        offered << entry.second.toString();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("fmc"), QStringLiteral("tfm")})) << "the probe is not offered";

    // A name read from a document may still name the probe, or nothing.
    reference.setTargetName(QStringLiteral("probe"));
    // setTargetName takes a name that setTarget would refuse, so the mismatch shows only when
    // target() resolves it: a node of the wrong type throws the type exception, a name without a
    // node the general one.
    EXPECT_THROW(reference.target(), ParamTypeException<KindTaggedNode>);
    reference.setTargetName(QStringLiteral("missing"));
    EXPECT_THROW(reference.target(), ParamException);
    // The reference last held a name without a node; it gets a resolvable target again before the
    // fixture ends.
    scans.remove(scans.child(QStringLiteral("probe")));
    reference.setTarget(fmc);
}

} // namespace
