// The scan list makes every registered scan type by its type name, and by
// the older names that documents may carry; each yields its scan kind, reads
// back as the same type, and an unknown type name is refused by name.

#include "config/configroot.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/part/partconfig.h"
#include "config/part/partdependentparam.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/registeredtypes.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/beamsweepvalue.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/tfmconfig.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/standardnames.h"
#include "param/core/xmlmode.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include "common/configfilefixture.h"
#include "common/paramtreefixture.h"

#include "../scan/fixedbeamssolver.h"
#include "../scanfixture.h"
#include "common/probewedge.h"

#include <QDomElement>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// One row of the table below: the name handed to the list, the name the resulting scan reports for
// itself, and its kind number. The two names differ just for the older keys.
struct RegisteredScanType
{
    QString typeName;
    QString madeAs;
    int kind;
};

QList<RegisteredScanType> registeredScanTypes()
{
    // Nine rows for seven types, with the kinds 0 to 6 each belonging to one type. BeamScan and
    // TfmScan appear twice, once under an older key, and the lists built from this table therefore
    // hold two scans of each. A newly registered type needs its row here to be covered by the
    // tests that loop over it.
    return {{BeamScan::typeName(), BeamScan::typeName(), 0},
            {QLatin1String(kBeamScanKey), BeamScan::typeName(), 0},
            {SecondaryTfmScan::typeName(), SecondaryTfmScan::typeName(), 1},
            {SettingsGroupBeta::typeName(), SettingsGroupBeta::typeName(), 2},
            {SettingsGroupAlpha::typeName(), SettingsGroupAlpha::typeName(), 3},
            {TfmScan::typeName(), TfmScan::typeName(), 4},
            {QLatin1String(kTfmScanKey), TfmScan::typeName(), 4},
            {FmcScan::typeName(), FmcScan::typeName(), 5},
            {ScanTypeOmega::typeName(), ScanTypeOmega::typeName(), 6}};
}

class RegisteredScanTypesTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        file = new TestFileNode(root(), QStringLiteral("file"));
        scans = new ScanList(file, QStringLiteral("scans"));
    }

    TestFileNode *file = nullptr;
    ScanList *scans = nullptr;
};

TEST_F(RegisteredScanTypesTest, everyTypeNameMakesItsTypeWhichYieldsItsScanKind)
{
    // The scans pile up in the same list from row to row, so a type is also made while others,
    // including one of its own type, already stand beside it.
    for (const RegisteredScanType &type : registeredScanTypes()) {
        SCOPED_TRACE(type.typeName.toStdString());
        ParamLocker locker;
        Param *made = scans->append(type.typeName);
        auto *scan = dynamic_cast<KindTaggedNode *>(made);
        ASSERT_NE(scan, nullptr);
        EXPECT_EQ(scan->elementTypeName(), type.madeAs) << "written back under its own name";
        EXPECT_EQ(scan->scanKind(), type.kind);
        // The kind is held in two places, by the node itself and by the kind leaf among its
        // parameters, and the two must agree.
        EXPECT_EQ(static_cast<int>(scan->scanParameters()->scanKind()->value()), type.kind);
    }
}

TEST_F(RegisteredScanTypesTest, aListOfScansReadsBackAsTheSameTypesInTheSameOrder)
{
    ParamLocker locker;
    for (const RegisteredScanType &type : registeredScanTypes())
        scans->append(type.typeName);
    const XmlSnapshot written(scans, hmi::param::XmlIdentity);
    // The copy is a second list under the same file, so it starts under a name of its own while
    // the original still exists.
    ScanList copy(file, QStringLiteral("copy"));
    written.restoreInto(&copy);
    const QList<Param *> original = scans->children();
    const QList<Param *> read = copy.children();
    // Both sizes are settled before the loop indexes the two lists in step; a shorter list would
    // otherwise be read past its end.
    ASSERT_EQ(read.size(), registeredScanTypes().size());
    ASSERT_EQ(read.size(), original.size());
    for (int i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read.at(i)->objectName(), original.at(i)->objectName());
        EXPECT_EQ(read.at(i)->elementTypeName(), original.at(i)->elementTypeName());
        EXPECT_EQ(dynamic_cast<KindTaggedNode *>(read.at(i))->scanKind(),
                  dynamic_cast<KindTaggedNode *>(original.at(i))->scanKind());
    }
    // The copy takes over the original's name so that the two texts can be compared whole, the
    // list's own element included.
    copy.setObjectName(QStringLiteral("scans"));
    EXPECT_EQ(XmlSnapshot(&copy, hmi::param::XmlIdentity).toString(), written.toString());
}

