// The TFM settings: the propagation modes imaged, their combination and its
// text, the choices and validity of the later modes, the names older
// documents held, and the group written and read back.

#include "config/encoders/encodersconfig.h"
#include "config/part/partconfig.h"
#include "config/scantypes/scantypes.h"
#include "config/tfm/fileframecount.h"
#include "config/tfm/pathlegs.h"
#include "config/tfm/probepositionrecord.h"
#include "config/tfm/roiboxnode.h"
#include "config/tfm/tfmconfig.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/encodersetup.h"
#include "param/enums/propagationmode.h"

#include "support/hexception.h"

#include "common/loggederrors.h"
#include "common/paramtreefixture.h"

#include "../scanfixture.h"

#include <QDomDocument>

#include <functional>
#include <memory>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// A plain int, so that it can stand beside mode numbers in the int tables below.
constexpr int None = NoPropagationMode;

// A bare node that reports the kind of a configuration root, so that the group can be tested
// without building a whole configuration around it.
class TfmConfigTestRoot : public Param
{
public:
    using Param::Param;
    int kind() const override { return ConfigRootKind; }
};

class TfmConfigTest : public ParamTreeTest
{
protected:
    // The base set-up runs first because root() is the parent of everything built here. The data
    // file flag is a sibling of the group and starts false, so the tests begin in a configuration
    // rather than in recorded data.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        config = new TfmConfigTestRoot(root(), QStringLiteral("config"));
        dataFile = new FlagLeaf(config, QStringLiteral("acquisitionData"), false);
        tfm = new TfmConfig(config, QStringLiteral("tfm"), nullptr, 17);
    }

    // Makes five separate changes without taking a lock itself. The callers hold a ParamLocker,
    // which turns the five into one transaction that is kept or refused as a whole.
    void setModes(bool combined, const int (&modes)[4])
    {
        tfm->intermodeToggle()->setValue(combined);
        for (int index = 0; index < 4; ++index)
            tfm->propagationMode(index)->setValue(static_cast<SeventeenWayChoiceC>(modes[index]));
    }

    // Strips the names from a list of choices and keeps the values in the order offered, as the
    // ints the expectations use.
    static QVector<int> valuesOf(const hmi::param::NamedValueList &list)
    {
        QVector<int> values;
        for (const auto &pair : list)
            values << static_cast<int>(pair.second.value<SeventeenWayChoiceC>());
        return values;
    }

    Param *config = nullptr;
    FlagLeaf *dataFile = nullptr;
    TfmConfig *tfm = nullptr;
};

TEST_F(TfmConfigTest, theModeMembersStartAtTheFirstModeAndAtNone)
{
    ParamLocker locker;
    EXPECT_FALSE(tfm->intermodeToggle()->value());
    EXPECT_EQ(static_cast<int>(tfm->propagationMode(0)->value()), 0);
    for (int index = 1; index < 4; ++index) {
        EXPECT_EQ(static_cast<int>(tfm->propagationMode(index)->value()), None) << index;
        EXPECT_EQ(tfm->propagationMode(index)->objectName(), QStringLiteral("tfmPropagationMode%1").arg(index + 1));
    }
    // Names every child in its order, so adding, removing or moving a member of the group means
    // changing this list too.
    const QStringList order = {QStringLiteral("intermodeToggle"),      QStringLiteral("tfmPropagationMode1"),
                               QStringLiteral("tfmPropagationMode2"),  QStringLiteral("tfmPropagationMode3"),
                               QStringLiteral("tfmPropagationMode4"),  QStringLiteral("activePropagationModes"),
                               QStringLiteral("propagationModesText"), QStringLiteral("roiMinIndex"),
                               QStringLiteral("roiMaxIndex"),          QStringLiteral("roiDepthResolution"),
                               QStringLiteral("roiMinDepth"),          QStringLiteral("roiMaxDepth"),
                               QStringLiteral("roiIndexResolution"),   QStringLiteral("roiFirstScanFrame"),
                               QStringLiteral("roiLastScanFrame"),     QStringLiteral("roiFirstIndexFrame"),
                               QStringLiteral("roiLastIndexFrame"),    QStringLiteral("roiBox")};
    // Fatal on a mismatch, because the loop below would otherwise ask for children beyond the end.
    ASSERT_EQ(tfm->childCount(), order.size());
    for (int index = 0; index < order.size(); ++index)
        EXPECT_EQ(tfm->childAt(index)->objectName(), order.at(index));
    // The word handed to the group's constructor in SetUp reaches its mode members.
    EXPECT_EQ(static_cast<TfmConfig::PropagationModeLeaf *>(tfm->propagationMode(0))->attributeWord(), 17);
}

