// The DAC curve on the A-scan of the view tests' data file with a gate over
// an echo: the warnings that add no node, the node taken from the echo
// through the split steps and the gain re-basing, and the delete that the
// view's curve-edit option allows.
#include "views/cursors/kinds/daccurvecursor.h"

#include "../../types/ascanviewfixture.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/gatecursor.h"
#include "views/framework/renderstagekind.h"

#include "document/filenode.h"
#include "document/frames/sampleblock.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/processing/curvepoint.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/fittedcurve.h"
#include "config/processing/processingresult.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/doubleleafphi.h"

#include "support/usermessage.h"
#include "support/usermessages.h"

#include <cmath>

namespace daccurvecursortest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// The raised sample at 20 must stay inside the gate that the helpers set from 10 to 30, and the
// block must be long enough for the nodes placed around it, the farthest at sample 40.
constexpr int kSamples = 64;
constexpr int kPeak = 20;
constexpr qint16 kPeakLevel = 9000;

// Uses the gate's own scale constants, so the expected amplitudes follow the conversion from
// sample level to percent instead of repeating its numbers.
double percentOf(int sample)
{
    return sample * GateCursor::percentScale / GateCursor::sampleFullScale;
}

// A flat trace at the low level with one sample replaced. Passing kLowLevel itself leaves the
// trace flat, which is how a test gets a gate that finds no echo.
SampleBlock aScan(qint16 peak)
{
    SampleBlock block = SampleBlock::owning(quint32(kSamples), kLowLevel, 0, 0);
    block.mutableSamples()[kPeak] = peak;
    return block;
}

// Holds one view with its DAC switched on. The helpers lock the parameters for themselves and let
// go before returning, so a pointer they return needs a lock of the caller's own around each read
// or write.
class DacCurveCursorTest : public AScanViewTest
{
protected:
    void SetUp() override
    {
        AScanViewTest::SetUp();
        // Both kinds are registered before the view is made, so that its cursor manager already
        // knows them when cursors are added.
        GateCursor::registerKind();
        DacCurveCursor::registerKind();
        makeView();
        {
            ParamLocker locker;
            dynamic_cast<ScanConfigMemberAlpha *>(scan()->child(QStringLiteral("dacParams")))
                ->mainFlag()
                ->setValue(true);
        }
        // Drains whatever the setup reported, because the tests count the pending messages and
        // expect exactly one, or none.
        takePendingUserMessages();
    }

    void TearDown() override
    {
        takePendingUserMessages();
        // A null entry takes the kind's registration back, so it does not outlast this test.
        HViewCursorManager::registerKind(GateCursor::gateKind, nullptr);
        HViewCursorManager::registerKind(DacCurveLayerKind, nullptr);
        AScanViewTest::TearDown();
    }

    // Turns an id from an add call into the typed cursor. An empty id means the add was refused;
    // the expectation records that without stopping the test, and a cursor of another type gives
    // null, so callers assert on the result.
    template <typename Cursor>
    Cursor *cursorOf(const QString &id)
    {
        EXPECT_FALSE(id.isEmpty());
        HViewCursorManager &cursors = view->cursorManager();
        return dynamic_cast<Cursor *>(cursors.cursorAt(cursors.indexOfCursor(id)));
    }

    // Returns the view's existing DAC cursor when there is one and adds one only otherwise. Tests
    // that call it once per case therefore work on the same cursor and the same nodes each time,
    // and have to allow for nodes left by the case before.
    DacCurveCursor *addDac()
    {
        for (int i = 0; i < view->cursorManager().count(); ++i) {
            if (auto *dac = dynamic_cast<DacCurveCursor *>(view->cursorManager().cursorAt(i)))
                return dac;
        }
        return cursorOf<DacCurveCursor>(view->cursorManager().addCursor(DacCurveLayerKind, -1));
    }