// The older document is made from a current one: a scan is written under its present type name,
// the class attribute is replaced by the older key, and the result is read into a new list.
// Success means that the scan reports the present name again, so saving it once more would drop
// the older one.
TEST_F(RegisteredScanTypesTest, anElementWrittenUnderAnOlderNameReadsAsTheCurrentType)
{
    struct Case
    {
        QString madeAs;
        const char *olderName;
    };
    const Case cases[] = {{TfmScan::typeName(), kTfmScanKey}, {BeamScan::typeName(), kBeamScanKey}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.olderName);
        XmlSnapshot written;
        {
            // The inner block ends the life of the original list and its lock; just the snapshot
            // outlives it, and the list made below can use the same name again.
            ParamLocker locker;
            ScanList original(file, QStringLiteral("older"));
            original.append(c.madeAs);
            written = XmlSnapshot(&original, hmi::param::XmlIdentity);
        }
        // A QDomElement is a handle onto the document's node, not a copy, so setting the attribute
        // on it changes the snapshot that is restored below.
        QDomElement element = written.documentElement().firstChildElement();
        // Makes sure that the attribute about to be overwritten is the one that carries the type
        // name; otherwise the older key could end up where the reader never looks.
        ASSERT_EQ(element.attribute(hmi::param::StandardNames::classAttribute()), c.madeAs);
        element.setAttribute(hmi::param::StandardNames::classAttribute(), QLatin1String(c.olderName));
        ParamLocker locker;
        ScanList copy(file, QStringLiteral("older"));
        written.restoreInto(&copy);
        ASSERT_EQ(copy.children().size(), 1);
        EXPECT_EQ(copy.children().first()->elementTypeName(), c.madeAs);
    }
}

TEST_F(RegisteredScanTypesTest, anUnknownTypeNameInADocumentIsRefusedByName)
{
    XmlSnapshot written;
    {
        ParamLocker locker;
        scans->append(TfmScan::typeName());
        written = XmlSnapshot(scans, hmi::param::XmlIdentity);
    }
    // The element is a temporary here, but it refers to the node inside the document, so the
    // changed attribute stays in the snapshot.
    written.documentElement().firstChildElement().setAttribute(hmi::param::StandardNames::classAttribute(),
                                                               QStringLiteral("NoSuchScan"));
    ParamLocker locker;
    ScanList copy(file, QStringLiteral("scans"));
    // ADD_FAILURE marks the test as failed without leaving it, so the check for an empty list
    // after the handler runs whether or not the exception came.
    try {
        written.restoreInto(&copy);
        ADD_FAILURE() << "an unknown scan type was read";
    } catch (const HException &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("NoSuchScan"))) << e.message().toStdString();
    }
    EXPECT_TRUE(copy.children().isEmpty()) << "nothing is made of it";
}

// Adds nothing to ScanFixture; it gives the tests below a suite name of their own.
class ScanTypeValidityTest : public ScanFixture
{
};

TEST_F(ScanTypeValidityTest, tfmAndFmcScansWhoseProbesDifferAreInvalidWithoutAMessage)
{
    for (const QString &typeName : {TfmScan::typeName(), FmcScan::typeName()}) {
        SCOPED_TRACE(typeName.toStdString());
        ParamLocker locker;
        auto *scan = dynamic_cast<ScanKindNode *>(scans->append(typeName));
        ASSERT_NE(scan, nullptr);
        QString message = QStringLiteral("untouched");
        // The qualified call bypasses the virtual dispatch and runs the base rule alone. While
        // both references designate one probe, the override must give the same answer.
        EXPECT_EQ(scan->isValid(&message), scan->ScanKindNode::isValid(&message)) << "one probe: the base rule";
        // Both settings are needed to part the probes: the flag gives reception a probe reference
        // of its own, and the name then points it at B. The assertion after them proves that the
        // references really differ before the rule is tested.
        scan->scanParameters()->separateRxProbe()->setValue(true);
        scan->scanParameters()->probeNameRx()->setValue(QStringLiteral("B"));
        ASSERT_FALSE(scan->scanParameters()->probeRefsDesignateSameProbe());
        // The text is reset because the earlier calls may have written a reason into it. The
        // refusal for differing probes is silent, so a caller has to go by the return value and
        // cannot rely on a text.
        message = QStringLiteral("untouched");
        EXPECT_FALSE(scan->isValid(&message));
        EXPECT_EQ(message, QStringLiteral("untouched"));
    }
}

