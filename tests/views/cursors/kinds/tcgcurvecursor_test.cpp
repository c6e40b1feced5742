// The TCG curve on the A-scan of the view tests' data file: the gain range
// that grows with the nodes, the reference lines, what an applied curve
// draws, the node labels, the drags by axis kinds, the edits refused, and
// the calibration on the gate's echo with the instrument's gain simulated
// on the gate's samples.
#include "views/cursors/kinds/tcgcurvecursor.h"

#include "../../types/ascanviewfixture.h"
#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/gatecursor.h"
#include "views/framework/axis.h"
#include "views/framework/renderstagekind.h"

#include "document/filenode.h"
#include "document/frames/sampleblock.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/layers/axispair.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/processing/curve.h"
#include "config/processing/curvepoint.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/gaincurve.h"
#include "config/processing/gaincurveaxis.h"
#include "config/processing/processingresult.h"
#include "config/processing/sampleaxis.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/boolvalueleaf.h"

#include "common/loggedtext.h"
#include "common/waituntil.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace tcgcurvecursortest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// The beam that the view shows first, and its peak in frame 0.
constexpr int kBeam = 0;
const int kPeak = peakSample(kBeam, 0);

// Uses the gate's own scale constants, so a raw sample turns into the percentage that the
// reference amplitude is given in.
double percentOf(double sample)
{
    return sample * GateCursor::percentScale / GateCursor::sampleFullScale;
}

// For amplitudes, hence the factor 20: a ratio of 2 gives about 6.02 dB. The ratio must be above
// 0.
double decibels(double ratio)
{
    return 20.0 * std::log10(ratio);
}

// The A-scan of the file's beam with its peak scaled by a gain in
// decibels, as the instrument would acquire it.
SampleBlock aScanWithGain(double gain, qint16 peak = peakLevel(kBeam))
{
    // Every sample is at the low level except the one at kPeak, so a gate over it has a single
    // echo to find.
    SampleBlock block = SampleBlock::owning(quint32(kSamples), kLowLevel, 0, 0);
    // The peak is multiplied by 10^(gain/20), about 1.995 at 6 dB, and rounded to a whole sample.
    // The product has to stay within a qint16, so the gain cannot be chosen freely high.
    block.mutableSamples()[kPeak] = qint16(std::lround(peak * std::pow(10.0, gain / 20.0)));
    return block;
}

// The tests get the view's one curve from tcg(), write its nodes with setNodes(), act on the
// cursor and read the stored nodes back with nodesOf(). The calibration tests add a gate with
// gateOver() and feed it A-scans with measure(), which lets them decide what echo the curve sees
// at each step.
class TcgCurveCursorTest : public AScanViewTest
{
protected:
    void SetUp() override
    {
        AScanViewTest::SetUp();
        // Both kinds are registered before the view is made, because the cursors are created by
        // their kind.
        GateCursor::registerKind();
        TcgCurveCursor::registerKind();
        makeView();
        ParamLocker locker;
        section()->showPeaks()->setValue(true);
        // Three settings together make the curve editable: this mode, data not flagged as
        // recorded, and the view's curveEdit option. The test of the refused edits switches off
        // one at a time.
        section()->curveMode()->setValue(ThreeWayChoiceS(int(GainCurveAxis::Mode::Points)));
        view->fileNode()->configRoot()->acquisitionDataFlag()->setValue(false);
        // setOption() takes its own ParamLocker while the one above is still held, so this relies
        // on the lock being recursive within a thread.
        setOption(dataviewoptionkeys::curveEdit, true);
    }

    void TearDown() override
    {
        // The registration is static and would outlast this fixture, so both kinds are set back to
        // nullptr.
        HViewCursorManager::registerKind(GateCursor::gateKind, nullptr);
        HViewCursorManager::registerKind(TcgCurveLayerKind, nullptr);
        AScanViewTest::TearDown();
    }

    ScanMemberGroup *section() { return dynamic_cast<ScanMemberGroup *>(scan()->child(QStringLiteral("tcgGroup"))); }

    hmi::param::Leaf *scanLeaf(const char *name)
    {
        return dynamic_cast<hmi::param::Leaf *>(scan()->child(QLatin1String(name)));
    }

    void setOption(const char *key, bool on)
    {
        ParamLocker locker;
        dynamic_cast<hmi::param::Leaf *>(view->viewParams()->options()->child(QLatin1String(key)))->setVariant(on);
    }

