// What a scan answers about its configuration and its probes: the
// inspection member it follows, the sections it finds, the probe checks of
// the scan types with their messages, the receiver reference's validity,
// the probe-pair record and the kind questions that need the FMC structure.
#include "config/configflags.h"
#include "config/configroot.h"
#include "config/inspection/focallawfilenameparam.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/probepulsewidthparam.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probelist.h"
#include "config/probe/probevariantdelta.h"
#include "config/productprofilenode.h"
#include "config/registeredtypes.h"
#include "config/scan/probepairrecord.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/tfmconfig.h"

#include "param/catalogue/preferenceleaves.h"
#include "param/core/paramlocker.h"
#include "param/enums/amplituderange.h"
#include "param/enums/enumvaluename.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"

#include "common/configfilefixture.h"
#include "common/probewedge.h"
#include "common/temporaryprofilefolder.h"
#include "common/testconfigroot.h"

#include <QPointer>

#include <functional>

#include <typeinfo>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// A configuration root with preferences beside it, an inspection section
// and one probe of each type: T1 to T4, named after their type.
class ScanQueriesTest : public ConfigFileTest
{
protected:
    void SetUp() override
    {
        ConfigFileTest::SetUp();
        ParamLocker locker;
        const QString types[] = {ProbeVariantAlpha::typeName(), ProbeVariantBeta::typeName(),
                                 ProbeVariantGamma::typeName(), ProbeVariantDelta::typeName()};
        for (int t = 0; t < 4; ++t)
            config->probes()->createElement(QStringLiteral("T%1").arg(t + 1), types[t]);
        inspection = config->inspection();
    }

    template <typename T>
    T *append()
    {
        QPointer<Param> made;
        {
            ParamLocker locker;
            made = config->scans()->append(T::typeName());
        }
        auto *scan = dynamic_cast<T *>(made.data());
        [&] { ASSERT_NE(scan, nullptr) << T::typeName().toStdString(); }();
        return scan;
    }

    // The transmitter and, with a receiver of its own, the receiver.
    static void setProbes(ScanConfig *scan, const QString &transmitter, const QString &receiver)
    {
        ParamLocker locker;
        scan->separateRxProbe()->setValue(!receiver.isEmpty());
        scan->probeNameTx()->setValue(transmitter);
        if (!receiver.isEmpty())
            scan->probeNameRx()->setValue(receiver);
    }

    static QString probeTypeName(int type) { return hmi::param::enumValueName<FiveWayChoiceD>(type); }

    InspectionConfig *inspection = nullptr;
};

TEST_F(ScanQueriesTest, aScanFollowsTheInspectionMemberOfItsStructureAndFindsItsSections)
{
    // A beam scan has the extended structure; this kind has the plain one.
    SettingsGroupBeta *plain = append<SettingsGroupBeta>();
    FmcScan *extended = append<FmcScan>();
    ASSERT_TRUE(plain && extended);
    ParamLocker locker;
    ASSERT_FALSE(plain->scanParameters()->isExtended());
    EXPECT_EQ(plain->scanParameters()->inspectionLink(), inspection->probePulseWidthMono());
    EXPECT_EQ(extended->scanParameters()->inspectionLink(), inspection->probePulseWidthPA());
    EXPECT_EQ(plain->scanParameters()->inspection(), inspection);
    EXPECT_EQ(plain->scanParameters()->part(), config->part());
    EXPECT_EQ(plain->scanParameters()->deviceProperties(), static_cast<Param *>(config->productProfile()));
    EXPECT_EQ(plain->scanParameters()->elementLimitB(), inspection->maxActiveElementsKindOneSix());
}

TEST_F(ScanQueriesTest, aScanBuiltBeforeTheInspectionSectionLinksNothing)
{
    // A configuration root builds its inspection section before its first
    // scan: a bare root of probes and scans stands for one without it.
    ParamLocker locker;
    auto *bare = new TestConfigRoot(file, QStringLiteral("bare"));
    new ProbeList(bare, QStringLiteral("probes"));
    auto *bareScans = new ScanList(bare, QStringLiteral("scans"));
    auto *scan = dynamic_cast<BeamScan *>(bareScans->append(BeamScan::typeName()));
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(scan->scanParameters()->inspectionLink(), nullptr);
    EXPECT_EQ(scan->scanParameters()->elementLimitA(), nullptr);
}