TEST_F(ScanTypeValidityTest, everyScanOfTheFourExtendedTypesEndsWithItsDacAndMemberGroups)
{
    for (const QString &typeName :
         {BeamScan::typeName(), SecondaryTfmScan::typeName(), TfmScan::typeName(), FmcScan::typeName()}) {
        SCOPED_TRACE(typeName.toStdString());
        // Each type gets a configuration of its own, and the scan examined is appended to that
        // configuration's list.
        ScanList *list = addConfiguration(typeName);
        ParamLocker locker;
        Param *scan = list->append(typeName);
        ASSERT_NE(scan, nullptr);
        const QList<Param *> &children = scan->children();
        // Guards the index size - 2 below, which would be negative for a scan with fewer than two
        // children.
        ASSERT_GE(children.size(), 2);
        EXPECT_EQ(children.at(children.size() - 2)->objectName(), QStringLiteral("dacParams"));
        EXPECT_EQ(children.last()->objectName(), QStringLiteral("tcgGroup"));
    }
}

TEST_F(ScanTypeValidityTest, aTfmScanStartsAtZeroAndDoesNotOfferItsStart)
{
    ParamLocker locker;
    auto *scan = dynamic_cast<TfmScan *>(scans->append(TfmScan::typeName()));
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(scan->scanParameters()->startPath()->value(), 0.0);
    EXPECT_FALSE(scan->scanParameters()->startPath()->isEnabled());
    EXPECT_TRUE(scan->scanParameters()->tfm()->isEnabled()) << "its TFM settings are saved with the file";
}

// A file configuration with its part and two probes that hold a wedge each.
class BeamScanRulesTest : public ConfigFileTest
{
protected:
    // Replaces the probes of the configuration by A and B, each with a wedge of the same class,
    // and settles these changes at the end. A test can then call rejectPendingChanges and drop its
    // own changes without losing this setup.
    void SetUp() override
    {
        ConfigFileTest::SetUp();
        ParamLocker locker;
        part = config->part();
        config->probes()->clear();
        probeA = config->probes()->createElement(QStringLiteral("A"), ProbeConfig::typeName());
        probeB = config->probes()->createElement(QStringLiteral("B"), ProbeConfig::typeName());
        for (Param *probe : {probeA, probeB}) {
            setProbeWedgeClass(static_cast<ProbeConfig *>(probe), WedgeVariantAlpha::typeName());
        }
        // A refused commit would leave the tests without their probes or wedges, so the setup
        // stops here instead of letting them fail later for an unrelated reason.
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    }

    // Uses EXPECT_NE because the ASSERT macros return without a value and do not compile in a
    // function that returns one. Callers must therefore check the pointer themselves before using
    // it.
    BeamScan *appendScan()
    {
        ParamLocker locker;
        auto *scan = dynamic_cast<BeamScan *>(config->scans()->append(BeamScan::typeName()));
        EXPECT_NE(scan, nullptr);
        return scan;
    }

    // The cast is unchecked; it holds for probeA and probeB because SetUp makes both under the
    // type name of ProbeConfig.
    static WedgeParams *wedgeOf(Param *probe) { return static_cast<ProbeConfig *>(probe)->wedge(); }

    PartConfig *part = nullptr;
    Param *probeA = nullptr;
    Param *probeB = nullptr;
    // The solver must stay declared before the object that takes its address: members are
    // destroyed in reverse order, so it outlives that object. Both exist before SetUp runs, and
    // with it before a scan is made.
    FixedBeamsSolver solver;
    ScopedRayPathSolver installed{&solver};
};