    // The view's TCG curve, made when the view has none yet, its settings
    // read again.
    TcgCurveCursor *tcg()
    {
        HViewCursorManager &cursors = view->cursorManager();
        // An existing curve is looked for first, because the manager refuses a second one and
        // returns an empty id for it.
        for (int i = 0; i < cursors.count(); ++i) {
            if (auto *found = dynamic_cast<TcgCurveCursor *>(cursors.cursorAt(i))) {
                // The tests change the scan's and the view's settings directly and then call
                // tcg(), so a curve that already exists has to read them again.
                found->refreshFromConfiguration();
                return found;
            }
        }
        const QString id = cursors.addCursor(TcgCurveLayerKind, -1);
        return dynamic_cast<TcgCurveCursor *>(cursors.cursorAt(cursors.indexOfCursor(id)));
    }

    // Replaces the whole list in the processing node, past the cursor's own editing and its
    // refusals, and therefore marks the points itself. The positions in nodePoints() are right
    // only after the next prepare().
    static void setNodes(TcgCurveCursor &curve, const CurvePointList &nodes)
    {
        ParamLocker locker;
        curve.processingNode()->editableResult(kBeam)->replacePoints(nodes);
        curve.markPointsStale();
    }

    // Returns a copy taken under the lock, so callers may compare it later. A beam without a
    // result gives an empty list, the same as a curve without nodes.
    static CurvePointList nodesOf(TcgCurveCursor &curve)
    {
        ParamLocker locker;
        const QSharedPointer<ProcessingResult> result = curve.processingNode()->result(kBeam);
        return result ? result->curvePoints() : CurvePointList();
    }

    // A lead-in at sample 0 and one node at the sample, both of the gain.
    static CurvePointList oneNode(int sample, double gain)
    {
        // With equal gains the curve is flat up to the sample: oneNode(20, 1.0) has 1.0 dB at
        // samples 0 and 20. The node under test is the one at index 1.
        return {CurvePoint{0.0, 0, gain}, CurvePoint{double(sample), sample, gain}};
    }

    QImage drawn(TcgCurveCursor &curve)
    {
        // Without an alpha channel the pixels read back as opaque, which is what rgb() of a colour
        // gives, so the two can be compared directly.
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        curve.prepare();
        QPainter painter(&image);
        curve.draw(&painter);
        return image;
    }

    static int cyanPixels(const QImage &image, const QRect &area)
    {
        int count = 0;
        // QRect's bottom() and right() are the last row and column inside it, hence the <=. The
        // area must lie within the image. Only the exact colour counts, so a blended edge pixel
        // does not.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixel(x, y) == TcgCurveCursor::curveColour.rgb();
        }
        return count;
    }

    // A gate over the file's peak at 5 % that has measured the A-scan.
    LayerProperties *gateOver(const SampleBlock &block)
    {
        HViewCursorManager &cursors = view->cursorManager();
        auto *gate = dynamic_cast<GateCursor *>(cursors.cursorAt(cursors.indexOfCursor(view->addGateCursor(-1))));
        if (!gate)
            return nullptr;
        {
            ParamLocker locker;
            auto *layer = dynamic_cast<TwoPointCursorProperties *>(gate->layer());
            // The gate's span from sample 2 to 30 has to contain kPeak, or there is no echo to
            // calibrate on.
            layer->point(0)->sampleIndex()->setValue(2);
            layer->point(1)->sampleIndex()->setValue(30);
            layer->point(0)->amplitude()->setValue(1.0);
        }
        measure(*gate, block);
        // Kept so that a test can give the same gate further A-scans while a calibration runs.
        m_gate = gate;
        return gate->layer();
    }

    // Hands the block to the gate directly, as the decoder stage's event, so the tests choose the
    // moment of each measurement and need no frame from the file.
    static void measure(GateCursor &gate, const SampleBlock &block) { gate.onViewEvent({block}, DecoderStageKind, 0); }

    GateCursor *m_gate = nullptr;
};