    // A gate from 10 to 30 at 10 % that has measured the A-scan.
    GateCursor *addGateOver(const SampleBlock &block)
    {
        auto *gate = cursorOf<GateCursor>(view->addGateCursor(-1));
        if (!gate)
            return nullptr;
        {
            ParamLocker locker;
            auto *layer = dynamic_cast<TwoPointCursorProperties *>(gate->layer());
            layer->point(0)->sampleIndex()->setValue(10);
            layer->point(1)->sampleIndex()->setValue(30);
            layer->point(0)->amplitude()->setValue(10.0);
        }
        // Hands the block straight to the gate as a decoder stage event, with no rendering in
        // between. The points come first, since the measurement is taken against them, and the
        // lock is released before the call.
        gate->onViewEvent({block}, DecoderStageKind, 0);
        return gate;
    }

    // The lock covers the lookup only. Some callers already hold one, so it nests inside theirs.
    static BoundedCursorParams *peakOf(GateCursor &gate)
    {
        ParamLocker locker;
        return gate.layer()->currentPeak();
    }

    hmi::param::Leaf *scanLeaf(const char *name)
    {
        ParamLocker locker;
        return dynamic_cast<hmi::param::Leaf *>(scan()->child(QLatin1String(name)));
    }

    // Returns the list by value, so it is a snapshot: call it again after an edit to see the
    // change.
    QList<CurvePoint> nodesOf(DacCurveCursor &dac, int beam)
    {
        ParamLocker locker;
        return dac.processingNode()->editableResult(beam)->curvePoints();
    }

    // Split steps on a straight curve of two nodes of kStepLevel around the
    // sample, at the reference gain: the curve is below the step threshold
    // from its first node on, and the gain's headroom allows one step of
    // 6 dB but not two.
    void oneSplitStepBefore(DacCurveCursor &dac, int beam, int sample)
    {
        // For the peak at sample 20 the nodes land on 20 - 18 = 2 and 20 + 20 = 40, both within
        // the 64 samples and on either side of the peak.
        constexpr double kStepLevel = 10.0;
        // Farther apart than the curve's least gap between nodes, from each
        // other and from the sample.
        constexpr int kBefore = 18;
        constexpr int kAfter = 20;
        ParamLocker locker;
        auto *dacSection = dynamic_cast<ScanConfigMemberAlpha *>(scan()->child(QStringLiteral("dacParams")));
        dacSection->split()->setValue(true);
        dacSection->linear()->setValue(true);
        auto *gain = dynamic_cast<DoubleLeafPhi *>(scanLeaf("gain"));
        ASSERT_TRUE(gain);
        // With 9 dB left below the maximum, a first step of 6 dB leaves 3 dB, which is too little
        // for a second.
        ASSERT_TRUE(gain->setValue(gain->maximum() - 9.0));
        // With the reference equal to the gain, taking a node later has no gain difference to
        // re-base, so the split step alone alters the value.
        scanLeaf("gainRef")->setVariant(gain->value());
        // The node takes the new gain before it holds the nodes, which it
        // would otherwise shift by the change.
        dac.processingNode()->ensureUpdated();
        QSharedPointer<ProcessingResult> result = dac.processingNode()->editableResult(beam);
        ASSERT_TRUE(result);
        const auto &axis = *result->curve()->sampleAxis();
        for (int at : {sample - kBefore, sample + kAfter})
            result->addPoint(axis.positionOf(at), at, kStepLevel);
        // Holds only if the beam's curve was empty before and neither node was turned away. A
        // failed assertion leaves just this helper, so the caller wraps the call to stop the test
        // as well.
        ASSERT_EQ(result->curvePoints().size(), 2);
    }

    void setCurveEdit(bool on)
    {
        ParamLocker locker;
        dynamic_cast<hmi::param::Leaf *>(
            view->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::curveEdit)))
            ->setVariant(on);
    }
};

