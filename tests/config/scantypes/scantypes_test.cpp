// The scan elements answer their kind, structure, focal-law count and sample
// range; the registered structures are made by type name and survive a trip
// through XML unchanged.

#include "config/part/quadgroups.h"
#include "config/probe/probelist.h"
#include "config/processing/dataprocessingnode.h"
#include "config/registeredtypes.h"
#include "config/scan/scankindparam.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/tfmconfig.h"

#include "param/core/paramfactory.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "common/paramtreefixture.h"
#include "common/testconfigroot.h"
#include "common/testfilenode.h"

#include "../scan/fixedbeamssolver.h"

#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// The one registry that makes the type name; the registries share no name.
hmi::param::ParamFactory &registryOf(const QString &typeName)
{
    // Makes scans, probes, wedges and quad groups from their type names and checks what they
    // answer about kind, focal laws, range and version, and whether XML gives them back unchanged.
    // This search finds the registry for a name by asking each in turn for a creator. The
    // fixture's create() passes the name through it, makes the object under a file node and casts
    // it to the class the test wants. The tests keep the results in unique_ptrs declared after the
    // lock, so the objects are deleted while it is still held.
    for (hmi::param::ParamFactory *registry : {&scanTypes(), &probeTypes(), &wedgeTypes(), &groupTypes()}) {
        if (registry->creatorFor(typeName))
            return *registry;
    }
    // The failure is recorded but does not stop the function, which has to return some registry by
    // reference.
    ADD_FAILURE() << "no registry makes " << typeName.toStdString();
    return scanTypes();
}

// The scans lie in a file: a scan needs a parent above its own, and its
// file-bound members a file to mark.
class ScanTypesTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        // Made anew for each test, as the parent under which create() puts its objects.
        file = new TestFileNode(root(), QStringLiteral("file"));
    }

    template <typename T>
    T *create(const QString &typeName)
    {
        Param *made = registryOf(typeName).create(file, QStringLiteral("made"), typeName);
        // A wrong class gives null, which is reported here and also returned. The expectation does
        // not end the test, so callers that use the result at once assert it first.
        T *typed = dynamic_cast<T *>(made);
        EXPECT_NE(typed, nullptr) << typeName.toStdString();
        return typed;
    }

    TestFileNode *file = nullptr;
};

TEST_F(ScanTypesTest, everyScanTypeAnswersItsKindAndItsEmbeddedStructure)
{
    struct Case
    {
        QString typeName;
        int kind;
    };
    // The last row uses a key in place of the class's own type name and must lead to the same kind
    // 4 as TfmScan.
    const Case cases[] = {{SecondaryTfmScan::typeName(), 1}, {SettingsGroupAlpha::typeName(), 3},
                          {TfmScan::typeName(), 4},          {FmcScan::typeName(), 5},
                          {ScanTypeOmega::typeName(), 6},    {QLatin1String(kTfmScanKey), 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typeName.toStdString());
        ParamLocker locker;
        std::unique_ptr<KindTaggedNode> scan(create<KindTaggedNode>(c.typeName));
        ASSERT_TRUE(scan);
        EXPECT_EQ(scan->scanKind(), c.kind);
        ScanConfig *structure = scan->scanParameters();
        // Element and structure must point at each other, and the structure's parameters hang
        // below the element and not below the structure.
        EXPECT_EQ(structure->element(), scan.get());
        EXPECT_EQ(structure->scanKind()->parentParam(), scan.get()) << "its members are the element's children";
        EXPECT_EQ(static_cast<int>(structure->scanKind()->value()), c.kind);
    }
}