TEST_F(TfmConfigTest, theActiveModesAndTheirTextFollowTheCombination)
{
    struct Case
    {
        const char *what;
        bool combined;
        int modes[4];
        QVector<qint32> active;
        const char *text;
        bool single;
        bool multi;
    };
    // Uncombined, the modes 2 to 4 are ignored even when set: {3, 5, 6, 7} images 3 alone.
    // Combined, None leaves a gap without ending the list, so {0, None, 2, None} gives 0 and 2.
    // Whether the result is single depends on the number of active modes and not on the toggle, as
    // the third case shows.
    const Case cases[] = {
        {"not combined: mode 1 alone", false, {3, 5, 6, 7}, {3}, "TL", true, false},
        {"combined, None skipped", true, {0, None, 2, None}, {0, 2}, "LL+LT", false, true},
        {"combined, one mode", true, {4, None, None, None}, {4}, "LLL", true, false},
        {"combined, four modes", true, {0, 1, 2, 3}, {0, 1, 2, 3}, "LL+TT+LT+TL", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Everything is read while the lock is still held: the list, its item count and the text
        // must already reflect the values just set, before the transaction ends.
        ParamLocker locker;
        setModes(c.combined, c.modes);
        TfmConfig::ActivePropagationModes *active = tfm->activePropagationModes();
        EXPECT_EQ(active->modes(), c.active);
        EXPECT_EQ(active->refreshedItemCount(), c.active.size());
        EXPECT_EQ(active->describePropagationModes(), QLatin1String(c.text));
        EXPECT_EQ(tfm->propagationModesText()->value(), QLatin1String(c.text));
        EXPECT_EQ(active->isSingleMode(), c.single);
        EXPECT_EQ(active->isMultiModeActive(), c.multi);
        EXPECT_TRUE(active->isValid());
    }
}

TEST_F(TfmConfigTest, aRepeatedModeMakesTheActiveModesAndTheLaterMemberInvalid)
{
    {
        // The lock lives in a block of its own. Inside it the invalid values can still be seen and
        // questioned; leaving the block ends the transaction and brings the refusal checked
        // afterwards.
        ParamLocker locker;
        setModes(true, {1, None, 1, None});
        QString message = QStringLiteral("");
        EXPECT_FALSE(tfm->activePropagationModes()->isValid(&message));
        EXPECT_FALSE(message.isEmpty());
        // Of two equal modes the later one is at fault: index 0 and index 2 both hold 1, and the
        // message names the member at index 2, whose name counts from one.
        EXPECT_FALSE(tfm->propagationMode(2)->validate(&message));
        EXPECT_TRUE(message.contains(QStringLiteral("tfmPropagationMode3"))) << message.toStdString();
        EXPECT_TRUE(tfm->propagationMode(1)->validate(nullptr)) << "None may repeat";
        EXPECT_FALSE(valuesOf(tfm->propagationMode(2)->allowedValues(false)).contains(1))
            << "mode 3 never offers mode 1's value";
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList()) << "the refusal logs nothing";
    // A fresh lock reads the state after the refusal. Both the mode and the toggle are back at
    // their starting values, although the toggle was acceptable by itself.
    ParamLocker locker;
    EXPECT_EQ(static_cast<int>(tfm->propagationMode(2)->value()), None) << "the transaction was rejected whole";
    EXPECT_FALSE(tfm->intermodeToggle()->value());

    tfm->propagationMode(2)->setValue(TTPropagationMode);
    EXPECT_TRUE(tfm->propagationMode(2)->validate(nullptr)) << "not combined: the later modes are not judged";
}

TEST_F(TfmConfigTest, anEarlierModeOrTheCombinationThatMakesAModeRepeatIsRejected)
{
    {
        ParamLocker locker;
        // Committed first and valid: 1 and 3 differ, and the modes are not combined. It is also
        // the state that each refused change must fall back to.
        setModes(false, {1, None, 3, None});
    }
    // Both entries end with TL as mode 1 and mode 3 while combined, but a different member
    // completes the repeat: mode 1 in the first, the toggle in the second. The repeated later mode
    // is touched in neither, so a check that ran only when that member changes would miss both.
    const std::function<void()> changes[] = {
        [this] { tfm->intermodeToggle()->setValue(true), tfm->propagationMode(0)->setValue(TLPropagationMode); },
        [this] { tfm->propagationMode(0)->setValue(TLPropagationMode), tfm->intermodeToggle()->setValue(true); },
    };
    for (const auto &change : changes) {
        {
            ParamLocker locker;
            change();
        }
        EXPECT_EQ(takeLoggedErrors(), QStringList()) << "the refusal logs nothing";
        ParamLocker locker;
        // Besides proving the refusal, this shows that the second change starts from the same
        // state as the first.
        EXPECT_EQ(static_cast<int>(tfm->propagationMode(0)->value()), 1);
        EXPECT_FALSE(tfm->intermodeToggle()->value());
    }
}

TEST_F(TfmConfigTest, theChoicesOfTheModesLeaveOutNoneForTheFirstAndEarlierModesForTheOthers)
{
    ParamLocker locker;
    const QVector<int> first = valuesOf(tfm->propagationMode(0)->allowedValues(false));
    // Seventeen choices less None: the first mode has to name a real mode.
    EXPECT_EQ(first.size(), 16);
    EXPECT_FALSE(first.contains(None));

    // The fourth mode loses the values of modes 1 and 3, 17 - 2 = 15. None in mode 2 takes nothing
    // away, so it stays on offer.
    setModes(true, {5, None, 7, None});
    const QVector<int> fourth = valuesOf(tfm->propagationMode(3)->allowedValues(false));
    EXPECT_EQ(fourth.size(), 15);
    EXPECT_FALSE(fourth.contains(5));
    EXPECT_FALSE(fourth.contains(7));
    EXPECT_TRUE(fourth.contains(None));
    // A mode looks at earlier members alone. Mode 2 loses the 5 of mode 1 but still offers the 7
    // that mode 3 holds, which leaves 16.
    EXPECT_EQ(valuesOf(tfm->propagationMode(1)->allowedValues(false)).size(), 16);
}

TEST_F(TfmConfigTest, theLaterModesAreEnabledOnlyWhileTheModesAreCombined)
{
    // One lock spans the whole test, so the enabled state has to follow the toggle at once and not
    // at the end of the transaction.
    ParamLocker locker;
    for (int index = 1; index < 4; ++index)
        EXPECT_FALSE(tfm->propagationMode(index)->isEnabled()) << index;
    EXPECT_TRUE(tfm->propagationMode(0)->isEnabled());
    tfm->intermodeToggle()->setValue(true);
    for (int index = 1; index < 4; ++index)
        EXPECT_TRUE(tfm->propagationMode(index)->isEnabled()) << index;
    EXPECT_TRUE(tfm->intermodeToggle()->isEnabled());
}

TEST_F(TfmConfigTest, olderModeNamesReadAsModesOrRefuseADataFile)
{
    struct Case
    {
        unsigned version;
        const char *stored;
        bool dataFile;
        int expected; // -1: refused
    };
    // The version of the element and the kind of document both matter. LLS at version 2 reads as
    // mode 0 in a configuration but is refused in a data file, whereas TandLT reads as 13 in
    // either.
    const Case cases[] = {
        {2, "LLS", false, 0},    {2, "TLS", false, 0}, {2, "LLS", true, -1}, {2, "TandLT", false, 13},
        {2, "TandLT", true, 13}, {3, "TTT", true, 11}, {1, "LTT", false, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.dataFile ? " in a data file" : " in a configuration"));
        ParamLocker locker;
        dataFile->setValue(c.dataFile);
        // Starts each case from LT, number 2, which none of the cases expects to read. A reading
        // that changed nothing would therefore show, and a refused one can be seen to have left
        // the value alone.
        tfm->propagationMode(0)->setValue(LTPropagationMode);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(QStringLiteral("<tfmPropagationMode1 ver=\"%1\" value=\"%2\"/>")
                                            .arg(c.version)
                                            .arg(QLatin1String(c.stored))));
        if (c.expected < 0) {
            // Caught by hand and not with EXPECT_THROW, because the code and the message of the
            // exception are examined as well.
            try {
                tfm->propagationMode(0)->readXml(document.documentElement());
                ADD_FAILURE() << "read";
            } catch (const HException &e) {
                EXPECT_EQ(e.code(), HException::MissingObject);
                EXPECT_TRUE(e.message().contains(QLatin1String(c.stored)));
            }
            EXPECT_EQ(static_cast<int>(tfm->propagationMode(0)->value()), 2);
        } else {
            tfm->propagationMode(0)->readXml(document.documentElement());
            EXPECT_EQ(static_cast<int>(tfm->propagationMode(0)->value()), c.expected);
        }
    }
}