// The range doubles and is not fitted to the node: with a gain of 2.5 times the first limit, 1 and
// then 2 are too small and it ends at 4, not at 3. The case of -1.5 shows that the size of the
// gain counts and not its sign.
TEST_F(TcgCurveCursorTest, theGainRangeDoublesUntilEveryNodeFits)
{
    const struct
    {
        double gain;
        double halfRanges;
    } cases[] = {{0.5, 1.0}, {-1.5, 2.0}, {2.5, 4.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gain);
        // The curve of the case before goes first, so each case grows from the initial range and
        // not from one already widened.
        view->cursorManager().deleteCursorsOfKind(TcgCurveLayerKind);
        TcgCurveCursor *curve = tcg();
        ASSERT_TRUE(curve);
        setNodes(*curve, oneNode(20, c.gain * TcgCurveCursor::initialRangeLimit));
        curve->prepare();
        EXPECT_DOUBLE_EQ(curve->valueHalfRange(), c.halfRanges * TcgCurveCursor::initialHalfRange);
        EXPECT_DOUBLE_EQ(curve->valueRangeLimit(), c.halfRanges * TcgCurveCursor::initialRangeLimit);
        EXPECT_EQ(curve->nodePoints().size(), 2) << "both nodes on the view";
    }
}

TEST_F(TcgCurveCursorTest, aChangeOfTheCurveIsRecomputedOnceNotOverAndOver)
{
    TcgCurveCursor *curve = tcg();
    ASSERT_TRUE(curve);
    setNodes(*curve, oneNode(20, 1.0));
    const auto stamp = [&] {
        ParamLocker locker;
        return curve->processingNode()->modificationStamp();
    };
    const auto settle = [] {
        // Handling one event can post another, so a single round might stop before the recompute
        // and its announcement have both run.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    };
    settle();
    // The first settle() lets the one wanted recompute finish. If its announcement started
    // another, the stamp would still be moving during the second.
    const quint64 settled = stamp();
    settle();
    EXPECT_EQ(stamp(), settled) << "the recompute's own announcement recomputes again";
}

TEST_F(TcgCurveCursorTest, theReferenceLinesAreMirroredOnlyForSignedSamples)
{
    {
        ParamLocker locker;
        // The reference is at 50 % with a tolerance of 10, so the tolerance lines fall clearly
        // above and below it and their order can be checked.
        scanLeaf("valueSettingC")->setVariant(50.0);
        section()->curveLevel()->setVariant(10.0);
    }
    const struct
    {
        // A rectification of 0 leaves the samples signed, and the three lines get their negatives:
        // six. With 1 or 2 there are no negative amplitudes and three lines remain.
        int rectification;
        int lines;
    } cases[] = {{0, 6}, {1, 3}, {2, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rectification);
        {
            ParamLocker locker;
            scanLeaf("intSettingC")->setVariant(c.rectification);
        }
        TcgCurveCursor *curve = tcg();
        ASSERT_TRUE(curve);
        curve->rebuildReferenceLines();
        // The order is fixed: the reference at 0, its upper tolerance at 1, its lower one at 2,
        // then the negatives of these at 3 to 5 in the same order.
        const QVector<QLine> &lines = curve->referenceLines();
        ASSERT_EQ(lines.size(), c.lines);
        for (const QLine &line : lines) {
            EXPECT_EQ(line.y1(), line.y2()) << "level lines";
            EXPECT_LT(line.x1(), line.x2());
            EXPECT_EQ(line.x2(), kWidth - 1) << "to the far end";
        }
        // The reference between its tolerance lines, the higher amplitude
        // higher up.
        EXPECT_LT(lines[1].y1(), lines[0].y1());
        EXPECT_LT(lines[0].y1(), lines[2].y1());
        // 0.5 is the reference of 50 % as a share of the full scale.
        EXPECT_EQ(lines[0].y1(), view->samplePixel(0, int(0.5 * view->dataMapping().levelFullScale)).y());
        if (c.lines == 6) {
            for (int i = 0; i < 3; ++i)
                EXPECT_GT(lines[i + 3].y1(), lines[i].y1()) << "the negative of line " << i << " lower down";
        }
    }
}

TEST_F(TcgCurveCursorTest, anAppliedCurveDrawsItsLabelAlone)
{
    TcgCurveCursor *curve = tcg();
    ASSERT_TRUE(curve);
    setNodes(*curve, oneNode(30, 2.0));
    // The curve is selected, and so is one of its nodes, so whatever a selection adds to the
    // picture must vanish too once the curve is applied.
    view->cursorManager().selectCursorAt(view->cursorManager().indexOfCursor(curve->id()));
    curve->setSelectedNode(1);
    const QRect whole(0, 0, kWidth, kHeight);
    // The label's corner at the top right, from the inset to the right edge and down to five
    // pixels below the label's y.
    const QRect label(kWidth - TcgCurveCursor::appliedLabelInset, 0, TcgCurveCursor::appliedLabelInset,
                      TcgCurveCursor::appliedLabelY + 5);
    const QImage editable = drawn(*curve);
    const QPoint node = curve->nodePoints().at(1);
    // The two corners span three by three pixels around the node.
    EXPECT_GT(cyanPixels(editable, QRect(node - QPoint(1, 1), node + QPoint(1, 1))), 0) << "the node is drawn";
    {
        ParamLocker locker;
        // This is the setting that makes isTcgApplied() true. The cursor learns of it from
        // refreshFromConfiguration() below.
        section()->holdPeaks()->setValue(true);
    }
    curve->refreshFromConfiguration();
    EXPECT_TRUE(curve->isTcgApplied());
    const QImage applied = drawn(*curve);
    const int inLabel = cyanPixels(applied, label);
    EXPECT_GT(inLabel, 0) << "the label";
    // The whole image includes the label's corner, so equal counts mean that there is no cyan
    // outside it.
    EXPECT_EQ(cyanPixels(applied, whole), inLabel) << "nothing but the label";
}

TEST_F(TcgCurveCursorTest, aNodesLabelCarriesItsGainWithASignOnlyAboveZero)
{
    const struct
    {
        // The text has one decimal. The minus belongs to the number and the plus is added, so zero
        // must come out without either.
        double gain;
        const char *text;
    } cases[] = {{3.5, "+3.5 dB"}, {-2.0, "-2.0 dB"}, {0.0, "0.0 dB"}};
    for (const auto &c : cases)
        EXPECT_EQ(TcgCurveCursor::gainLabel(c.gain), QLatin1String(c.text));
}

TEST_F(TcgCurveCursorTest, aDragMovesTheNodeToTheMouseAlongThePathAndTwoGainStepsTowardsIt)
{
    TcgCurveCursor *curve = tcg();
    ASSERT_TRUE(curve);
    const int target = 40;
    const struct
    {
        const char *what;
        // The mouse's y from the node's.
        int offset;
        // The gain does not jump to the mouse's level: ten pixels up or down change it by two
        // steps of kValueStep. A pixel's y grows downwards, so a positive offset lowers the gain.
        double gainChange;
    } cases[] = {{"mouse below the node", 10, -2 * GainCurve::kValueStep},
                 {"mouse level with it", 0, 0.0},
                 {"mouse above it", -10, 2 * GainCurve::kValueStep}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The nodes are put back for each case, since the drag of the case before has moved the
        // second one.
        setNodes(*curve, oneNode(20, 1.0));
        curve->prepare();
        const QPoint node = curve->nodePoints().at(1);
        // Only the x of this pixel is used, so the level of 0 has no effect.
        const int x = view->samplePixel(target, 0).x();
        int handle = CursorHitArea::onePoint;
        curve->dragTo(handle, x, node.y() + c.offset, 1);
        const CurvePointList nodes = nodesOf(*curve);
        ASSERT_EQ(nodes.size(), 2);
        // A pixel need not fall exactly on a sample, so the neighbouring one is accepted too.
        EXPECT_NEAR(nodes[1].sampleIndex, target, 1) << "the sample under the mouse";
        EXPECT_NEAR(nodes[1].value, 1.0 + c.gainChange, 1e-9);
    }
}

TEST_F(TcgCurveCursorTest, aDragOnAxesOtherThanPathAndAmplitudeIsLoggedAndMovesNothing)
{
    TcgCurveCursor *curve = tcg();
    ASSERT_TRUE(curve);
    setNodes(*curve, oneNode(20, 1.0));
    curve->prepare();
    // Neither axis is the path or the amplitude, so the drag has nothing it could change on a
    // node.
    view->cursorManager().setCursorsAxes(AxisPair(Axis(XAxisKind), Axis(ZAxisKind), false, false, false));
    int handle = CursorHitArea::onePoint;
    const std::string text = loggedText(4, [&] { curve->dragTo(handle, 100, 100, 1); });
    EXPECT_NE(text.find("is dragged along the"), std::string::npos) << text;
    // The whole list is compared, so a changed gain, a changed sample and an added node would all
    // show.
    EXPECT_EQ(nodesOf(*curve), oneNode(20, 1.0));
}

TEST_F(TcgCurveCursorTest, theSixteenthNodeAndASecondCurveAreRefused)
{
    TcgCurveCursor *curve = tcg();
    ASSERT_TRUE(curve);
    EXPECT_TRUE(view->cursorManager().addCursor(TcgCurveLayerKind, -1).isEmpty()) << "one curve a view";
    setNodes(*curve, {});
    int added = 0;
    // Tries two nodes more than the limit allows. The last call is thus a refused one, which must
    // leave the list at its limit and the selection at -1.
    for (int i = 0; i < GainCurve::kAppendLimit + 2; ++i) {
        curve->addNode();
        if (curve->selectedNode() >= 0)
            ++added;
    }
    EXPECT_EQ(nodesOf(*curve).size(), GainCurve::kAppendLimit);
    EXPECT_EQ(curve->selectedNode(), -1) << "the refused node selects none";
    EXPECT_EQ(nodesOf(*curve).first().sampleIndex, 0) << "the first node of an empty curve at sample 0";
    EXPECT_EQ(nodesOf(*curve).first().value, 0.0);
    // On this curve, with no node selected, the call removes all the nodes.
    curve->onCurveEdited();
    EXPECT_TRUE(nodesOf(*curve).isEmpty());
}

TEST_F(TcgCurveCursorTest, editsAreRefusedWithTheOptionOffInAnotherModeAndOnRecordedData)
{
    const struct
    {
        const char *what;
        bool option;
        int mode;
        // The first three cases each break one condition and keep the other two. The last keeps
        // all three, which shows that the same calls do edit the curve when allowed.
        bool recorded;
    } cases[] = {{"option off", false, int(GainCurveAxis::Mode::Points), false},
                 {"another mode", true, 0, false},
                 {"recorded data", true, int(GainCurveAxis::Mode::Points), true},
                 {"editable", true, int(GainCurveAxis::Mode::Points), false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        setOption(dataviewoptionkeys::curveEdit, c.option);
        {
            ParamLocker locker;
            section()->curveMode()->setValue(ThreeWayChoiceS(c.mode));
            view->fileNode()->configRoot()->acquisitionDataFlag()->setValue(c.recorded);
            // Confirms that the choice took the value, so that a refusal is not put down to a mode
            // that was never set.
            ASSERT_EQ(int(section()->curveMode()->value()), c.mode);
        }
        TcgCurveCursor *curve = tcg();
        ASSERT_TRUE(curve);
        const bool editable = c.option && c.mode == int(GainCurveAxis::Mode::Points) && !c.recorded;
        EXPECT_EQ(curve->isEditable(), editable);
        const CurvePointList before = {CurvePoint{0.0, 0, 1.0}, CurvePoint{20.0, 20, 1.0}, CurvePoint{40.0, 40, 3.0}};
        setNodes(*curve, before);
        curve->prepare();
        view->cursorManager().selectCursorAt(view->cursorManager().indexOfCursor(curve->id()));
        curve->setSelectedNode(2);
        curve->step(1, 2);
        // Compares two truths: the value must be unchanged when the curve is not editable and must
        // have changed when it is.
        EXPECT_EQ(nodesOf(*curve)[2].value == before[2].value, !editable) << "a step of the gain";
        // The step may have altered the third node, so the deletion starts from the same three
        // nodes again.
        setNodes(*curve, before);
        curve->prepare();
        curve->setSelectedNode(2);
        // With a node selected the deletion is meant for the node. The cursor itself stays, also
        // when the curve refuses the edit.
        view->cursorManager().deleteSelectedCursor();
        EXPECT_EQ(nodesOf(*curve).size(), editable ? 2 : 3) << "the Delete key";
        EXPECT_GE(view->cursorManager().indexOfCursor(curve->id()), 0) << "the cursor stays";
        // Depending on the case two or three nodes are left, so the added one is counted from
        // here.
        const int count = nodesOf(*curve).size();
        curve->addNode();
        EXPECT_EQ(nodesOf(*curve).size(), count + (editable ? 1 : 0)) << "an added node";
    }
}

TEST_F(TcgCurveCursorTest, aCalibrationBringsTheEchoToTheReferenceInAtMostThreeTimedSteps)
{
    TcgCurveCursor *curve = tcg();
    ASSERT_TRUE(curve);
    const double echo = percentOf(peakLevel(kBeam));
    // Twice the echo: 6 dB to gain.
    const double reference = 2.0 * echo;
    {
        ParamLocker locker;
        scanLeaf("valueSettingC")->setVariant(reference);
    }
    curve->refreshFromConfiguration();
    setNodes(*curve, {});
    // The gate has to have measured the echo at 0 dB before the calibration starts, because the
    // first gain is worked out from its reading.
    LayerProperties *gate = gateOver(aScanWithGain(0.0));
    ASSERT_TRUE(gate);
    // Read from the curve at the peak, which gives the gain acting on the echo whether or not a
    // node stands exactly there.
    const auto gainAtPeak = [&] { return Curve::interpolateAt(nodesOf(*curve), kPeak); };
    curve->calibrateFromGate(gate);
    EXPECT_EQ(curve->calibrationStep(), 1u);
    // Gains are rounded to a tenth of a decibel: twice the echo needs 6.02 dB, and 6.0 is written.
    EXPECT_NEAR(gainAtPeak(), std::round(decibels(reference / echo) * 10.0) / 10.0, 1e-9) << "the first gain";
    EXPECT_TRUE(curve->isCalibrating()) << "the next step waits for the timer";
    // The instrument acquires with each gain written; the cursor measures
    // after its timer's wait.
    unsigned writes = 0;
    unsigned last = curve->calibrationStep();
    const bool ended = waitUntil(
        [&] {
            // The gate is given the echo at the present gain before the events are processed. When
            // the timer fires, the cursor therefore reads the effect of the gain it wrote last and
            // not the echo before it.
            measure(*m_gate, aScanWithGain(gainAtPeak()));
            QCoreApplication::processEvents();
            // A change of the step number stands for one more gain written, so the first, written
            // before the loop, is not counted.
            if (curve->calibrationStep() != last) {
                last = curve->calibrationStep();
                ++writes;
            }
            return !curve->isCalibrating();
        },
        10000);
    ASSERT_TRUE(ended);
    EXPECT_LE(writes, 2u) << "three gains at most after the first";
    EXPECT_LE(curve->calibrationStep(), 3u);
    // Computed as the instrument would deliver it, with the peak rounded to a whole sample. A gain
    // of 6.0 leaves about 0.02 dB to the reference plus that rounding.
    const double reached = percentOf(std::lround(peakLevel(kBeam) * std::pow(10.0, gainAtPeak() / 20.0)));
    EXPECT_LE(std::fabs(decibels(reached / reference)), TcgCurveCursor::smallestGainChange);
}

TEST_F(TcgCurveCursorTest, aCalibrationThatSeesNoChangeOrNoEchoStops)
{
    TcgCurveCursor *curve = tcg();
    ASSERT_TRUE(curve);
    {
        ParamLocker locker;
        scanLeaf("valueSettingC")->setVariant(80.0);
    }
    curve->refreshFromConfiguration();

    // The echo stays as it was whatever the gain: the first step ends it.
    setNodes(*curve, {});
    LayerProperties *gate = gateOver(aScanWithGain(0.0));
    ASSERT_TRUE(gate);
    curve->calibrateFromGate(gate);
    // No new A-scan is measured while this waits, so the second reading equals the first and the
    // calibration has to end by itself.
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        return !curve->isCalibrating();
    }));
    EXPECT_EQ(curve->calibrationStep(), 1u);

    // An echo of no amplitude, as a gate over samples of 0 reads it: no
    // gain is written.
    const CurvePointList before = oneNode(20, 1.0);
    setNodes(*curve, before);
    {
        ParamLocker locker;
        gate->peakFound()->setValue(true);
        // The reading is set by hand: a peak is reported as found, but at 0. The ratio to the
        // reference then has no finite value in decibels, so the check must come before a gain is
        // written.
        gate->currentPeak()->amplitude()->setValue(0.0);
    }
    curve->calibrateFromGate(gate);
    // Looked at without any wait: the calibration must refuse at once and start no timer.
    EXPECT_FALSE(curve->isCalibrating());
    EXPECT_EQ(nodesOf(*curve), before);

    // The echo is gone when the timer comes: the first gain stays.
    setNodes(*curve, {});
    // The reading was overwritten with 0 above, so the gate measures the real echo again, or the
    // first gain would be refused as well.
    measure(*m_gate, aScanWithGain(0.0));
    curve->calibrateFromGate(gate);
    const CurvePointList first = nodesOf(*curve);
    ASSERT_FALSE(first.isEmpty());
    {
        ParamLocker locker;
        // Changed after the first gain was written but before any event is processed, so the timer
        // is the first to find the echo gone.
        gate->peakFound()->setValue(true);
        gate->currentPeak()->amplitude()->setValue(0.0);
    }
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        return !curve->isCalibrating();
    }));
    EXPECT_EQ(curve->calibrationStep(), 1u);
    // Equal to the copy taken before, so the failed second step neither corrected the first gain
    // nor removed it.
    EXPECT_EQ(nodesOf(*curve), first);
}

} // namespace tcgcurvecursortest