TEST_F(ScanQueriesTest, theTransmitterMustBeOfTypeOneOrThree)
{
    BeamScan *element = append<BeamScan>();
    ASSERT_NE(element, nullptr);
    ScanConfig *scan = element->scanParameters();
    const struct
    {
        int type;
        bool accepted;
    } cases[] = {{1, true}, {2, false}, {3, true}, {4, false}};
    for (const auto &c : cases) {
        setProbes(scan, QStringLiteral("T%1").arg(c.type), QString());
        ParamLocker locker;
        QString message = QStringLiteral("");
        EXPECT_EQ(scan->checkFirstProbeKind(&message), c.accepted) << c.type;
        if (c.accepted) {
            EXPECT_TRUE(message.isEmpty());
        } else {
            EXPECT_TRUE(message.contains(probeTypeName(3)) && message.contains(probeTypeName(1)))
                << message.toStdString();
            EXPECT_LT(message.indexOf(probeTypeName(3)), message.indexOf(probeTypeName(1)));
        }
        QString none;
        EXPECT_EQ(scan->checkFirstProbeKind(&none), c.accepted);
        EXPECT_TRUE(none.isNull()) << "the null text asks for no reason";
    }
}

TEST_F(ScanQueriesTest, aSeparateReceiverMustMatchTheTransmittersType)
{
    BeamScan *element = append<BeamScan>();
    ASSERT_NE(element, nullptr);
    ScanConfig *scan = element->scanParameters();
    const struct
    {
        int transmitter;
        int receiver; // 0: no receiver of its own
        bool accepted;
    } cases[] = {
        {3, 0, true}, {2, 0, true},                 // the receiver is the transmitter
        {1, 2, true}, {1, 4, false}, {1, 1, false}, // type 1 takes type 2
        {3, 4, true}, {3, 2, false}, {2, 4, true},  // every other type takes type 4
    };
    for (const auto &c : cases) {
        setProbes(scan, QStringLiteral("T%1").arg(c.transmitter),
                  c.receiver ? QStringLiteral("T%1").arg(c.receiver) : QString());
        ParamLocker locker;
        QString message = QStringLiteral("");
        EXPECT_EQ(scan->checkSecondProbeKind(&message), c.accepted) << c.transmitter << " " << c.receiver;
        if (!c.accepted) {
            const int expected = c.transmitter == 1 ? 2 : 4;
            EXPECT_LT(message.indexOf(probeTypeName(c.transmitter)), message.indexOf(probeTypeName(expected)))
                << message.toStdString();
            EXPECT_GE(message.indexOf(probeTypeName(c.transmitter)), 0);
        }
        EXPECT_EQ(scan->probeNameRx()->isValid(nullptr), c.accepted) << "the receiver's validity runs the check";
    }
}

TEST_F(ScanQueriesTest, aProbeTheInstrumentHasNoChannelForCannotBeUsed)
{
    TemporaryProfileFolder profiles;
    ASSERT_TRUE(profiles.write(QStringLiteral("noConventional"), "conventionalChannels=0\n"));
    ParamLocker locker;
    auto *other = new ConfigRoot(file, QStringLiteral("other"), QStringLiteral("noConventional"));
    other->probes()->createElement(QStringLiteral("T1"), ProbeVariantAlpha::typeName());
    Param *conventional = other->probes()->createElement(QStringLiteral("T3"), ProbeVariantGamma::typeName());
    auto *element = dynamic_cast<BeamScan *>(other->scans()->append(BeamScan::typeName()));
    ASSERT_NE(element, nullptr);
    ScanConfig *scan = element->scanParameters();
    scan->probeNameTx()->setValue(QStringLiteral("T1"));
    EXPECT_TRUE(scan->checkProbeUsable(scan->probeNameTx(), nullptr));
    EXPECT_TRUE(scan->checkFirstProbeKind(nullptr));
    scan->probeNameTx()->setValue(QStringLiteral("T3"));
    QString message = QStringLiteral("earlier text");
    EXPECT_FALSE(scan->checkProbeUsable(scan->probeNameTx(), &message));
    EXPECT_FALSE(message.contains(QStringLiteral("earlier"))) << "the reason replaces the text";
    EXPECT_TRUE(message.contains(conventional->pathText())) << message.toStdString();
    EXPECT_FALSE(scan->checkFirstProbeKind(nullptr)) << "a type 3 probe, but no channel for it";
    delete other;
}