TEST_F(BeamScanRulesTest, aScanOfBeamsAtSetAnglesNeedsAFlatPartAndAFlatReceivingWedge)
{
    BeamScan *scan = appendScan();
    ASSERT_NE(scan, nullptr);
    ParamLocker locker;
    // Reception moves to probe B here, so the loop below changes the wedge of B, while the wedge
    // of A plays no part in the cases.
    scan->scanParameters()->separateRxProbe()->setValue(true);
    scan->scanParameters()->probeNameRx()->setValue(QStringLiteral("B"));
    struct Case
    {
        int geometry;
        int receiverSurface;
        bool refused;
    };
    // Only the pair of zeros is accepted. Each refused row changes one of the two values, so
    // either condition is shown to be enough for a refusal by itself.
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {2, 0, true}, {0, 1, true}};
    for (const Case &c : cases) {
        // The trace packs both values into one number: 20 means geometry 2 with surface 0, and 1
        // means geometry 0 with surface 1.
        SCOPED_TRACE(c.geometry * 10 + c.receiverSurface);
        part->partGeometry()->setValue(ThreeWayChoiceE(c.geometry));
        wedgeOf(probeB)->contactSurface()->setValue(FiveWayChoiceG(c.receiverSurface));
        ASSERT_EQ(int(wedgeOf(probeB)->contactSurface()->value()), c.receiverSurface);
        QString message = QStringLiteral("untouched");
        QString baseMessage = QStringLiteral("untouched");
        // The base rule is asked anew in every case, since its answer and its text may depend on
        // the settings just changed.
        const bool base = scan->ScanKindNode::isValid(&baseMessage);
        if (c.refused) {
            EXPECT_FALSE(scan->isValid(&message));
            EXPECT_NE(message, QStringLiteral("untouched")) << "the reason replaces the text";
            EXPECT_NE(message, baseMessage) << "the scan's own reason, not the base rule's";
            EXPECT_FALSE(scan->isValid(nullptr)) << "and needs no text";
        } else {
            EXPECT_EQ(scan->isValid(&message), base) << "the base rule";
        }
    }
    hmi::param::ParamSys::rejectPendingChanges();
}

TEST_F(BeamScanRulesTest, theTableFollowsTheSweepAndTheReceivingWedgeAndTheGroupsFollowTheSweep)
{
    BeamScan *scan = appendScan();
    ASSERT_NE(scan, nullptr);
    BeamScanParams *params = scan->scanParameters();
    auto *table = static_cast<BeamRecordTable *>(params->beamRecords());
    ParamLocker locker;
    // The casts to Param give the braced list one element type; without them the loop could not
    // deduce it from leaves of different classes.
    for (Param *source :
         {static_cast<Param *>(params->angularResolution()), static_cast<Param *>(params->focalisation())})
        EXPECT_TRUE(params->focalDistance()->watchedParams().contains(source)) << qPrintable(source->objectName());
    // The table's trigger watches the settings themselves, startAngle and roundedStop. The two
    // groups further down watch effectiveStart and effectiveStop instead, the bounds after
    // clipping to the beams.
    for (Param *input :
         {static_cast<Param *>(params->startAngle()), static_cast<Param *>(params->roundedStop()),
          static_cast<Param *>(params->angularResolution()), static_cast<Param *>(params->offsetLength()),
          static_cast<Param *>(params->depthResolution()), static_cast<Param *>(part->partGeometry())})
        EXPECT_TRUE(table->trigger()->watchedParams().contains(input)) << qPrintable(input->objectName());

    // The first update settles whatever is still due from making the scan. The count taken after
    // it is a firm base, and the wedge change must add exactly one call of the solver. No separate
    // receiving probe is set in this test, so the wedge of probe A is the one that matters.
    table->updateIfNeeded();
    const int calls = solver.calls;
    wedgeOf(probeA)->length()->setValue(wedgeOf(probeA)->length()->value() + 5.0);
    table->updateIfNeeded();
    EXPECT_EQ(solver.calls, calls + 1) << "the receiving probe's wedge moves the beams";

    auto *group = static_cast<ScanMemberGroup *>(scan->child(QStringLiteral("tcgGroup")));
    auto *dac = static_cast<ScanConfigMemberAlpha *>(scan->child(QStringLiteral("dacParams")));
    // Both groups reach their part-dependent member through different accessors and types; the
    // cast to the common base lets one loop check the same five sources for each.
    for (PartDependentParam *dependent :
         {static_cast<PartDependentParam *>(group->partDependence()), dac->partDependent()}) {
        SCOPED_TRACE(dependent->path().toStdString());
        const QSet<Param *> watched = dependent->trigger()->watchedParams();
        for (Param *source :
             {static_cast<Param *>(params->angularResolution()), static_cast<Param *>(params->depthResolution()),
              static_cast<Param *>(params->effectiveStart()), static_cast<Param *>(params->effectiveStop()),
              static_cast<Param *>(params->offsetLength())})
            EXPECT_TRUE(watched.contains(source)) << qPrintable(source->objectName());
        EXPECT_TRUE(dependent->isPartWatched()) << "its watches were refreshed";
    }
    hmi::param::ParamSys::rejectPendingChanges();
}

} // namespace