TEST_F(ScanTypesTest, theFocalLawCountIsOnePerBeamRecordExceptForSingleBeamKinds)
{
    // Gives a fixed 16 beams, so the expected count does not depend on a real beam computation.
    // The installer below is declared after the solver and so is undone before the solver is
    // destroyed.
    FixedBeamsSolver solver;
    solver.setBeamCount(16);
    const ScopedRayPathSolver installed(&solver);
    ParamLocker locker;
    // The beams are computed for the probe of a configuration.
    auto *configuration = new TestConfigRoot(file, QStringLiteral("config"));
    // The list and one probe have to exist before a focal-law count is read, since that read
    // computes the beams.
    auto *probes = new ProbeList(configuration, QStringLiteral("probes"));
    probes->createElement(QStringLiteral("A"), ProbeConfig::typeName());
    auto *scans = new Param(configuration, QStringLiteral("scans"));
    std::unique_ptr<TfmScan> tfm(
        dynamic_cast<TfmScan *>(scanTypes().create(scans, QStringLiteral("tfm"), TfmScan::typeName())));
    std::unique_ptr<SettingsGroupAlpha> group(dynamic_cast<SettingsGroupAlpha *>(
        scanTypes().create(scans, QStringLiteral("group"), SettingsGroupAlpha::typeName())));
    ASSERT_TRUE(tfm && group);
    // The order matters: the count must be seen dirty before anything reads it, because the read
    // on the next line computes and stores it.
    ASSERT_TRUE(tfm->scanParameters()->focalLawCount()->isDirty()) << "the first read computes";
    EXPECT_EQ(tfm->focalLawCount(), 16);
    EXPECT_EQ(tfm->beamCount(), 16);
    EXPECT_FALSE(tfm->scanParameters()->focalLawCount()->isDirty()) << "read once, then stored";
    // The same solver offers 16 beams here too, so the 1 comes from the kind of the scan.
    EXPECT_EQ(group->focalLawCount(), 1) << "a settings group fires one beam";
}

TEST_F(ScanTypesTest, scansReportTheirRangeAndFmcScansTheDepthWindowOfTheirTfmSettings)
{
    ParamLocker locker;
    std::unique_ptr<TfmScan> tfm(create<TfmScan>(TfmScan::typeName()));
    tfm->scanParameters()->scanStartValue()->setValue(4.0);
    tfm->scanParameters()->scanExtentValue()->setValue(30.0);
    // Set to a depth other than the start, to show that a TfmScan ignores it: the start stays 4
    // and not 10.
    tfm->scanParameters()->tfm()->roiMinDepth()->setValue(10.0);
    EXPECT_EQ(tfm->scanStart(), 4.0);
    EXPECT_EQ(tfm->scanExtent(), 30.0);

    std::unique_ptr<FmcScan> fmc(create<FmcScan>(FmcScan::typeName()));
    // The same start value as above, but here it must not show: the depth window from 10 to 35
    // gives start 10 and extent 35 - 10 = 25.
    fmc->scanParameters()->scanStartValue()->setValue(4.0);
    TfmConfig *window = fmc->scanParameters()->tfm();
    window->roiMinDepth()->setValue(10.0);
    window->roiMaxDepth()->setValue(35.0);
    EXPECT_EQ(fmc->scanStart(), 10.0);
    EXPECT_EQ(fmc->scanExtent(), 25.0);
    // The end now lies above the start of 10. The start gives way and moves to 5 less the gap,
    // which leaves an extent of exactly one gap.
    window->roiMaxDepth()->setValue(5.0);
    EXPECT_EQ(fmc->scanStart(), 5.0 - TfmConfig::roiGap) << "the region's start keeps the gap to its end";
    EXPECT_EQ(fmc->scanExtent(), TfmConfig::roiGap);
}

TEST_F(ScanTypesTest, registeredStructuresAnswerTheirOwnKindNotTheirParents)
{
    ParamLocker locker;
    struct ProbeCase
    {
        QString typeName;
        int kind;
    };
    // The plain ProbeConfig answers 0 and each variant a number of its own. The key in the last
    // row must make the same kind 3 as the type name before it.
    const ProbeCase probes[] = {{ProbeConfig::typeName(), 0},
                                {ProbeVariantAlpha::typeName(), 1},
                                {ProbeVariantBeta::typeName(), 2},
                                {ProbeVariantGamma::typeName(), 3},
                                {QLatin1String(kProbeVariantGammaKey), 3}};
    for (const ProbeCase &c : probes) {
        std::unique_ptr<ProbeConfig> probe(create<ProbeConfig>(c.typeName));
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->probeKind(), c.kind) << c.typeName.toStdString();
    }
    std::unique_ptr<WedgeParams> alpha(create<WedgeParams>(WedgeVariantAlpha::typeName()));
    std::unique_ptr<WedgeParams> derived(create<WedgeParams>(WedgeVariantAlphaDerived::typeName()));
    // The two wedge types answer 2 and 0, so the derived one has to give its own kind and not the
    // one of the type it extends.
    EXPECT_EQ(alpha->wedgeKind(), 2);
    EXPECT_EQ(derived->wedgeKind(), 0);
    // A type path is the parent's path followed by the type's own name in square brackets.
    EXPECT_EQ(ProbeVariantGamma::typePath(),
              ProbeVariantAlpha::typePath() + QLatin1Char('[') + ProbeVariantGamma::typeName() + QLatin1Char(']'));
}