TEST_F(ScanQueriesTest, aReceiverThatHasNotFollowedTheTransmitterIsInvalid)
{
    BeamScan *element = append<BeamScan>();
    ASSERT_NE(element, nullptr);
    ScanConfig *scan = element->scanParameters();
    setProbes(scan, QStringLiteral("T1"), QString());
    ParamLocker locker;
    ASSERT_TRUE(scan->probeNameRx()->isValid(nullptr));
    // Written directly, before any change makes it follow the transmitter.
    scan->probeNameRx()->setValue(QStringLiteral("T3"));
    QString message = QStringLiteral("");
    EXPECT_FALSE(scan->probeNameRx()->isValid(&message));
    EXPECT_TRUE(message.startsWith(scan->probeNameRx()->objectName())) << message.toStdString();
    EXPECT_TRUE(message.contains(Param::relativePath(scan->probeNameTx(), scan->probeNameRx())));
}

TEST_F(ScanQueriesTest, theProbePairRecordTellsWhichProbesHaveAWedge)
{
    BeamScan *beam = append<BeamScan>();
    ASSERT_NE(beam, nullptr);
    ScanConfig *scan = beam->scanParameters();
    setProbes(scan, QStringLiteral("T1"), QStringLiteral("T2"));
    ParamLocker locker;
    auto *transmitter = static_cast<ProbeConfig *>(config->probes()->child(QStringLiteral("T1")));
    auto *receiver = static_cast<ProbeConfig *>(config->probes()->child(QStringLiteral("T2")));
    setProbeWedgeClass(transmitter, WedgeParams::typeName());
    // A wedge of kind 0 is no wedge to the computations.
    setProbeWedgeClass(receiver, WedgeVariantAlphaDerived::typeName());
    transmitter->wedge()->lwVelocity()->setValue(2.5);
    receiver->wedge()->lwVelocity()->setValue(3.5);

    ProbePairRecord record;
    record.rxWedgeValue = -1.0;
    ASSERT_TRUE(scan->fillProbePairRecord(record));
    EXPECT_TRUE(record.txHasWedge);
    EXPECT_DOUBLE_EQ(record.txWedgeValue, 2.5);
    EXPECT_FALSE(record.rxHasWedge);
    EXPECT_EQ(record.rxWedgeValue, 0.0);
    EXPECT_FALSE(record.isTfmScan);
    EXPECT_FALSE(record.dualArray);
}

TEST_F(ScanQueriesTest, followingTheInterfaceNeedsAReceivingProbeOnAWedge)
{
    struct Case
    {
        const char *what;
        const char *wedgeType; // null: the receiver has no wedge
        bool following;
        bool valid;
    };
    const Case cases[] = {
        {"off, without a wedge", nullptr, false, true},
        {"on, without a wedge", nullptr, true, false},
        {"on, on a wedge of type 0", "WedgeVariantAlphaDerived", true, false},
        {"on, on a wedge", "WedgeParams", true, true},
    };
    BeamScan *beam = append<BeamScan>();
    ASSERT_NE(beam, nullptr);
    ScanConfig *scan = beam->scanParameters();
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString receiver = QStringLiteral("R%1").arg(++index);
        {
            ParamLocker locker;
            auto *probe =
                static_cast<ProbeConfig *>(config->probes()->createElement(receiver, ProbeVariantBeta::typeName()));
            if (c.wedgeType)
                setProbeWedgeClass(probe, QString::fromLatin1(c.wedgeType));
        }
        setProbes(scan, QStringLiteral("T1"), receiver);
        ParamLocker locker;
        ASSERT_TRUE(scan->iftActive()->setValue(c.following) || !c.following);
        QString message = QStringLiteral("");
        EXPECT_EQ(scan->iftActive()->preValidate(&message) != hmi::param::PreValidation::Invalid, c.valid);
        EXPECT_EQ(message.isEmpty(), c.valid) << message.toStdString();
        scan->iftActive()->setValue(false);
    }
}

TEST_F(ScanQueriesTest, theProbePairRecordOfATfmScanSaysSoAndAProbeWithoutWedgeThrows)
{
    TfmScan *tfm = append<TfmScan>();
    ASSERT_NE(tfm, nullptr);
    ScanConfig *scan = tfm->scanParameters();
    ParamLocker locker;
    ProbePairRecord record;
    ASSERT_TRUE(scan->fillProbePairRecord(record)) << "contact probes";
    EXPECT_FALSE(record.txHasWedge || record.rxHasWedge);
    for (Param *probe : config->probes()->children())
        setProbeWedgeClass(static_cast<ProbeConfig *>(probe), WedgeParams::typeName());
    ASSERT_TRUE(scan->fillProbePairRecord(record));
    EXPECT_TRUE(record.isTfmScan);
    EXPECT_TRUE(record.txHasWedge && record.rxHasWedge);
}

