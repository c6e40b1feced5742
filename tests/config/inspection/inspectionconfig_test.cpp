/*
 * Checks an inspection section within a small configuration: its defaults, the members that follow
 * probes, scans and encoders, its stored form and the values it refuses. The fixture builds a new
 * tree for each test, with the section after the nodes beside it. Values are written under a
 * ParamLocker, and several tests end its scope early because pending values are validated there
 * and then committed or refused; a new scope reads the outcome. A derived fixture makes up scans
 * with given sizes and times, so that sums and rates can be worked out by hand.
 */
#include "config/configflags.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/acquisitionfigures.h"
#include "config/inspection/datafilenameparam.h"
#include "config/inspection/devicefeatureselections.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/featureselectiontext.h"
#include "config/inspection/focallawfilenameparam.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/probepulsewidthparam.h"
#include "config/inspection/pulservoltageparam.h"
#include "config/inspection/scansumparam.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/registeredtypes.h"
#include "config/scan/scanlist.h"

#include "param/core/paramref.h"
#include "param/core/paramsysnotifier.h"
#include "param/core/preferencesnode.h"
#include "param/core/xmlsnapshot.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/blobnode.h"

#include "common/paramtreefixture.h"

#include <QDomElement>
#include <QSignalSpy>

#include <functional>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// A configuration as far as the section needs one: the unit system, and the
// acquisition-data flag, the encoders, the probe list and the scan list
// beside it.
class InspectionConfigTest : public ParamTreeTest
{
protected:
    // The base set-up comes first, since build() hangs its nodes under a root that must already
    // exist.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        build();
    }

    // The section is made last, when the lists, the encoders and the flag it is tested against are
    // already in place under the same parent.
    void build()
    {
        ParamLocker locker;
        m_prefs = new hmi::param::PreferencesNode(root(), QStringLiteral("prefs"));
        m_config = new Param(root(), QStringLiteral("config"));
        m_acquisitionData = new AcquisitionDataFlag(m_config, QStringLiteral("acquisitionData"), false);
        m_encoders = new EncodersConfig(m_config, QStringLiteral("encoders"));
        m_probes = new ProbeList(m_config, QStringLiteral("probes"));
        m_scans = new ScanList(m_config, QStringLiteral("scans"));
        m_section = new InspectionConfig(m_config, QStringLiteral("inspection"));
    }

    // Puts a tree of defaults between writing and reading, so that what is found afterwards can
    // only come from the stored form. Pointers into the old tree are stale after this call;
    // build() renews the fixture's own, but a test must fetch any others again. Callers end their
    // locker's scope beforehand.
    void rebuild()
    {
        hmi::param::ParamSys::destroyRoot();
        hmi::param::ParamSys::createRoot();
        build();
    }

    // The whole section as one text, so that a single comparison covers every member that the
    // snapshot writes.
    QString sectionText() const
    {
        ParamLocker locker;
        return hmi::param::XmlSnapshot(m_section).toString();
    }

    // Plain pointers into the tree, which the fixture never deletes itself; each build() sets them
    // all again.
    hmi::param::PreferencesNode *m_prefs = nullptr;
    Param *m_config = nullptr;
    AcquisitionDataFlag *m_acquisitionData = nullptr;
    EncodersConfig *m_encoders = nullptr;
    ProbeList *m_probes = nullptr;
    ScanList *m_scans = nullptr;
    InspectionConfig *m_section = nullptr;
};