TEST_F(ScanTypesTest, registeredStructuresRoundTripThroughXmlUnchanged)
{
    // The names belong to different registries, so each object is made through registryOf and held
    // as a plain Param.
    const QString typeNames[] = {ProbeVariantGamma::typeName(), WedgeVariantAlphaDerived::typeName(),
                                 TfmScan::typeName(),           FmcScan::typeName(),
                                 ScanTypeOmega::typeName(),     QuadGroupAlphaY::typeName(),
                                 QuadGroupBetaY::typeName()};
    for (const QString &typeName : typeNames) {
        SCOPED_TRACE(typeName.toStdString());
        ParamLocker locker;
        std::unique_ptr<Param> original(registryOf(typeName).create(file, QStringLiteral("a"), typeName));
        // Only the FmcScan gets values of its own; the other types make the trip with their
        // starting values.
        if (auto *fmc = dynamic_cast<FmcScan *>(original.get())) {
            fmc->scanParameters()->tfm()->roiMinDepth()->setValue(10.0);
            fmc->scanParameters()->tfm()->roiMaxDepth()->setValue(35.0);
            // Differs from the window's start, so the 10 expected after the restore can only come
            // from the window.
            fmc->scanParameters()->scanStartValue()->setValue(2.5);
        }
        // Taken after the writes above, which would otherwise be missing from the text.
        const XmlSnapshot written(original.get());
        std::unique_ptr<Param> copy(registryOf(typeName).create(file, QStringLiteral("a2"), typeName));
        written.restoreInto(copy.get());
        // The copy was made as "a2" beside the original. It takes the original's name before the
        // comparison, because the texts must agree in full.
        copy->setObjectName(QStringLiteral("a"));
        EXPECT_EQ(XmlSnapshot(copy.get()).toString(), written.toString());
        if (auto *fmc = dynamic_cast<FmcScan *>(copy.get())) {
            // Equal texts alone would not show that the restored window is in use, so the range is
            // read from the copy as well.
            EXPECT_EQ(fmc->scanStart(), 10.0);
            EXPECT_EQ(fmc->scanExtent(), 25.0);
        }
    }
}

TEST_F(ScanTypesTest, theDataProcessingNodeIsWrittenWithItsVersion)
{
    ParamLocker locker;
    std::unique_ptr<Param> scan(scanTypes().create(file, QStringLiteral("scan"), TfmScan::typeName()));
    auto *node = dynamic_cast<DataProcessingNode *>(scan->child(QStringLiteral("processingNodeA")));
    ASSERT_NE(node, nullptr);
    ProbeConfig probe(root(), QStringLiteral("probe"));
    // Each class has a version of its own: 5 for the node, 9 for the probe and 4 for the weld
    // group below.
    EXPECT_EQ(node->version(), 5u);
    EXPECT_EQ(probe.version(), 9u);
    // Checks only that the attribute is written; the number itself is compared through version().
    EXPECT_TRUE(XmlSnapshot(node).documentElement().hasAttribute(QStringLiteral("ver")));
    std::unique_ptr<Param> weld(groupTypes().create(root(), QStringLiteral("weld"), QuadGroupBetaY::typeName()));
    EXPECT_EQ(weld->version(), 4u);
    EXPECT_TRUE(XmlSnapshot(weld.get()).documentElement().hasAttribute(QStringLiteral("ver")));
    EXPECT_TRUE(XmlSnapshot(&probe).documentElement().hasAttribute(QStringLiteral("ver")));
}

} // namespace
