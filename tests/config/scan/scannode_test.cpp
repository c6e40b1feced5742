// What a scan element answers for its structure: its validity without probes
// and with probes it cannot use, the probes and wedges it uses, its frame,
// the imported-sequence flag a named law file sets, and the scans that a
// tagged scan option applies to.
#include "config/probe/partgeometryboundlist.h"
#include "config/registeredtypes.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "common/loggederrors.h"

#include "../scanfixture.h"
#include "common/probewedge.h"

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

class ScanNodeTest : public ScanFixture
{
protected:
    static void addWedge(Param *probe, const QString &type)
    {
        ParamLocker locker;
        setProbeWedgeClass(static_cast<ProbeConfig *>(probe), type);
    }
    // One scan of each kind 0 to 6, each in a configuration of its own, so
    // that the list rules keep none out.
    QList<KindTaggedNode *> oneScanOfEachKind()
    {
        QList<KindTaggedNode *> made{appendScan<BeamScan>()};
        made.append(appendScan<SecondaryTfmScan>(addConfiguration(QStringLiteral("kind1"))));
        made.append(appendScan<SettingsGroupBeta>(addConfiguration(QStringLiteral("kind2"))));
        made.append(appendScan<SettingsGroupAlpha>(addConfiguration(QStringLiteral("kind3"))));
        made.append(appendScan<TfmScan>(addConfiguration(QStringLiteral("kind4"))));
        made.append(appendScan<FmcScan>(addConfiguration(QStringLiteral("kind5"))));
        made.append(appendScan<ScanTypeOmega>(addConfiguration(QStringLiteral("kind6"))));
        return made;
    }
};

TEST_F(ScanNodeTest, aScanOfAConfigurationWithoutProbesIsInvalidNamingTheScan)
{
    BeamScan *scan = appendScan<BeamScan>();
    ParamLocker locker;
    QString message = QStringLiteral("");
    EXPECT_TRUE(scan->isValid(&message)) << message.toStdString();
    probes->remove(probeA);
    probes->remove(probeB);
    message = QStringLiteral("");
    EXPECT_FALSE(scan->isValid(&message));
    EXPECT_TRUE(message.startsWith(scan->path())) << message.toStdString();
    EXPECT_FALSE(scan->isValid(nullptr));
}

TEST_F(ScanNodeTest, aProbeThatCannotBeFoundMakesTheScanInvalidWithItsOwnReason)
{
    BeamScan *scan = appendScan<BeamScan>();
    ParamLocker locker;
    ScanConfig *structure = scan->scanParameters();
    structure->separateRxProbe()->setValue(true);
    structure->probeNameRx()->setValue(QStringLiteral("B"));
    probes->remove(probeB);
    QString message = QStringLiteral("earlier text");
    EXPECT_FALSE(scan->isValid(&message));
    EXPECT_FALSE(message.contains(QStringLiteral("earlier"))) << "the reason replaces the text";
    EXPECT_FALSE(message.isEmpty());
}

TEST_F(ScanNodeTest, theScanTellsWhichProbesItUsesByTheirPlaceInTheList)
{
    BeamScan *scan = appendScan<BeamScan>();
    const struct
    {
        bool separate;
        int number;
        bool used;
    } cases[] = {{false, 0, true}, {false, 1, false}, {true, 0, true},
                 {true, 1, true},  {true, 2, false},  {true, -1, false}};
    for (const auto &c : cases) {
        ParamLocker locker;
        scan->scanParameters()->separateRxProbe()->setValue(c.separate);
        if (c.separate)
            scan->scanParameters()->probeNameRx()->setValue(QStringLiteral("B"));
        EXPECT_EQ(scan->usesProbe(c.number), c.used) << c.separate << " " << c.number;
    }
    ParamLocker locker;
    probes->remove(probeB);
    EXPECT_FALSE(scan->usesProbe(0)) << "a receiver that cannot be found";
}