TEST_F(TfmConfigTest, theGroupRoundTripsThroughXmlUnchanged)
{
    ParamLocker locker;
    // None sits between two modes here, so the trip also covers a skipped member.
    setModes(true, {2, 9, None, 14});
    tfm->roiMaxDepth()->setValue(42.5);
    const hmi::param::XmlSnapshot written(tfm);
    // The written version is that of the current names. It has to be stored, since the reader
    // above uses it to tell older names apart.
    EXPECT_EQ(written.documentElement()
                  .firstChildElement(QStringLiteral("tfmPropagationMode2"))
                  .attribute(QStringLiteral("ver")),
              QStringLiteral("3"));
    // Declared after the lock, so the copy is destroyed while the lock is still held.
    std::unique_ptr<TfmConfig> copy(new TfmConfig(config, QStringLiteral("copy"), nullptr, 17));
    written.restoreInto(copy.get());
    // The name appears in the written text. The copy was created under another one and has to take
    // over the original's before the two texts can be equal.
    copy->setObjectName(tfm->objectName());
    EXPECT_EQ(hmi::param::XmlSnapshot(copy.get()).toString(), written.toString());
    // The active modes and their text are derived, so these lines show that they were brought up
    // to date by the restoring.
    EXPECT_EQ(copy->activePropagationModes()->modes(), (QVector<qint32>{2, 9, 14}));
    EXPECT_EQ(copy->propagationModesText()->value(), QStringLiteral("LT+TLT+TTLL"));
}

} // namespace