TEST_F(InspectionConfigTest, membersComeInTheirOrderWithTheirDefaults)
{
    const QStringList keys = {"hardwareProfile",
                              "secondaryProfile",
                              "secondaryProfileFlag",
                              "dataFilename",
                              "incrementType",
                              "focalLawsSource",
                              "customFocalLawsFilename",
                              "customFocalLawsData",
                              "customFocalLawsDataSecond",
                              "startIndex",
                              "jobCustomerName",
                              "site",
                              "operatorName",
                              "operatorQualification",
                              "procedureRef",
                              "couplantName",
                              "probeCount",
                              "scanCount",
                              "probePulseWidthPA",
                              "probePulseWidthMono",
                              "deviceFeaturesSelections",
                              "voltagePA",
                              "voltageMono",
                              "encoderTrigger",
                              "encodedAxisReference",
                              "annotationZoneLevel",
                              "annotationMinDepth",
                              "annotationMaxDepth",
                              "annotationAmplDetectionMode",
                              "annotationMinAmpl",
                              "annotationMaxAmpl",
                              "annotationAmplAbsolute",
                              "annotationdbAtt",
                              "annotationDbInverted",
                              "lockSetup",
                              "shortMenu",
                              "maxFrameRate",
                              "frameDataSize",
                              "encodedFrameCount",
                              "acquisitionCycleTime",
                              "effectiveFrameRate",
                              "dataRate",
                              "referenceSlotList",
                              "encodingSpeedPhysicMax",
                              "encodedFileSize",
                              "encoderFlagChoice",
                              "gpioConfigPreset",
                              "gpioOutput",
                              "maxActiveElements",
                              "maxActiveElementsKindOneSix",
                              "featureSelectionText"};
    ParamLocker locker;
    QStringList children;
    for (Param *child : m_section->children())
        children << child->objectName();
    // The whole list is compared, so adding, renaming or moving a member of the section means
    // changing the keys above as well.
    EXPECT_EQ(children, keys);

    EXPECT_EQ(m_section->incrementType()->value(), 1u);
    EXPECT_EQ(m_section->startIndex()->value(), 0u);
    EXPECT_EQ(m_section->focalLawsSource()->value(), 0u);
    // Naming Leaf as the element type lets pointers to different leaf classes share one list.
    for (hmi::param::Leaf *text : std::initializer_list<hmi::param::Leaf *>{
             m_section->jobCustomerName(), m_section->site(), m_section->operatorName(),
             m_section->operatorQualification(), m_section->procedureRef(), m_section->couplantName()}) {
        EXPECT_TRUE(text->plainValueText().isEmpty()) << qPrintable(text->objectName());
    }
    EXPECT_EQ(m_section->dataFilename()->value(), QStringLiteral("Inspection"));
    EXPECT_EQ(m_section->annotationMinAmpl()->value(), 0.0);
    EXPECT_EQ(m_section->annotationMinDepth()->value(), 0.0);
    EXPECT_EQ(m_section->annotationMaxAmpl()->value(), 100.0);
    EXPECT_EQ(m_section->annotationMaxDepth()->value(), 100.0);
    EXPECT_FALSE(m_section->lockSetup()->value());
    EXPECT_FALSE(m_section->shortMenu()->value());
    EXPECT_EQ(m_section->maxFrameRate()->value(), hmi::param::AllowedRateLeaf::kSecondRate);
    EXPECT_EQ(m_section->voltagePA()->value(), 100.0);
    EXPECT_EQ(m_section->maxActiveElementsKindOneSix()->value(), InspectionConfig::kKindOneSixElementLimit);
    EXPECT_EQ(m_section->annotationdbAtt()->traits()->unitCode(), int(Unit::Decibel));
    EXPECT_EQ(m_section->version(), 2u);
}

TEST_F(InspectionConfigTest, countsFollowTheProbeAndScanLists)
{
    ParamLocker locker;
    // The count is compared with its earlier value, so the test does not depend on how many probes
    // a new list holds.
    const unsigned probes = m_section->probeCount()->value();
    m_probes->append(QString());
    EXPECT_EQ(m_section->probeCount()->value(), probes + 1);
    EXPECT_EQ(m_section->scanCount()->value(), unsigned(m_scans->count()));
}

