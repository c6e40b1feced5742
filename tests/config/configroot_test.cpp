// The configuration root of an open file: its children in order with the
// scans last, the root found from any node inside it, the product id, the
// first-version product, the analysis state that switches the file's
// validation, the configuration mode and the scans that use a probe.
#include "config/analysisstateleaf.h"
#include "config/configflags.h"
#include "config/configmodenode.h"
#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/productidleaf.h"
#include "config/productprofilenode.h"
#include "config/referenceascanlist.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/devicelist.h"
#include "param/devices/devicerecord.h"
#include "param/devices/devicestategroup.h"
#include "param/devices/deviceworkerthread.h"
#include "param/enums/analysisstate.h"
#include "param/enums/contactsurface.h"
#include "param/enums/partgeometry.h"
#include "param/values/boolvalueleaf.h"

#include "common/configtreefixture.h"
#include "common/loggederrors.h"
#include "common/probewedge.h"
#include "common/temporaryprofilefolder.h"

#include <QDomDocument>

#include <functional>

namespace {

using hmi::param::ConfigRootNotFoundException;
using hmi::param::Param;
using hmi::param::ParamLocker;

// Gives each test a node that stands for an open file, with the configuration root built beneath
// it. The file node matters in itself, since the analysis state switches the validation of that
// node and not of the root alone.
class ConfigRootTest : public ConfigTreeTest
{
protected:
    void SetUp() override
    {
        ConfigTreeTest::SetUp();
        ParamLocker locker;
        m_file = new Param(root(), QStringLiteral("file"));
    }
    // The file node is deleted under a lock of its own, which ends before the base takes the tree
    // down. Configurations that a test has not deleted go with the file node.
    void TearDown() override
    {
        {
            ParamLocker locker;
            delete m_file;
        }
        ConfigTreeTest::TearDown();
    }

    // The new root belongs to the file node. The key is the same each time, so a test that builds
    // several in a loop deletes each one before the next. The lock ends at the return, and the
    // caller takes its own to read the root.
    ConfigRoot *makeRoot(const QString &productId)
    {
        ParamLocker locker;
        return new ConfigRoot(m_file, QStringLiteral("config"), productId);
    }
    // A failed ASSERT_TRUE leaves only this helper; the test is marked as failed but runs on.
    void writeProfile(const QString &productId) { ASSERT_TRUE(m_profiles.write(productId)); }
    // The analysis state set in a transaction of its own; its end validates.
    void setAnalysisState(ConfigRoot *config, int state)
    {
        ParamLocker locker;
        config->analysisState()->setValue(FourWayChoiceM(state));
    }
    // Reads the state under a new lock, and so after the transaction that set it has ended.
    int analysisState(ConfigRoot *config)
    {
        ParamLocker locker;
        return int(config->analysisState()->value());
    }