namespace {

// A grid the group counts outside any scan, where no member checks its range.
TEST_F(TfmConfigTest, theBoxCountsTheGridOfTheSixLengthsAndMovesForTheProbe)
{
    ParamLocker locker;
    tfm->roiMinIndex()->setValue(0.0);
    tfm->roiMaxIndex()->setValue(10.0);
    tfm->roiIndexResolution()->setValue(0.3);
    tfm->roiMaxDepth()->setValue(20.0);
    tfm->roiMinDepth()->setValue(2.0);
    tfm->roiDepthResolution()->setValue(0.5);
    EXPECT_EQ(tfm->roiIndexPointCount(), 34) << "1000 / 30 rounded up";
    // (2000 - 200) / 50 = 36, an exact division with nothing to round up.
    EXPECT_EQ(tfm->roiDepthPointCount(), 36);
    EXPECT_EQ(tfm->roiBox()->box(), TfmBox(0.0, 10.0, 2.0, 20.0, 0.3, 0.5));
    // The initial box stays the unit box, however the six lengths change.
    EXPECT_EQ(tfm->roiBox()->initialBox(), TfmBox(0.0, 1.0, 0.0, 1.0, 1.0, 1.0));

    // The first number of the record selects which of the other two moves the box: with 1.0 it is
    // 12.5, with 0.0 it is -3.0. The move adds to both index bounds and leaves the depths and the
    // steps alone.
    const ProbePositionRecord onWedge{1.0, 12.5, -3.0};
    const ProbePositionRecord inContact{0.0, 12.5, -3.0};
    EXPECT_EQ(tfm->shiftedRoiBox(onWedge), TfmBox(12.5, 22.5, 2.0, 20.0, 0.3, 0.5));
    EXPECT_EQ(tfm->shiftedRoiBox(inContact), TfmBox(-3.0, 7.0, 2.0, 20.0, 0.3, 0.5));

    tfm->roiMinIndex()->setValue(10.0);
    EXPECT_EQ(tfm->roiIndexPointCount(), 0) << "a range that ends where it starts";
}

TEST_F(TfmConfigTest, theItemsOfTheActiveModesCarryTheirLegVelocitiesAndTheWedgeVelocity)
{
    ParamLocker locker;
    setModes(true, {0, None, 7, None});
    // The arguments are the longitudinal, the transverse and the wedge velocity. Each letter of a
    // mode becomes one leg, L with 6.0 and T with 3.0, and members at None yield no item, so item
    // 1 belongs to the third member.
    const QVector<PathLegs> items = tfm->activePropagationModes()->buildRoiItemList(6.0, 3.0, 2.5);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0), PathLegs({6.0, 6.0}, 2.5)) << "LL";
    EXPECT_EQ(items.at(1), PathLegs({6.0, 3.0, 3.0}, 2.5)) << "LTT";
}