// Each pulse-width member follows the probes of its own kind only: probes
// that arrive, change their pulse and leave.
TEST_F(InspectionConfigTest, pulseWidthsFollowTheProbesOfTheirKind)
{
    ParamLocker locker;
    ProbePulseWidthParam *phased = m_section->probePulseWidthPA();
    ProbePulseWidthParam *mono = m_section->probePulseWidthMono();
    EXPECT_TRUE(phased->isPhasedArray());
    EXPECT_FALSE(mono->isPhasedArray());
    // Gives null when the probe has no such child or the child is of another class. The result is
    // used unchecked, so it suits only probes that have this leaf.
    const auto widthOf = [](Param *probe) {
        return dynamic_cast<hmi::param::DoubleValueLeafBravo *>(probe->child(QStringLiteral("pulseWidth")));
    };
    // The phased-array width is measured against its starting value because the list may already
    // hold such a probe; adding 0.5 makes the new one the longest in any case.
    const double phasedBefore = phased->value();

    Param *conventional = m_probes->append(ProbeVariantGamma::typeName());
    ASSERT_TRUE(conventional);
    ASSERT_TRUE(widthOf(conventional)->setValue(0.2));
    EXPECT_DOUBLE_EQ(mono->value(), 0.2);
    EXPECT_DOUBLE_EQ(phased->value(), phasedBefore) << "a conventional probe leaves the phased-array width";

    Param *second = m_probes->append(ProbeVariantGamma::typeName());
    ASSERT_TRUE(second);
    ASSERT_TRUE(widthOf(second)->setValue(0.35));
    EXPECT_DOUBLE_EQ(mono->value(), 0.35) << "the longest pulse";
    // Shortening the longest pulse shows that the maximum is taken afresh over the probes and not
    // merely raised: of 0.2 and 0.1 it is 0.2 again.
    ASSERT_TRUE(widthOf(second)->setValue(0.1));
    EXPECT_DOUBLE_EQ(mono->value(), 0.2);

    Param *array = m_probes->append(ProbeVariantAlpha::typeName());
    ASSERT_TRUE(array);
    ASSERT_TRUE(widthOf(array)->setValue(phasedBefore + 0.5));
    EXPECT_DOUBLE_EQ(phased->value(), phasedBefore + 0.5);
    EXPECT_DOUBLE_EQ(mono->value(), 0.2);

    // Both conventional probes go, and their pointers are not used after this. The width then
    // falls to 0.0 and does not keep the last pulse.
    m_probes->remove(second);
    m_probes->remove(conventional);
    EXPECT_DOUBLE_EQ(mono->value(), 0.0) << "no conventional probe is left";
}

TEST_F(InspectionConfigTest, featureSelectionTextShowsTheSelectionOfItsFeature)
{
    ParamLocker locker;
    Param *options = new Param(m_config, QStringLiteral("options"));
    for (const char *name : {"low", "high", "medium"})
        new Param(options, QLatin1String(name));
    Param *selections = m_section->deviceFeaturesSelections();
    FeatureSelectionText *text = m_section->featureSelectionText();
    EXPECT_TRUE(text->value().isEmpty());

    // Adds a selection named after the feature and points it at one of the options. The closing
    // notifyChanged() announces the new child, just as the test does by hand after deleting one.
    const auto select = [&](const QString &feature, const char *option) {
        auto *ref = new hmi::param::ParamRef(selections, feature, options, true, false);
        EXPECT_TRUE(ref->setTargetName(QLatin1String(option)));
        selections->notifyChanged();
        return ref;
    };
    select(QStringLiteral("gain"), "low");
    EXPECT_TRUE(text->value().isEmpty()) << "no feature name holds the key";
    // The key may stand anywhere in the feature's name, here after a "z". That letter also puts
    // the name late in the order, which the next selection relies on.
    hmi::param::ParamRef *later = select(QStringLiteral("z") + FeatureSelectionText::featureKey(), "medium");
    EXPECT_EQ(text->value(), QStringLiteral("medium"));
    // This selection is added after the "z" one but its name sorts before it, so the text turns to
    // "high": the order of names decides, not the order of arrival.
    select(QStringLiteral("pulser") + FeatureSelectionText::featureKey(), "high");
    EXPECT_EQ(text->value(), QStringLiteral("high")) << "the first name in order wins";
    select(FeatureSelectionText::featureKey().toLower(), "low");
    EXPECT_EQ(text->value(), QStringLiteral("high")) << "the key is matched with its case";
    // With the winning selection gone, the text falls back to the next name that holds the key,
    // which still points at "medium".
    delete selections->child(QStringLiteral("pulser") + FeatureSelectionText::featureKey());
    selections->notifyChanged();
    EXPECT_EQ(text->value(), QStringLiteral("medium"));
    EXPECT_EQ(later->parentParam(), selections);
}