    TemporaryProfileFolder m_profiles;
    // Set anew for each test and deleted in tear-down, together with everything below it.
    Param *m_file = nullptr;
};

TEST_F(ConfigRootTest, aNewRootHasItsChildrenInOrderWithTheScansLast)
{
    ConfigRoot *config = makeRoot(QStringLiteral("P1"));
    ParamLocker locker;
    QStringList keys;
    for (Param *child : config->children())
        keys << child->objectName();
    // The comparison covers order as well as presence, so a new member of the root must be added
    // here at its exact place, and before the scans.
    EXPECT_EQ(
        keys,
        (QStringList{QStringLiteral("acquisitionData"), QStringLiteral("loaderFlag"), QStringLiteral("productId"),
                     QStringLiteral("productProfile"), QStringLiteral("profileNotifier"), QStringLiteral("rootFrame"),
                     QStringLiteral("analysisState"), QStringLiteral("separateReceiver"), QStringLiteral("part"),
                     QStringLiteral("encoders"), QStringLiteral("probes"), QStringLiteral("configMode"),
                     QStringLiteral("inspection"), QStringLiteral("referenceAScans"), QStringLiteral("scans")}));
    EXPECT_EQ(config->kind(), Param::ConfigRootKind);
    // The lists fill up to their minimum only; the scans get one scan.
    const struct
    {
        hmi::param::ParamList *list;
        int count;
        quint32 minimum;
        quint32 maximum;
    } lists[] = {{config->probes(), 1, 1, 12}, {config->referenceAScans(), 0, 0, 100}};
    for (const auto &l : lists) {
        EXPECT_EQ(l.list->count(), l.count) << qPrintable(l.list->path());
        EXPECT_EQ(l.list->minimumCount(), l.minimum) << qPrintable(l.list->path());
        EXPECT_EQ(l.list->maximumCount(), l.maximum) << qPrintable(l.list->path());
    }
    // The count is asserted before the first scan is taken, because childAt(0) would otherwise be
    // asked for a scan that is not there.
    ASSERT_EQ(config->scans()->count(), 1);
    EXPECT_NE(dynamic_cast<BeamScan *>(config->scans()->childAt(0)), nullptr);
    // The order must hold in the written XML too, where the scans are again the last element.
    hmi::param::XmlSnapshot written(config);
    EXPECT_EQ(written.documentElement().lastChildElement().tagName(), QStringLiteral("scans"));
    EXPECT_FALSE(config->acquisitionDataFlag()->value());
    EXPECT_FALSE(config->loaderFlag()->value());

    // Every node inside finds it; a node beside it does not.
    Param *deep = config->probes()->childAt(0);
    EXPECT_EQ(ConfigRoot::find(deep), config);
    EXPECT_EQ(ConfigRoot::find(static_cast<const Param *>(config)), config);
    Param *beside = new Param(m_file, QStringLiteral("sessionLayout"));
    // Caught by hand instead of with EXPECT_THROW, because the error's code and the path in its
    // message are checked as well.
    try {
        ConfigRoot::find(beside);
        ADD_FAILURE() << "no exception";
    } catch (const ConfigRootNotFoundException &error) {
        EXPECT_EQ(error.code(), 3);
        EXPECT_TRUE(error.message().contains(beside->path())) << qPrintable(error.message());
    }
}

TEST_F(ConfigRootTest, anEmptyProductIdTakesTheApplicationsProduct)
{
    // Only an empty id is replaced by the application's product. An id without a profile is kept
    // as given, since building the root does not ask for one.
    const struct
    {
        QString given;
        QString expected;
    } cases[] = {{QString(), currentProductId()},
                 {QStringLiteral("NoProfileAnywhere"), QStringLiteral("NoProfileAnywhere")}};
    for (const auto &c : cases) {
        ConfigRoot *config = makeRoot(c.given);
        ParamLocker locker;
        EXPECT_EQ(config->productId()->value(), c.expected);
        delete config;
    }
}

TEST_F(ConfigRootTest, aFirstVersionConfigurationTargetsTheLegacyProductUnlessItSaysOtherwise)
{
    // All three roots are built for P1, so the result shows what reading changes. Without a
    // version and without a product the legacy product replaces P1, a product named in the XML
    // wins over both, and version 2 leaves P1 in place.
    const struct
    {
        const char *xml;
        QString expected;
    } cases[] = {
        {"<config/>", ConfigRoot::legacyProductId()},
        {"<config><productId value=\"P7\"/></config>", QStringLiteral("P7")},
        {"<config ver=\"2\"/>", QStringLiteral("P1")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.xml);
        ConfigRoot *config = makeRoot(QStringLiteral("P1"));
        QDomDocument document;
        ASSERT_TRUE(document.setContent(QByteArray(c.xml)));
        ParamLocker locker;
        config->readXml(document.documentElement());
        EXPECT_EQ(config->productId()->value(), c.expected);
        delete config;
    }
}

TEST_F(ConfigRootTest, theAnalysisStateSwitchesTheFilesValidation)
{
    // Without a profile the configuration would be invalid and the state could not leave 0, as the
    // next test shows.
    writeProfile(QStringLiteral("P1"));
    ConfigRoot *config = makeRoot(QStringLiteral("P1"));
    EXPECT_EQ(m_file->secondEditState(), Param::DoNotValidate) << "a new root starts with validation off";
    {
        // The block ends this lock before the state is set, so that the transaction in
        // setAnalysisState stands alone and its end validates.
        ParamLocker locker;
        QString reason(QLatin1String(""));
        ASSERT_TRUE(config->isValid(&reason)) << qPrintable(reason);
    }
    // The states are set in turn on the same root: 1 lets the file inherit its validation, and
    // going back to 0 switches it off again.
    setAnalysisState(config, 1);
    EXPECT_EQ(analysisState(config), 1);
    EXPECT_EQ(m_file->secondEditState(), Param::InheritValidation);
    setAnalysisState(config, 0);
    EXPECT_EQ(analysisState(config), 0);
    EXPECT_EQ(m_file->secondEditState(), Param::DoNotValidate);
}

TEST_F(ConfigRootTest, anInvalidConfigurationRefusesAnalysisAndKeepsValidationOff)
{
    // No profile is written for this product, which is what makes the configuration invalid.
    ConfigRoot *config = makeRoot(QStringLiteral("Unprofiled"));
    {
        // The refusal and its message are read inside the transaction that asks for the state.
        // After the block has ended, the state must be back at 0 and the file's validation still
        // off.
        ParamLocker locker;
        config->analysisState()->setValue(AcquiringAnalysisState);
        QString message(QLatin1String(""));
        EXPECT_FALSE(config->analysisState()->isValid(&message));
        EXPECT_EQ(message, QStringLiteral("The configuration is not valid: The product Unprofiled has no profile."));
        // Recorded data change only the opening of the message; the reason after the colon stays
        // the same.
        config->acquisitionDataFlag()->setValue(true);
        EXPECT_FALSE(config->analysisState()->isValid(&message));
        EXPECT_EQ(message,
                  QStringLiteral("The recorded data cannot be analysed: The product Unprofiled has no profile."));
    }
    EXPECT_EQ(analysisState(config), 0);
    EXPECT_EQ(m_file->secondEditState(), Param::DoNotValidate);
}

TEST_F(ConfigRootTest, lockingTheSectionsLocksThePartTheProbesAndTheScans)
{
    ConfigRoot *config = makeRoot(QStringLiteral("P1"));
    // The order of the cases counts: the second one unlocks what the first has locked, so it shows
    // a real change of state.
    const struct
    {
        void (ConfigRoot::*operation)();
        int state;
    } cases[] = {{&ConfigRoot::lockSections, Param::LockedEdit}, {&ConfigRoot::unlockSections, Param::UnlockedEdit}};
    for (const auto &c : cases) {
        (config->*c.operation)();
        ParamLocker locker;
        for (Param *section : {static_cast<Param *>(config->part()), static_cast<Param *>(config->probes()),
                               static_cast<Param *>(config->scans())})
            EXPECT_EQ(section->editState(), c.state) << qPrintable(section->path());
        // The product id stands for what lies outside the three sections: its own edit state is
        // left alone by both operations.
        EXPECT_EQ(config->productId()->editState(), Param::InheritEdit);
    }
}

TEST_F(ConfigRootTest, theConfigurationModeFollowsTheKindsOfTheProbesAndTheScans)
{
    // Probes and scans count together: the mode names one kind only when nothing of the other kind
    // is left in either list. Removing the array probe therefore changes nothing while the sector
    // scan remains, and removing that scan then gives the conventional mode. Empty lists, at the
    // end, keep the mode they had.
    ConfigRoot *config = makeRoot(QStringLiteral("P1"));
    Param *sectorScan = nullptr;
    Param *arrayProbe = nullptr;
    {
        ParamLocker locker;
        // Taken before the first step, because the steps that remove these two need the nodes
        // themselves and not their places in lists that change.
        sectorScan = config->scans()->childAt(0);
        arrayProbe = config->probes()->childAt(0);
    }
    // Each step changes the configuration that the steps before it left.
    const struct
    {
        const char *what;
        std::function<void()> change;
        int mode;
        QString text;
    } steps[] = {
        {"a new configuration", [] {}, PhasedArrayOnlyConfigMode, QStringLiteral("Phased array")},
        {"a conventional probe beside the array", [config] { config->probes()->append(ProbeVariantGamma::typeName()); },
         BothChannelsConfigMode, QStringLiteral("Phased array and conventional")},
        {"without the array probe", [config, arrayProbe] { config->probes()->remove(arrayProbe); },
         BothChannelsConfigMode, QStringLiteral("Phased array and conventional")},
        {"a conventional scan beside the sector scan",
         [config] { config->scans()->append(SettingsGroupBeta::typeName()); }, BothChannelsConfigMode,
         QStringLiteral("Phased array and conventional")},
        {"without the sector scan", [config, sectorScan] { config->scans()->remove(sectorScan); },
         ConventionalOnlyConfigMode, QStringLiteral("Conventional")},
        {"a phased-array probe again", [config] { config->probes()->append(ProbeConfig::typeName()); },
         BothChannelsConfigMode, QStringLiteral("Phased array and conventional")},
        {"without the phased-array probe again",
         [config] { config->probes()->remove(config->probes()->childAt(config->probes()->childCount() - 1)); },
         ConventionalOnlyConfigMode, QStringLiteral("Conventional")},
        {"without any probe or scan",
         [config] {
             for (Param *list : {static_cast<Param *>(config->scans()), static_cast<Param *>(config->probes())}) {
                 // Counts down so that a removal does not shift the children still to come: with
                 // two children, index 1 goes first and then index 0.
                 for (int i = list->childCount(); i > 0; --i)
                     static_cast<hmi::param::ParamList *>(list)->remove(list->childAt(i - 1));
             }
         },
         ConventionalOnlyConfigMode, QStringLiteral("Conventional")},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        {
            // The change has a transaction of its own, and the mode is read only after that has
            // ended.
            ParamLocker locker;
            step.change();
        }
        ParamLocker locker;
        EXPECT_EQ(int(config->configMode()->value()), step.mode);
        EXPECT_EQ(config->modeText(), step.text);
        // The pulser voltages of a channel kind are enabled while the mode uses it.
        EXPECT_EQ(ConfigRoot::stateIsNotOne(config->inspection()), step.mode != PhasedArrayOnlyConfigMode);
        // The two checks mirror each other: the first is false only in the pure phased-array mode,
        // this one only in the pure conventional mode, and both are true when both kinds are in
        // use.
        EXPECT_EQ(ConfigRoot::stateIsNotTwo(config->part()), step.mode != ConventionalOnlyConfigMode);
    }
    ParamLocker locker;
    // The last step expects the same mode and text as the one before it, so the loop could not
    // tell whether anything was removed. The count can.
    EXPECT_EQ(config->probes()->childCount() + config->scans()->childCount(), 0) << "the last step held";
}

TEST_F(ConfigRootTest, aProbeIsUsedWhileAScanDesignatesItOnEitherSide)
{
    ConfigRoot *config = makeRoot(QStringLiteral("P1"));
    ParamLocker locker;
    auto *scan = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
    const QString first = config->probes()->childAt(0)->objectName();
    // The second probe is added after the scan was made, so no scan names it yet.
    const QString second = config->probes()->append(ProbeConfig::typeName())->objectName();

    EXPECT_EQ(config->scanUsingProbe(first), scan) << "the new scan transmits with the first probe";
    const struct
    {
        QString key;
        bool used;
    } before[] = {{first, true}, {second, false}, {QStringLiteral("noSuchProbe"), false}};
    for (const auto &c : before)
        EXPECT_EQ(config->isProbeUsed(c.key), c.used) << qPrintable(c.key);
    // For a probe that no scan uses, isProbeUsed answers false, but scanUsingProbe throws with the
    // probe's key in its message. Callers that are not sure must ask isProbeUsed first.
    try {
        config->scanUsingProbe(second);
        ADD_FAILURE() << "no exception";
    } catch (const hmi::param::ParamException &error) {
        EXPECT_EQ(error.code(), 2);
        EXPECT_TRUE(error.message().contains(second)) << qPrintable(error.message());
    }

    // The transmitting side still names the first probe, so only the receiving side can make the
    // second one count as used.
    scan->scanParameters()->separateRxProbe()->setValue(true);
    scan->scanParameters()->probeNameRx()->setValue(second);
    EXPECT_EQ(config->scanUsingProbe(second), scan) << "it receives with the second probe";
    EXPECT_TRUE(config->isProbeUsed(second));
}

// The TFM job's scan is the first of the TFM kind, and its place in the
// list numbers its group record in every frame.
TEST_F(ConfigRootTest, theFirstTfmScanAndEveryScansPlaceInTheList)
{
    ConfigRoot *config = makeRoot(QStringLiteral("P1"));
    ParamLocker locker;
    // Has a file node of its own, so its scan has the same kind and place as one here and differs
    // only in the root it belongs to. It hangs below m_file and is deleted with it.
    auto *other =
        new ConfigRoot(new Param(m_file, QStringLiteral("otherFile")), QStringLiteral("config"), QStringLiteral("P1"));
    Param *beam = config->scans()->childAt(0);
    EXPECT_EQ(config->firstTfmScan(), nullptr) << "a beam scan only";
    EXPECT_FALSE(config->hasTfmScan());
    Param *fmc = config->scans()->append(FmcScan::typeName());
    EXPECT_EQ(config->firstTfmScan(), nullptr) << "a full-matrix scan is of another kind";
    Param *first = config->scans()->append(TfmScan::typeName());
    Param *second = config->scans()->append(TfmScan::typeName());
    EXPECT_EQ(config->firstTfmScan(), first);
    EXPECT_TRUE(config->hasTfmScan());

    // The index is the place among all the scans, whatever their kind: the first TFM scan has 2
    // because a beam scan and a full-matrix scan stand before it. The last three rows give -1, the
    // null pointer among them.
    const struct
    {
        const char *what;
        Param *scan;
        int index;
    } places[] = {
        {"the beam scan", beam, 0},
        {"the full-matrix scan", fmc, 1},
        {"the first TFM scan", first, 2},
        {"the second TFM scan", second, 3},
        {"another file's scan", other->scans()->childAt(0), -1},
        {"a node that is no scan", config->part(), -1},
        {"no scan", nullptr, -1},
    };
    for (const auto &c : places)
        EXPECT_EQ(config->scanIndex(c.scan), c.index) << c.what;

    // The place is worked out from the list as it stands. With the beam scan gone the full-matrix
    // scan is at 0 and the first TFM scan moves from 2 to 1, so an index kept from before a
    // removal no longer fits.
    config->scans()->remove(beam);
    EXPECT_EQ(config->scanIndex(first), 1) << "after the first scan is removed";
}

// The export and the computation set-up ask whether any scan is a
// full-matrix capture, wherever it stands in the list.
TEST_F(ConfigRootTest, anyScanSatisfiesTellsWhetherSomeScanIsAFullMatrixCapture)
{
    ConfigRoot *config = makeRoot(QStringLiteral("P1"));
    ParamLocker locker;
    EXPECT_FALSE(config->anyScanSatisfies()) << "a beam scan only";
    Param *tfm = config->scans()->append(TfmScan::typeName());
    EXPECT_FALSE(config->anyScanSatisfies()) << "a TFM scan is of another kind";
    Param *fmc = config->scans()->append(FmcScan::typeName());
    EXPECT_TRUE(config->anyScanSatisfies()) << "the last scan";
    // Moves the capture from the end to the middle: beam, TFM, capture becomes beam, capture, TFM.
    // A search that looked only at the first or the last scan would fail here.
    config->scans()->remove(tfm);
    config->scans()->append(TfmScan::typeName());
    EXPECT_TRUE(config->anyScanSatisfies()) << "a scan between others";
    config->scans()->remove(fmc);
    EXPECT_FALSE(config->anyScanSatisfies()) << "once it is removed";
}

// The recorded data of a file whose scans focus on the part's curvature
// hold the part's diameter: it cannot be edited then.
TEST_F(ConfigRootTest, aScanFocusingOnTheCurvatureOfRecordedDataHoldsTheDiameter)
{
    ConfigRoot *config = makeRoot(QStringLiteral("P1"));
    ParamLocker locker;
    EXPECT_FALSE(ConfigRoot::anyScanKindTest(*config)) << "the new scan focuses otherwise";
    auto *diameter = qobject_cast<hmi::param::Leaf *>(config->part()->child(QStringLiteral("diameter")));
    ASSERT_TRUE(diameter);
    auto *scan = static_cast<KindTaggedNode *>(config->scans()->childAt(0));
    auto *focalisation = qobject_cast<hmi::param::Leaf *>(scan->findChild(QStringLiteral("focalisation")));
    ASSERT_TRUE(focalisation);
    // The scan's beams follow the curvature: a curved part, and the wedge
    // of the probe on both sides sits on it with a curved face.
    auto *probe = static_cast<ProbeConfig *>(config->probes()->childAt(0));
    // One probe serves both sides, so the single change to its wedge below holds for transmitting
    // and receiving alike.
    ASSERT_EQ(scan->scanParameters()->probeNameTx()->target(), probe);
    ASSERT_EQ(scan->scanParameters()->probeNameRx()->target(), probe);
    config->part()->partGeometry()->setValue(FirstCurvedPartGeometry);
    // The wedge's class is set before wedge() is asked for, so that the contact surface is set on
    // the new wedge.
    setProbeWedgeClass(probe, WedgeParams::typeName());
    probe->wedge()->contactSurface()->setValue(OuterAlongLengthContactSurface);
    // Confirms that the part and the wedge have had their effect. Without it, a refused
    // focalisation on the next line would not tell which condition was missing.
    ASSERT_TRUE(scan->scanParameters()->probePathFlag()->value());
    ASSERT_TRUE(focalisation->setValueFromVariant(uint(4)))
        << "beams that follow the curvature take the fourth focalisation";
    EXPECT_TRUE(ConfigRoot::anyScanKindTest(*config));
    EXPECT_TRUE(diameter->isEditable()) << "a configuration without recorded data";
    // It takes both conditions to hold the diameter. Focusing on the curvature without recorded
    // data leaves it editable, and so do recorded data with another focalisation, which is the
    // last case below.
    config->acquisitionDataFlag()->setValue(true);
    EXPECT_FALSE(diameter->isEditable());
    ASSERT_TRUE(focalisation->setValueFromVariant(uint(1)));
    EXPECT_FALSE(ConfigRoot::anyScanKindTest(*config));
    EXPECT_TRUE(diameter->isEditable());
    // The scan's members follow these changes, and this root is not an open
    // file's: there is no file to mark modified.
    for (const QString &logged : takeLoggedErrors())
        EXPECT_TRUE(logged.contains(QStringLiteral("outside any open file"))) << logged.toStdString();
}

TEST_F(ConfigRootTest, aSectionThatCannotBeBuiltLeavesNoPartOfTheRoot)
{
    {
        // The inspection section cannot show its lengths without the unit system.
        ParamLocker locker;
        // The lock ends with this block, since makeRoot takes its own.
        delete root()->child(QStringLiteral("prefs"));
    }
    EXPECT_THROW(makeRoot(QStringLiteral("P1")), HException);
    ParamLocker locker;
    // The exception comes when part of the root is already built. The file node must be left with
    // no child, not with a root that lacks its later sections.
    EXPECT_TRUE(m_file->children().isEmpty());
}

TEST_F(ConfigRootTest, aChangeOfTheLocalDevicesStateValidatesTheAnalysisStateAgain)
{
    hmi::param::ParamSys::createDeviceList(root(), QStringLiteral("dev"));
    // Takes the device list down however the test ends, also after an exception. It is declared
    // before the lock and so destroyed after it: the lock is released before the list is destroyed
    // and the worker stopped.
    struct DeviceListScope
    {
        ~DeviceListScope()
        {
            hmi::param::ParamSys::destroyDeviceList();
            stopDeviceWorker();
        }
    } devices;
    ConfigRoot *config = makeRoot(QStringLiteral("P1"));
    ParamLocker locker;
    // The state must start unchanged, or the check after the notification would prove nothing.
    EXPECT_FALSE(config->analysisState()->isChanged());
    // Only the notification is sent and no value is altered, so the mark on the analysis state can
    // come only from its link to the device's state. It is read under the same lock, before the
    // transaction ends.
    hmi::param::ParamSys::localDevice()->state()->notifyChanged();
    EXPECT_TRUE(config->analysisState()->isChanged());
    // Deleted here, under the lock, so that the configuration is gone before the device list whose
    // state it follows.
    delete config;
}

} // namespace