// The source of recorded frames of the tests: every file has as many as set.
class FixedFrameCount : public FileFrameCount
{
public:
    // The node asked about is ignored: the count is the same for every caller and can be changed
    // by a test through the public member.
    int frameCount(const Param *) const override { return frames; }
    int frames = 0;
};

// A TFM scan in a configuration with a part, encoders and probes of 32
// elements at a pitch of 0.6 and a frequency of 5 MHz.
class TfmRegionTest : public ScanFixture
{
protected:
    // Installs the frame source before any scan exists, then builds the part and the encoders in
    // transactions of their own. The log is checked after each step, so that an unexpected error
    // points to the step that caused it.
    void SetUp() override
    {
        ScanFixture::SetUp();
        FileFrameCount::install(&frames);
        Param *configuration = scans->parentParam();
        {
            ParamLocker locker;
            part = new PartConfig(configuration, QStringLiteral("part"));
        }
        EXPECT_EQ(takeLoggedErrors(), QStringList());
        {
            ParamLocker locker;
            // The thickness 25 and the velocity 6.0 are the numbers behind the depth limits and
            // the wavelength steps expected below.
            part->thickness()->setValue(25.0);
            part->child(QStringLiteral("longWaveVelocity"))->setValueFromVariant(6.0);
        }
        EXPECT_EQ(takeLoggedErrors(), QStringList());
        {
            ParamLocker locker;
            encoders = new EncodersConfig(configuration, QStringLiteral("encoders"));
        }
        EXPECT_EQ(takeLoggedErrors(), QStringList());
        ParamLocker locker;
        for (Param *probe : {probeA, probeB}) {
            probe->child(QStringLiteral("elementPitchDim1"))->setValueFromVariant(0.6);
            probe->child(QStringLiteral("elementSizeDim1"))->setValueFromVariant(0.5);
            probe->child(QStringLiteral("elementOffsetDim1"))->setValueFromVariant(0.2);
            probe->child(QStringLiteral("frequency"))->setValueFromVariant(5.0e6);
        }
    }