TEST_F(InspectionConfigTest, writtenSectionReadsBackUnchanged)
{
    {
        ParamLocker locker;
        // The angle brackets and the ampersand have a meaning in XML, so this text survives only
        // if it is escaped when written and restored when read.
        m_section->site()->setValue(QStringLiteral("Plant <3> & yard"));
        m_section->operatorName()->setValue(QStringLiteral("A. Inspector"));
        m_section->incrementType()->setValue(2);
        m_section->focalLawsSource()->setValue(1);
        // The length is given because the data is bytes and not text: two control bytes and three
        // letters make 5. They too must come through a textual form unchanged.
        m_section->customFocalLawsData()->setData(QByteArray("\x01\x02law", 5));
        m_section->voltagePA()->setValue(75.5);
        m_section->annotationMinDepth()->setValue(12.25);
        m_section->annotationMaxAmpl()->setValue(80.0);
        m_section->annotationMinAmpl()->setValue(20.0);
        m_section->annotationdbAtt()->setValue(12.0);
        m_section->lockSetup()->setValue(true);
        m_section->maxFrameRate()->setValue(25.0);
        m_section->gpioConfigPreset()->setValue(2);
    }
    // Taken after the locker's scope has ended, so the text shows committed values. Several of
    // them, such as increment 2 and voltage 75.5, differ from the defaults, and a member that was
    // not restored would therefore change the text.
    const QString before = sectionText();
    // The snapshot must be taken before rebuild(), which destroys the section it is made from.
    const hmi::param::XmlSnapshot stored(m_section);
    rebuild();
    stored.restoreInto(m_section);
    EXPECT_EQ(sectionText(), before);
    EXPECT_EQ(m_section->customFocalLawsData()->data(), QByteArray("\x01\x02law", 5));
}

TEST_F(InspectionConfigTest, versionOneSectionsReadAsIfTheyHeldNoFeatureSelections)
{
    {
        ParamLocker locker;
        m_section->site()->setValue(QStringLiteral("old site"));
    }
    QDomDocument document;
    document.setContent(sectionText());
    QDomElement element = document.documentElement();
    // Turns the current text into a version-one section: without the version attribute and without
    // the selections, which that version did not hold.
    element.removeAttribute(QStringLiteral("ver"));
    element.removeChild(element.firstChildElement(QStringLiteral("deviceFeaturesSelections")));
    // QDomElement shares its nodes with the document, so a reader that added the absent selections
    // to the element would alter the document as well. This text is kept to show that it does not.
    const QString storedText = document.toString();

    rebuild();
    // A selection made before: a file without selections leaves none chosen,
    // the selection back at its feature's first option.
    hmi::param::ParamRef *selection = nullptr;
    {
        ParamLocker locker;
        Param *options = new Param(m_config, QStringLiteral("options"));
        for (const char *name : {"low", "high"})
            new Param(options, QLatin1String(name));
        selection = new hmi::param::ParamRef(m_section->deviceFeaturesSelections(), QStringLiteral("pulser"), options,
                                             false, false);
        // Moves the selection off its first option, since a reset to "low" could not be told from
        // a selection that was never touched.
        selection->setTargetName(QStringLiteral("high"));
    }
    // Read without a locker around it, so the values that the reading leaves pending are settled
    // by the explicit call that follows.
    m_section->readXml(element);
    hmi::param::ParamSys::commitOrRejectPending();
    EXPECT_EQ(document.toString(), storedText) << "the stored document stays as it was";
    ParamLocker locker;
    EXPECT_EQ(m_section->site()->value(), QStringLiteral("old site"));
    EXPECT_EQ(selection->value(), QStringLiteral("low"));
}