TEST_F(ScanNodeTest, theTransmittersWedgeTellsItsKind)
{
    const struct
    {
        QString wedge; // empty: none
        bool flag;
        bool first;
    } cases[] = {{QString(), false, false},
                 {WedgeParams::typeName(), true, true},
                 {WedgeVariantAlpha::typeName(), true, false},
                 {WedgeVariantAlphaDerived::typeName(), false, false}};
    BeamScan *scan = appendScan<BeamScan>();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.wedge.toStdString());
        {
            ParamLocker locker;
            setProbeWedgeClass(probeA, WedgeParams::typeNameForValue(NoWedgeType));
        }
        if (!c.wedge.isEmpty())
            addWedge(probeA, c.wedge);
        ParamLocker locker;
        EXPECT_EQ(scan->firstProbeWedgeFlag(), c.flag);
        EXPECT_EQ(scan->firstProbeWedgeValue(), c.first);
    }
}

TEST_F(ScanNodeTest, theScansFrameIsTheReceiversWedgeFrameOrTheIdentity)
{
    BeamScan *scan = appendScan<BeamScan>();
    int context = 0;
    {
        ParamLocker locker;
        const hmi::param::FrameChain identity = scan->coordinateFrame(&context);
        EXPECT_EQ(identity.first, hmi::param::FrameChain::identity().first) << "the receiver has no wedge";
    }
    addWedge(probeA, WedgeParams::typeName());
    ParamLocker locker;
    const hmi::param::FrameChain chain = scan->coordinateFrame(&context);
    EXPECT_EQ(chain.first, static_cast<ProbeConfig *>(probeA)->wedge()->wedgeFrame());
    EXPECT_EQ(chain.context, &context);
}

TEST_F(ScanNodeTest, aNamedLawFileSetsTheImportedSequenceFlag)
{
    BeamScan *scan = appendScan<BeamScan>();
    ParamLocker locker;
    hmi::param::BoolValueLeaf *flag = scan->scanParameters()->sequenceImportedFlag();
    scan->refreshSequenceImportedFlag();
    EXPECT_FALSE(flag->value()) << "no file named";
    static_cast<Leaf *>(scan->child(QStringLiteral("esbtFilename")))->setValueText(QStringLiteral("laws.txt"));
    scan->refreshSequenceImportedFlag();
    EXPECT_TRUE(flag->value());
    EXPECT_GT(file->modifications, 0) << "the flag marks the file";
}

TEST_F(ScanNodeTest, aTaggedScanOptionAppliesToTheScansItsTagChooses)
{
    const QList<KindTaggedNode *> scans = oneScanOfEachKind();
    // Per tag, whether it applies to the scans of kinds 0 to 6; no scan has
    // a wedge, and every scan holds choiceSettingC 1 but the TOFD scan of
    // kind 3 and the TFM scan of kind 4, which their types start at 0.
    const char *const table[] = {
        "1100001", "1000000", "0100000", "0010000", "0001000", "0000100", "0000010", "0011000",
        "0010000", "1110111", "1110011", "1110011", "1110011", "1100111", "0000000", "0000000",
    };
    ParamLocker locker;
    for (int tag = 0; tag < 17; ++tag) {
        KindTaggedNode::TaggedParamRefVariant option(root(), QStringLiteral("option"), scans.first()->parentParam(),
                                                     tag);
        for (int kind = 0; kind < 7; ++kind) {
            const bool expected = tag < 16 && table[tag][kind] == '1';
            EXPECT_EQ(option.appliesTo(scans.at(kind)), expected) << "tag " << tag << ", kind " << kind;
        }
        EXPECT_FALSE(option.appliesTo(nullptr));
    }
    // choiceSettingC decides the tags that ask for it.
    static_cast<Leaf *>(scans.first()->child(QStringLiteral("choiceSettingC")))->setValueFromVariant(0u);
    for (int tag : {0, 10}) {
        KindTaggedNode::TaggedParamRefVariant option(root(), QStringLiteral("option"), scans.first()->parentParam(),
                                                     tag);
        EXPECT_FALSE(option.appliesTo(scans.first())) << tag;
    }
    KindTaggedNode::TaggedParamRefVariant kindFive(root(), QStringLiteral("option"), scans.first()->parentParam(), 6);
    EXPECT_FALSE(kindFive.acceptsTarget(scans.first())) << "a scan the option does not apply to is refused";
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

} // namespace