    // The installed source is a member of this fixture, so it is withdrawn before the fixture goes
    // away; otherwise the global pointer would outlive the object.
    void TearDown() override
    {
        FileFrameCount::install(nullptr);
        ScanFixture::TearDown();
    }

    TfmConfig *appendTfmScan()
    {
        TfmScan *scan = appendScan<TfmScan>();
        ParamLocker locker;
        return scan->scanParameters()->tfm();
    }

    // Sets the member in a transaction of its own; whether it was kept.
    template <typename Leaf, typename Value>
    bool commitValue(Leaf *leaf, const Value &value)
    {
        {
            // The block ends the transaction before the value is read back. A refused value has
            // been rolled back by then, and the exact comparison also reports false when the value
            // was adjusted instead of kept.
            ParamLocker locker;
            leaf->setValue(value);
        }
        EXPECT_EQ(takeLoggedErrors(), QStringList());
        ParamLocker locker;
        return leaf->value() == value;
    }

    FixedFrameCount frames;
    PartConfig *part = nullptr;
    EncodersConfig *encoders = nullptr;
};

TEST_F(TfmRegionTest, theRegionStartsAtTheActiveElementsTheWavelengthAndThePart)
{
    TfmConfig *tfm = appendTfmScan();
    ParamLocker locker;
    // The array: 31 pitches of 0.6 and one element of 0.5 between offsets
    // of 0.2, 19.5 long, centred.
    EXPECT_EQ(probeA->child(QStringLiteral("nbElements"))->variantValue().toInt(), 32);
    // 31 * 0.6 + 0.5 + 2 * 0.2 = 19.5, half of which is 9.75. The region starts inside the offset,
    // at -9.55, and ends at 9.55.
    EXPECT_NEAR(tfm->roiMinIndex()->value(), -9.75 + 0.2, 1e-9);
    EXPECT_NEAR(tfm->roiMaxIndex()->value(), 9.75 - 0.2, 1e-9);
    EXPECT_NEAR(tfm->roiDepthResolution()->value(), 0.3, 1e-9) << "a quarter of 6 / 5, to a tenth";
    EXPECT_NEAR(tfm->roiIndexResolution()->value(), 0.3, 1e-9);
    EXPECT_NEAR(tfm->roiMinDepth()->value(), 0.3, 1e-9) << "one depth step";
    EXPECT_EQ(tfm->roiMaxDepth()->value(), 25.0) << "the part's thickness";
    EXPECT_EQ(tfm->roiFirstScanFrame()->value(), 0);
    EXPECT_EQ(tfm->roiLastScanFrame()->value(), 0) << "a configuration without frames";
    EXPECT_EQ(tfm->roiLastIndexFrame()->value(), 0);

    // With the elements 2 to 13 active, two lie before the first and 32 - 1 - 13 = 18 after the
    // last. The bounds become -8.55 and 0.55. The default is examined here, not the current value,
    // because it is the default that is computed from the active elements.
    ScanConfig *scan = tfm->owner();
    scan->element()->child(QStringLiteral("firstActiveElementRx"))->setValueFromVariant(2);
    scan->element()->child(QStringLiteral("lastActiveElementRx"))->setValueFromVariant(13);
    EXPECT_NEAR(tfm->roiMinIndex()->defaultValue(), -9.75 + 0.2 + 2 * 0.5, 1e-9) << "the first element's size, twice";
    EXPECT_NEAR(tfm->roiMaxIndex()->defaultValue(), 9.75 - 0.2 - 18 * 0.5, 1e-9) << "eighteen elements after the last";
}