// A value beyond its bound refuses the whole transaction; the committed
// values stay and the message names the member and its range.
TEST_F(InspectionConfigTest, valuesBeyondTheirBoundsAreRefusedAndTheCommittedOnesKept)
{
    struct Case
    {
        const char *what;
        std::function<void(InspectionConfig *)> prepare;
        std::function<void(InspectionConfig *)> change;
        std::function<bool(InspectionConfig *)> committedKept;
        const char *label;
    };
    const auto nothing = [](InspectionConfig *) {};
    // The cases share one section and run in this order. The second leaves a minimum amplitude of
    // 40 behind, so the first, which expects 0, has to come before it. That 40 is also what makes
    // the second case fail: a maximum of 30 would be fine above the default minimum of 0.
    const Case cases[] = {
        {"minimum amplitude above the maximum", nothing,
         [](InspectionConfig *s) { s->annotationMinAmpl()->setValue(150.0); },
         [](InspectionConfig *s) { return s->annotationMinAmpl()->value() == 0.0; }, "Minimum amplitude"},
        {"maximum amplitude below the committed minimum",
         [](InspectionConfig *s) { s->annotationMinAmpl()->setValue(40.0); },
         [](InspectionConfig *s) { s->annotationMaxAmpl()->setValue(30.0); },
         [](InspectionConfig *s) {
             return s->annotationMaxAmpl()->value() == 100.0 && s->annotationMinAmpl()->value() == 40.0;
         },
         "Maximum amplitude"},
        {"maximum depth beyond its ceiling", nothing,
         [](InspectionConfig *s) { s->annotationMaxDepth()->setValue(20000.0); },
         [](InspectionConfig *s) { return s->annotationMaxDepth()->value() == 100.0; }, "Maximum depth"},
        {"negative voltage", nothing, [](InspectionConfig *s) { s->voltageMono()->setValue(-5.0); },
         [](InspectionConfig *s) { return s->voltageMono()->value() == 100.0; }, "UT voltage"},
        {"focal-law source beyond its choices", nothing, [](InspectionConfig *s) { s->focalLawsSource()->setValue(3); },
         [](InspectionConfig *s) { return s->focalLawsSource()->value() == 0u; }, "Focal laws"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Runs outside the locker below, so its value is committed by itself and is not undone
        // with the refused change.
        c.prepare(m_section);
        // Created after the preparation, so that it counts only what the change sets off.
        QSignalSpy refused(hmi::param::ParamSysNotifier::instance(), &hmi::param::ParamSysNotifier::validationFailed);
        {
            // The refusal comes when this scope ends, so the spy and the committed values can be
            // looked at only after it.
            ParamLocker locker;
            c.change(m_section);
        }
        // Must stop the test when nothing was refused, because first() may not be called on an
        // empty list.
        ASSERT_EQ(refused.count(), 1);
        const QString message = refused.first().first().toString();
        EXPECT_TRUE(message.contains(QLatin1String(c.label))) << qPrintable(message);
        EXPECT_TRUE(c.committedKept(m_section));
    }
}

TEST_F(InspectionConfigTest, frameRatesMoveToTheFirstOfferedRateNotBelowThem)
{
    hmi::param::AllowedRateLeaf *rate = m_section->maxFrameRate();
    // A rate between two offered ones moves up: 12 becomes 15 and 26 becomes 60. An excess as tiny
    // as that of 25.0000000001 counts as equal and stays at 25. Nothing offered reaches 61, and
    // the result is then 0.
    const std::pair<double, double> cases[] = {
        {12.0, 15.0}, {10.0, 10.0}, {25.0000000001, 25.0}, {26.0, 60.0}, {61.0, 0.0}};
    for (const auto &c : cases) {
        {
            ParamLocker locker;
            rate->setValue(c.first);
            EXPECT_EQ(rate->value(), c.second) << c.first;
        }
    }
    EXPECT_EQ(rate->allowedValues(false).size(), 4);
}

} // namespace

namespace {

// Commits the set-up in a transaction of its own, so that it is settled on return. The tests call
// it while they hold no locker themselves.
void setSetup(EncodersConfig *encoders, int setup)
{
    ParamLocker locker;
    encoders->setup()->setValue(FourWayChoiceK(setup));
}

TEST_F(InspectionConfigTest, theIncrementAndTheFrameRateFollowTheEncoderSetup)
{
    struct Case
    {
        const char *what;
        unsigned increment;
        int setup;
        unsigned incrementAfter;
    };
    const Case cases[] = {
        {"set-up 3 takes no increment 0", 0, 3, 1},
        {"nor 3", 3, 3, 1},
        {"but 2", 2, 3, 2},
        {"another set-up keeps 0", 0, 1, 0},
    };
    // The encoders refuse set-up 3 without a scan of kind 6 at the end of
    // the transaction; the increment answers the set-up as it is set.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from set-up 0, which takes every increment of the table. Otherwise
        // increment 3, say, might not stay long enough for set-up 3 to be what moves it to 1.
        setSetup(m_encoders, 0);
        // The increment, the set-up and the reading share one transaction, because the answer has
        // to be read before the set-up is judged at its end.
        ParamLocker locker;
        m_section->incrementType()->setValue(c.increment);
        m_encoders->setup()->setValue(FourWayChoiceK(c.setup));
        EXPECT_EQ(m_section->incrementType()->value(), c.incrementAfter);
    }
    {
        ParamLocker locker;
        m_section->maxFrameRate()->setValue(hmi::param::AllowedRateLeaf::kThirdRate);
    }
    // Going to set-up 2 leaves the chosen rate alone; only the return to set-up 0 below replaces
    // it with the second rate, the default.
    setSetup(m_encoders, 2);
    {
        ParamLocker locker;
        EXPECT_EQ(m_section->maxFrameRate()->value(), hmi::param::AllowedRateLeaf::kThirdRate);
    }
    setSetup(m_encoders, 0);
    ParamLocker locker;
    EXPECT_EQ(m_section->maxFrameRate()->value(), hmi::param::AllowedRateLeaf::kSecondRate)
        << "a time-based acquisition starts at the default rate again";
}