TEST_F(DacCurveCursorTest, anEchoThatCannotBecomeANodeIsWarnedAboutAndAddsNone)
{
    const struct
    {
        // The amplitude cases sit just outside either end: 100.5 is barely over 100 %, and -120
        // shows that the magnitude counts, not the sign.
        const char *what;
        bool gate;
        qint16 peak;
        // A peak amplitude written over the measured one, when not NaN.
        double amplitude;
        const char *text;
    } cases[] = {
        {"no gate", false, kPeakLevel, NAN, DacCurveCursor::noGateText},
        {"nothing above the gate's level", true, kLowLevel, NAN, DacCurveCursor::noEchoText},
        {"above the amplitude range", true, kPeakLevel, 100.5, DacCurveCursor::tooHighText},
        {"below the negative range", true, kPeakLevel, -120.0, DacCurveCursor::tooHighText},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DacCurveCursor *dac = addDac();
        ASSERT_TRUE(dac);
        // Removes the gate of the case before, so the case without a gate really has none and the
        // others have a single one.
        view->cursorManager().deleteCursorsOfKind(GateCursor::gateKind);
        if (c.gate) {
            GateCursor *gate = addGateOver(aScan(c.peak));
            ASSERT_TRUE(gate);
            // NaN compares unequal even to itself, so the marker for "keep the measured amplitude"
            // needs isnan.
            if (!std::isnan(c.amplitude)) {
                ParamLocker locker;
                peakOf(*gate)->amplitude()->setValue(c.amplitude);
            }
        }
        const int before = nodesOf(*dac, 0).size();
        dac->addPointFromGate();
        EXPECT_EQ(nodesOf(*dac, 0).size(), before);
        const QList<UserMessage> messages = takePendingUserMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].icon, int(UserMessage::Warning));
        // The warning texts carry a placeholder, so only the part before the first percent sign
        // can be compared literally. The filled-in view key is checked separately below.
        const QString start = QString::fromLatin1(c.text).section(QLatin1Char('%'), 0, 0);
        EXPECT_TRUE(messages[0].text.startsWith(start)) << qPrintable(messages[0].text);
        EXPECT_TRUE(messages[0].text.contains(view->viewKey())) << qPrintable(messages[0].text);
    }
}