TEST_F(TfmRegionTest, theDepthBoundsKeepTheGapAndTheStepInATfmScan)
{
    TfmConfig *tfm = appendTfmScan();
    {
        ParamLocker locker;
        // A mode with a reflection: the depth ends at the thickness.
        tfm->propagationMode(0)->setValue(LLLPropagationMode);
    }
    // The end would have to follow to 24.5 + 1.0 = 25.5 to keep the gap, past the thickness of 25.
    EXPECT_FALSE(commitValue(tfm->roiMinDepth(), 24.5)) << "the end cannot move beyond the thickness to keep the gap";
    EXPECT_TRUE(commitValue(tfm->roiMinDepth(), 10.0));
    EXPECT_FALSE(commitValue(tfm->roiMinDepth(), 0.2)) << "shallower than one step";
    EXPECT_TRUE(commitValue(tfm->roiMaxDepth(), 20.0));
    {
        // The start is at 10.0, so an end of 10.5 leaves half the gap. The start gives way within
        // the same transaction, and the lines after the block show that both values survive its
        // end.
        ParamLocker locker;
        tfm->roiMaxDepth()->setValue(10.5);
        EXPECT_NEAR(tfm->roiMinDepth()->value(), 9.5, 1e-9) << "the start moved back by the gap";
    }
    EXPECT_EQ(takeLoggedErrors(), QStringList());
    ParamLocker locker;
    EXPECT_EQ(tfm->roiMaxDepth()->value(), 10.5);
    EXPECT_NEAR(tfm->roiMinDepth()->value(), 9.5, 1e-9);
}

TEST_F(TfmRegionTest, aStepBeyondTheStartDrawsTheStartAlongAndTheFrequencyLowersALargerStep)
{
    TfmConfig *tfm = appendTfmScan();
    // A single lock covers the test, so each member must react as soon as the other one changes.
    ParamLocker locker;
    tfm->roiMinDepth()->setValue(1.0);
    tfm->roiDepthResolution()->setValue(2.0);
    EXPECT_EQ(tfm->roiMinDepth()->value(), 2.0) << "raised to the step";
    tfm->roiDepthResolution()->setValue(0.2);
    EXPECT_EQ(tfm->roiMinDepth()->value(), 2.0) << "a smaller step moves nothing";

    // The step is set to 0.3 first, to tell two effects apart: the frequency moves the maximum
    // each time, but the value gives way just when it exceeds the new maximum. At 2 MHz the
    // maximum is 0.75 taken to 0.8, and 0.3 stays; at 10 MHz it is 0.15 taken to 0.2, and 0.3 is
    // lowered.
    tfm->roiIndexResolution()->setValue(0.3);
    Param *frequency = probeA->child(QStringLiteral("frequency"));
    frequency->setValueFromVariant(2.0e6);
    EXPECT_NEAR(tfm->roiIndexResolution()->maximum(), 0.8, 1e-9) << "a quarter of 6 / 2, to a tenth";
    EXPECT_NEAR(tfm->roiIndexResolution()->value(), 0.3, 1e-9) << "a lower frequency leaves the step";
    frequency->setValueFromVariant(6.0e6);
    EXPECT_NEAR(tfm->roiIndexResolution()->value(), 0.3, 1e-9) << "a quarter of 6 / 6 is 0.25, to a tenth 0.3";
    frequency->setValueFromVariant(1.0e7);
    EXPECT_NEAR(tfm->roiIndexResolution()->value(), 0.2, 1e-9) << "lowered to 0.15, to a tenth";
}

TEST_F(TfmRegionTest, oneDirectModeMayImageDeeperThanThePartUntilASecondModeJoins)
{
    TfmConfig *tfm = appendTfmScan();
    ParamLocker locker;
    EXPECT_EQ(tfm->roiMaxDepth()->maximum(), 25.0 * TfmConfig::roiDirectDepthFactor) << "LL alone";
    // Deeper than the part on purpose, so that the lowering to 25 is visible once the second mode
    // joins.
    tfm->roiMaxDepth()->setValue(30.0);
    tfm->intermodeToggle()->setValue(true);
    // The toggle alone adds no mode, since the later members are still at None; it takes this
    // second mode to bring the limit down to the thickness.
    tfm->propagationMode(1)->setValue(TTPropagationMode);
    EXPECT_EQ(tfm->roiMaxDepth()->maximum(), 25.0);
    EXPECT_EQ(tfm->roiMaxDepth()->value(), 25.0) << "lowered to the thickness";
    part->thickness()->setValue(20.0);
    EXPECT_EQ(tfm->roiMaxDepth()->value(), 20.0) << "and with it";
}