TEST_F(InspectionConfigTest, theEncodedFrameCountIsTheEncodersPositionsOrKeptForRecordedData)
{
    setSetup(m_encoders, 1);
    EncodedOnlyParam *frames = m_section->encodedFrameCount();
    {
        ParamLocker locker;
        EXPECT_EQ(int(frames->value()), m_encoders->positionCountValue());
        EXPECT_TRUE(frames->isEnabled(frames)) << "asked about itself: the set-up is encoded";
        // The flag is committed before the count is written in the next scope, so that 7 is set on
        // a section that already holds recorded data.
        m_acquisitionData->setValue(true);
    }
    {
        ParamLocker locker;
        frames->setValue(7);
    }
    // Without recorded data this change would bring the count to 0; with the flag set, the 7 stays
    // although the set-up is no longer encoded.
    setSetup(m_encoders, 0);
    {
        ParamLocker locker;
        EXPECT_EQ(frames->value(), 7u) << "a file of recorded data keeps its count";
        EXPECT_FALSE(frames->isEnabled(frames));
        // Clearing the flag is enough to give the count back to the encoders, so no further change
        // of set-up is needed before it reads 0.
        m_acquisitionData->setValue(false);
    }
    ParamLocker locker;
    EXPECT_EQ(frames->value(), 0u) << "without recorded data a time-based count is 0";
}

// The figures of an acquisition over scans the test makes up, each with a
// frame size and a cycle time.
class AcquisitionFiguresTest : public InspectionConfigTest
{
protected:
    // Makes a scan with just the two leaves that the figures look up by name. The scans are named
    // by the count of those before them, so names stay unique as long as none is removed. The list
    // is not notified here: the caller does that with touch(). The locker nests within the one
    // that the caller holds.
    Param *addScan(Param *scans, double frameSize, double cycleTime)
    {
        ParamLocker locker;
        Param *scan = new Param(scans, QStringLiteral("scan%1").arg(scans->childCount()));
        new PlainDoubleLeaf(scan, QStringLiteral("dataBlockSize"), frameSize);
        new PlainDoubleLeaf(scan, QStringLiteral("repetitionPeriod"), cycleTime);
        return scan;
    }
};

TEST_F(AcquisitionFiguresTest, aSumOverTheScansFollowsTheScansAndTheirValues)
{
    ParamLocker locker;
    // A plain node stands in for the section's own scan list, so the sum sees only the scans added
    // here.
    Param *scans = new Param(m_config, QStringLiteral("madeUpScans"));
    auto *sizes = new ScanSumParam<Parameter::InspectionFrameDataSize>(m_config, QStringLiteral("sizes"), scans,
                                                                       QStringLiteral("dataBlockSize"));
    EXPECT_EQ(sizes->value(), 0.0);
    // The list takes a new stamp with each scan, as a scan list does.
    const auto touch = [scans] {
        scans->setStamp(hmi::param::ParamSys::nextStamp());
        scans->notifyChanged();
    };
    Param *first = addScan(scans, 1000.0, 10.0);
    touch();
    EXPECT_DOUBLE_EQ(sizes->value(), 1000.0);
    addScan(scans, 2500.0, 20.0);
    touch();
    EXPECT_DOUBLE_EQ(sizes->value(), 3500.0);
    // There is no touch() after this, because a change within a scan must reach the sum by itself:
    // 500 + 2500 = 3000. The cast is unchecked and holds because addScan() makes the leaf of this
    // class.
    static_cast<PlainDoubleLeaf *>(first->child(QStringLiteral("dataBlockSize")))->setValue(500.0);
    EXPECT_DOUBLE_EQ(sizes->value(), 3000.0) << "a scan's change reaches the sum";
}