// A kind 5 scan over the plain structure, which no registered type makes.
class OddKindFiveScan : public ScanKindNode
{
public:
    OddKindFiveScan(Param *parent, const QString &name)
        : ScanKindNode(parent, name)
        , m_parameters(this)
    {
    }
    int scanKind() const override { return 5; }
    ScanConfig *scanParameters() override { return &m_parameters; }

private:
    ScanConfig m_parameters;
};

TEST_F(ScanQueriesTest, onlyAnFmcScanThatCombinesItsModesIsFlaggedAndItOffersNoWaveMode)
{
    FmcScan *fmc = append<FmcScan>();
    BeamScan *beam = append<BeamScan>();
    ASSERT_TRUE(fmc && beam);
    ParamLocker locker;
    EXPECT_FALSE(fmc->scanParameters()->isFmcScanCombiningModes());
    fmc->scanParameters()->tfm()->intermodeToggle()->setValue(true);
    EXPECT_TRUE(fmc->scanParameters()->isFmcScanCombiningModes());
    EXPECT_FALSE(beam->scanParameters()->isFmcScanCombiningModes());

    EXPECT_FALSE(fmc->child(QStringLiteral("waveMode"))->isEnabled());
    EXPECT_TRUE(beam->child(QStringLiteral("waveMode"))->isEnabled());

    auto *holder = new Param(config, QStringLiteral("holder"));
    auto *odd = new OddKindFiveScan(holder, QStringLiteral("odd"));
    EXPECT_THROW(odd->scanParameters()->isFmcScanCombiningModes(), std::bad_cast);
    delete holder;
}

TEST_F(ScanQueriesTest, aNewChoiceOfTheInspectionsLawsTurnsTheImportedFlagOff)
{
    BeamScan *element = append<BeamScan>();
    ASSERT_NE(element, nullptr);
    ScanConfig *scan = element->scanParameters();
    const struct
    {
        const char *change;
        std::function<bool(InspectionConfig *)> apply;
        bool staysOn;
    } cases[] = {
        {"the law source", [](InspectionConfig *s) { return s->focalLawsSource()->setValue(1); }, false},
        {"the custom law file",
         [](InspectionConfig *s) { return s->customFocalLawsFilename()->setValue(QStringLiteral("weld.law")); }, false},
        {"the site", [](InspectionConfig *s) { return s->site()->setValue(QStringLiteral("Dock 4")); }, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        ParamLocker locker;
        ASSERT_TRUE(scan->sequenceImportedFlag()->setValue(true));
        ASSERT_TRUE(c.apply(inspection));
        EXPECT_EQ(scan->sequenceImportedFlag()->value(), c.staysOn);
    }
}

TEST_F(ScanQueriesTest, theScanAnswersItsQueriesAboutPartFileAndPreferences)
{
    BeamScan *element = append<BeamScan>();
    ASSERT_NE(element, nullptr);
    ScanConfig *scan = element->scanParameters();
    ParamLocker locker;
    EXPECT_TRUE(scan->isChoiceSettingCOne());
    ASSERT_TRUE(
        static_cast<hmi::param::Leaf *>(element->child(QStringLiteral("choiceSettingC")))->setValueFromVariant(0u));
    EXPECT_FALSE(scan->isChoiceSettingCOne());

    const struct
    {
        unsigned geometry;
        bool curved;
    } geometries[] = {{1u, true}, {2u, true}, {0u, false}};
    for (const auto &g : geometries) {
        ASSERT_TRUE(config->part()->partGeometry()->setValueFromVariant(g.geometry)) << g.geometry;
        EXPECT_EQ(scan->hasCurvedPart(), g.curved) << g.geometry;
    }

    EXPECT_FALSE(ScanConfig::holdsAcquisitionData(scan->probeNameTx()));
    config->acquisitionDataFlag()->setValue(true);
    EXPECT_TRUE(ScanConfig::holdsAcquisitionData(scan->probeNameTx()));
    EXPECT_FALSE(ScanConfig::holdsAcquisitionData(root())) << "outside a configuration";

    EXPECT_EQ(ScanConfig::unitFactorOfPreferences(), hmi::param::AmplitudeRangeChoice::kNormalFactor);
    auto *range = new hmi::param::AmplitudeRangeChoice(prefs, QStringLiteral("amplitudeRange"));
    range->setValue(WideAmplitudeRange);
    EXPECT_EQ(ScanConfig::unitFactorOfPreferences(), hmi::param::AmplitudeRangeChoice::kWideFactor);
}

} // namespace