TEST_F(TfmRegionTest, theIndexRangeKeepsTheGapInTfmAndFmcScans)
{
    TfmConfig *tfm = appendTfmScan();
    // Half the gap is refused and exactly the gap is accepted, so the limit itself belongs to the
    // valid range.
    EXPECT_FALSE(commitValue(tfm->roiMinIndex(), tfm->roiMaxIndex()->value() - TfmConfig::roiGap / 2.0));
    EXPECT_TRUE(commitValue(tfm->roiMinIndex(), tfm->roiMaxIndex()->value() - TfmConfig::roiGap));
    FmcScan *fmc = appendScan<FmcScan>(addConfiguration(QStringLiteral("other")));
    TfmConfig *fmcTfm = nullptr;
    {
        ParamLocker locker;
        fmcTfm = fmc->scanParameters()->tfm();
    }
    // The index range is checked in an FMC scan as well: an end equal to its start leaves no gap.
    EXPECT_FALSE(commitValue(fmcTfm->roiMaxIndex(), fmcTfm->roiMinIndex()->value()));
    EXPECT_TRUE(commitValue(fmcTfm->roiMinDepth(), 0.01)) << "an FMC scan takes any depth";
}

TEST_F(TfmRegionTest, theLastFramesAreTheLastRecordedAndFollowTheEncoders)
{
    // Set before the scan is appended, so that the region's last frame starts from this count.
    frames.frames = 120;
    TfmConfig *tfm = appendTfmScan();
    {
        ParamLocker locker;
        EXPECT_EQ(tfm->roiLastScanFrame()->value(), 119) << "a data file of 120 frames, not encoded";
        EXPECT_EQ(tfm->roiLastIndexFrame()->value(), 0);
    }
    // Frames count from 0, so 120 frames end at 119 and 120 is the first number out of range.
    EXPECT_FALSE(commitValue(tfm->roiFirstScanFrame(), 120));
    EXPECT_TRUE(commitValue(tfm->roiFirstScanFrame(), 119));
    EXPECT_FALSE(commitValue(tfm->roiLastScanFrame(), 120)) << "beyond the recording";
    // The first frame stands at 119 from the commit above. Lowering the last frame to 100 is
    // accepted because the first one follows it down.
    EXPECT_TRUE(commitValue(tfm->roiLastScanFrame(), 100));
    ParamLocker locker;
    EXPECT_EQ(tfm->roiFirstScanFrame()->value(), 100) << "drawn back with its last frame";
    // The index axis gets its step and distance before two axes are switched on, so the number of
    // positions is settled by the time it becomes the limit.
    encoders->indexAxis()->step()->setValue(1.0);
    encoders->indexAxis()->distance()->setValue(20.0);
    encoders->setup()->setValue(TwoAxisEncoderSetup);
    EXPECT_EQ(tfm->roiLastIndexFrame()->value(), 0) << "two axes raise nothing by themselves";
    EXPECT_EQ(tfm->roiLastIndexFrame()->maximum(), encoders->indexAxis()->positionCountValue() - 1);
    tfm->roiFirstIndexFrame()->setValue(4);
    EXPECT_EQ(tfm->roiLastIndexFrame()->value(), 4) << "raised to the first";
    // The shorter distance leaves fewer than the five positions that frame 4 needs. The last frame
    // drops to the new end, and the first, also at 4, has to drop with it.
    encoders->indexAxis()->distance()->setValue(2.0);
    EXPECT_EQ(tfm->roiLastIndexFrame()->value(), encoders->indexAxis()->positionCountValue() - 1)
        << "lowered to the last position";
    EXPECT_EQ(tfm->roiFirstIndexFrame()->value(), tfm->roiLastIndexFrame()->value());
}

} // namespace