// Bytes per second: the scans' frame bytes at the frame rate.
TEST_F(AcquisitionFiguresTest, theDataRateFollowsTheScansFrameSizesAndTheFrameRate)
{
    ParamLocker locker;
    Param *scans = new Param(m_config, QStringLiteral("madeUpScans"));
    auto *frameRate = new PlainDoubleLeaf(m_config, QStringLiteral("frameRate"), 20.0);
    // The rate is the sum of the frame sizes times the frame rate: 1000 * 20 = 20000 with one
    // scan, 3500 * 20 = 70000 with two. The scans' cycle times play no part in it.
    auto *rate = new DataRateParam(m_config, QStringLiteral("rate"), scans, frameRate);
    EXPECT_EQ(rate->value(), 0.0);
    const auto touch = [scans] {
        scans->setStamp(hmi::param::ParamSys::nextStamp());
        scans->notifyChanged();
    };
    Param *first = addScan(scans, 1000.0, 10.0);
    touch();
    EXPECT_DOUBLE_EQ(rate->value(), 20000.0);
    addScan(scans, 2500.0, 20.0);
    touch();
    EXPECT_DOUBLE_EQ(rate->value(), 70000.0);
    static_cast<PlainDoubleLeaf *>(first->child(QStringLiteral("dataBlockSize")))->setValue(500.0);
    EXPECT_DOUBLE_EQ(rate->value(), 60000.0) << "a scan's change reaches the rate";
    // The second factor is followed as well: the sizes still add up to 3000, and 3000 * 0.5 =
    // 1500.
    frameRate->setValue(0.5);
    EXPECT_DOUBLE_EQ(rate->value(), 1500.0);
}

TEST_F(AcquisitionFiguresTest, theFrameRateIsBoundByTheMaximumUnlessEncodedAndByTheCycle)
{
    struct Case
    {
        const char *what;
        int setup;
        double maximum, cycle;
        double rate;
    };
    // The cycle is in microseconds, so it allows 1000000 / cycle frames a second. A cycle of 10000
    // allows 100, which the maximum cuts to 15; one of 50000 allows 20, less than the maximum of
    // 60. Under the encoded set-up the maximum is ignored and the 100 stands. A cycle of 0 gives a
    // rate of 0 instead of a division by zero.
    const Case cases[] = {
        {"scans that take no time", 0, 15.0, 0.0, 0.0},
        {"the maximum bounds a short cycle", 0, 15.0, 10000.0, 15.0},
        {"a long cycle bounds a high maximum", 0, 60.0, 50000.0, 20.0},
        {"encoded: the cycle alone", 1, 15.0, 10000.0, 100.0},
    };
    ParamLocker locker;
    auto *maximum = new PlainDoubleLeaf(m_config, QStringLiteral("maximum"));
    auto *cycle = new PlainDoubleLeaf(m_config, QStringLiteral("cycle"));
    auto *rate = new EffectiveFrameRateParam(m_config, QStringLiteral("rate"), maximum, cycle, m_encoders);
    // Takes the rate as its input, so every case also checks that a new rate is passed on through
    // two computed members.
    auto *speed = new EncodingSpeedParam(m_config, QStringLiteral("speed"), m_encoders, rate);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m_encoders->setup()->setValue(FourWayChoiceK(c.setup));
        maximum->setValue(c.maximum);
        cycle->setValue(c.cycle);
        EXPECT_DOUBLE_EQ(rate->value(), c.rate);
        // The expected speed is one step of the scan axis per frame, scaled by 1.0e6. It is worked
        // out from the table's rate and not from the computed one, so an error in the rate cannot
        // hide here.
        EXPECT_DOUBLE_EQ(speed->value(), m_encoders->scanAxis()->stepValue() * c.rate / 1.0e6);
    }
}

TEST_F(AcquisitionFiguresTest, anEncodedFileHoldsAFrameAtEveryPosition)
{
    // An encoded set-up is needed for the encoders to have positions to count.
    setSetup(m_encoders, 1);
    ParamLocker locker;
    auto *frameSize = new PlainDoubleLeaf(m_config, QStringLiteral("frameSize"), 4096.0);
    auto *fileSize = new EncodedFileSizeParam(m_config, QStringLiteral("fileSize"), m_encoders, frameSize);
    const int positions = m_encoders->positionCountValue();
    // With a single position the file would be as large as one frame, and the checks below could
    // not tell whether the size is multiplied at all.
    ASSERT_GT(positions, 1);
    EXPECT_DOUBLE_EQ(fileSize->value(), positions * 4096.0);
    // Only the frame size changes, so the number of positions read above still holds for the
    // second product.
    frameSize->setValue(100.0);
    EXPECT_DOUBLE_EQ(fileSize->value(), positions * 100.0);
    EXPECT_EQ(m_section->encodedFileSize()->value(), 0.0) << "the section's scans have no frame size yet";
}

} // namespace