TEST_F(DacCurveCursorTest, theNodeLiesAtTheGatesPeakWithItsMagnitudeOverTheSplitSteps)
{
    const struct
    {
        const char *what;
        // Written over the measured amplitude: a signed peak of unrectified data.
        bool negative;
        // Split steps on, over a curve low enough for one step before the
        // peak and a headroom of one step.
        bool split;
    } cases[] = {
        {"a positive peak", false, false}, {"a negative peak", true, false}, {"past a split step", false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DacCurveCursor *dac = addDac();
        ASSERT_TRUE(dac);
        view->cursorManager().deleteCursorsOfKind(GateCursor::gateKind);
        GateCursor *gate = addGateOver(aScan(kPeakLevel));
        ASSERT_TRUE(gate);
        const double amplitude = percentOf(kPeakLevel);
        int beam = 0;
        {
            ParamLocker locker;
            // Confirms that the gate measured the block as intended before the amplitude is
            // overwritten; otherwise a wrong node could come from the measurement and not from the
            // DAC cursor.
            ASSERT_EQ(peakOf(*gate)->sampleIndex()->value(), kPeak);
            ASSERT_NEAR(peakOf(*gate)->amplitude()->value(), amplitude, 1e-9);
            if (c.negative)
                peakOf(*gate)->amplitude()->setValue(-amplitude);
            // The node goes to the beam recorded with the peak, so the curve is prepared and read
            // for that beam.
            beam = peakOf(*gate)->beamIndex()->value();
        }
        // 6 dB a step: the amplification in force at the peak.
        const double split = c.split ? std::pow(10.0, 6.0 / 20.0) : 1.0;
        if (c.split) {
            ASSERT_NO_FATAL_FAILURE(oneSplitStepBefore(*dac, beam, kPeak));
        }
        dac->addPointFromGate();
        EXPECT_TRUE(takePendingUserMessages().isEmpty());
        bool found = false;
        for (const CurvePoint &node : nodesOf(*dac, beam)) {
            if (node.sampleIndex == kPeak) {
                found = true;
                // The signed case still expects the positive magnitude. With the split step the
                // divisor is 10^(6/20), about 1.995, so a peak of 50 % would give a node near
                // 25.06 %: the level without the step's amplification.
                EXPECT_NEAR(node.value, amplitude / split, 1e-9);
            }
        }
        EXPECT_TRUE(found);
        EXPECT_GE(dac->selectedNode(), 0);
        ParamLocker locker;
        // The next case gets the same cursor, and the split case needs a curve without nodes to
        // start from.
        dac->processingNode()->editableResult(beam)->curve()->clearPoints();
    }
}

TEST_F(DacCurveCursorTest, aGainChangedSinceTheReferenceShiftsTheResultsFirst)
{
    DacCurveCursor *dac = addDac();
    ASSERT_TRUE(dac);
    GateCursor *gate = addGateOver(aScan(kPeakLevel));
    ASSERT_TRUE(gate);
    // Sample 40 lies outside the gate, so this node cannot be the one replaced when the peak at
    // sample 20 is taken.
    const int earlier = 40;
    const double earlierValue = 30.0;
    double gain = 0.0;
    {
        ParamLocker locker;
        dac->processingNode()->editableResult(0)->replacePoints({CurvePoint{double(earlier), earlier, earlierValue}});
        gain = scanLeaf("gain")->variantValue().toDouble();
        // Puts the reference 6 dB below the gain. Taking a node must first scale the existing one
        // by about 1.995, from 30 to roughly 59.86, and then bring the reference up to the gain.
        scanLeaf("gainRef")->setVariant(gain - 6.0);
    }
    dac->addPointFromGate();
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(scanLeaf("gainRef")->variantValue().toDouble(), gain);
    bool shifted = false;
    for (const CurvePoint &node : nodesOf(*dac, 0)) {
        if (node.sampleIndex == earlier) {
            shifted = true;
            EXPECT_NEAR(node.value, earlierValue * std::pow(10.0, 6.0 / 20.0), 1e-6);
        }
    }
    EXPECT_TRUE(shifted);
    // The reference now equals the gain: a second node shifts nothing.
    const int count = nodesOf(*dac, 0).size();
    // The peak is still at sample 20, so the count stays the same only if the second node takes
    // the place of the first.
    dac->addPointFromGate();
    EXPECT_EQ(nodesOf(*dac, 0).size(), count) << "the same sample replaces its node";
}

TEST_F(DacCurveCursorTest, theSelectedNodeIsDeletedOnlyWhileTheCurveMayBeEdited)
{
    DacCurveCursor *dac = addDac();
    ASSERT_TRUE(dac);
    {
        ParamLocker locker;
        // Cleared for both cases, so that the curve-edit option is the only thing that differs
        // between them.
        view->fileNode()->configRoot()->acquisitionDataFlag()->setValue(false);
        dac->processingNode()
            ->editableResult(int(dac->sourceIndex()))
            ->replacePoints({CurvePoint{10.0, 10, 40.0}, CurvePoint{30.0, 30, 20.0}});
    }
    const int beam = int(dac->sourceIndex());
    const struct
    {
        bool edit;
        int left;
    } cases[] = {{false, 2}, {true, 1}};
    // The order matters: the refused delete has to leave both nodes in place for the allowed one
    // to bring the count from 2 to 1.
    for (const auto &c : cases) {
        setCurveEdit(c.edit);
        // The delete goes through the manager to the selected cursor, so the cursor is selected
        // first and then its second node. Both selections are renewed for each case.
        view->cursorManager().selectCursorAt(view->cursorManager().indexOfCursor(dac->id()));
        dac->setSelectedNode(1);
        view->cursorManager().deleteSelectedCursor();
        EXPECT_EQ(nodesOf(*dac, beam).size(), c.left) << "curve edit " << c.edit;
        EXPECT_EQ(dac->curveEditOption(), c.edit);
        EXPECT_EQ(view->cursorManager().indexOfCursor(dac->id()) >= 0, true) << "the cursor stays";
    }
}

} // namespace daccurvecursortest
