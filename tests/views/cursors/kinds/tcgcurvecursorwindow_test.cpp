// The TCG curve on the data file's A-scan in a real window: the A-scan adds
// it by itself while the scan's TCG section is shown, and it is drawn in
// cyan through its nodes at the levels of their gains, with the reference
// amplitude's line in green; a node dragged with the mouse follows it.
#include "views/cursors/kinds/tcgcurvecursor.h"

#include "../../types/ascanviewfixture.h"
#include "viewwidgetwindow.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/gatecursor.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/viewappearance.h"

#include "document/filenode.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/processing/curve.h"
#include "config/processing/curvepoint.h"
#include "config/processing/dataprocessingnode.h"
#include "config/processing/gaincurveaxis.h"
#include "config/processing/processingresult.h"
#include "config/scan/kindtaggednode.h"
#include "config/scantypes/scanmembergroup.h"

#include "param/core/leaf.h"
#include "param/values/boolvalueleaf.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <cmath>

namespace tcgcurvecursorwindowtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

// The nodes share this gain, so the curve is a level line that can be followed along one pixel
// row. It has to fit the curve's first range, which gainPixel() assumes.
constexpr double kGain = 5.0;
constexpr double kReference = 80.0;
constexpr int kFirst = 16;
constexpr int kSecond = 48;

// Shows the view in a real window, where the A-scan creates the curve itself instead of the test
// adding it. The tests wait for it with shownCurve(), then send mouse and key input and check both
// the stored nodes and the colours in the window's picture.
class TcgCurveWindowFixture : public AScanViewTest
{
protected:
    void SetUp() override
    {
        AScanViewTest::SetUp();
        GateCursor::registerKind();
        TcgCurveCursor::registerKind();
        ASSERT_TRUE(enterAnalysisMode());
        {
            // The TCG section is switched on before the window is made, because it is what makes
            // the A-scan add the curve. The block ends the lock before the view goes on screen.
            ParamLocker locker;
            auto *section = dynamic_cast<ScanMemberGroup *>(scan()->child(QStringLiteral("tcgGroup")));
            section->showPeaks()->setValue(true);
            section->curveMode()->setValue(ThreeWayChoiceS(int(GainCurveAxis::Mode::Points)));
            dynamic_cast<hmi::param::Leaf *>(scan()->child(QStringLiteral("valueSettingC")))->setVariant(kReference);
        }
        ASSERT_TRUE(makeViewOnScreen(onScreen));
    }

    void TearDown() override
    {
        // The window is released first, before the kinds are withdrawn and the base fixture is
        // torn down.
        onScreen.release();
        HViewCursorManager::registerKind(TcgCurveLayerKind, nullptr);
        HViewCursorManager::registerKind(GateCursor::gateKind, nullptr);
        AScanViewTest::TearDown();
    }

    // The pixel of a gain at a sample over the curve's first range.
    QPoint gainPixel(int sample, double gain) const
    {
        const double half = TcgCurveCursor::initialHalfRange;
        // The range from -half to +half is spread over the full scale: a gain of 0 stands at half
        // the height and one of +half at the top. This holds only until a larger gain has doubled
        // the range.
        const int level = int(std::trunc((gain + half) / (2.0 * half) * view->dataMapping().levelFullScale));
        return view->samplePixel(sample, level);
    }

    TcgCurveCursor *shownCurve()
    {
        HViewCursorManager &cursors = view->cursorManager();
        // The curve is added while events are processed, so they run inside the condition. If the
        // wait runs out, the null result stops the test at its assert.
        if (!waitUntil([&] {
                QCoreApplication::processEvents();
                return cursors.cursorOfKind(TcgCurveLayerKind) != nullptr;
            }))
            return nullptr;
        return dynamic_cast<TcgCurveCursor *>(cursors.cursorOfKind(TcgCurveLayerKind));
    }

    ViewWidgetWindow onScreen;
};

using TcgCurveWindowTest = RealWindows::Fixture<TcgCurveWindowFixture>;

TEST_F(TcgCurveWindowTest, theCurveIsDrawnThroughItsNodesOverTheReferenceLine)
{
    TcgCurveCursor *curve = shownCurve();
    ASSERT_TRUE(curve) << "the A-scan of a scan with its TCG shown adds the curve";
    // Without a selection no marks of one can lie over the pixels read below.
    view->cursorManager().unselectAllCursors();
    {
        ParamLocker locker;
        // A curve over recorded data refuses edits, so the flag is cleared for the drag at the
        // end.
        view->fileNode()->configRoot()->acquisitionDataFlag()->setValue(false);
        curve->processingNode()
            ->editableResult(int(curve->sourceIndex()))
            ->replacePoints({CurvePoint{0.0, 0, kGain}, CurvePoint{double(kFirst), kFirst, kGain},
                             CurvePoint{double(kSecond), kSecond, kGain}});
    }
    // The nodes were written past the cursor, so its points are marked first, then the redraw is
    // asked for and its events processed. A picture taken earlier could still show the old curve.
    curve->markPointsStale();
    view->redraw();
    QCoreApplication::processEvents();
    const QImage image = onScreen.picture();
    // Kept before the checks, so the picture is there to look at when one of them fails.
    Screenshots::keep(image, Screenshots::currentTestName());
    const QRgb cyan = TcgCurveCursor::curveColour.rgb();
    const QRgb green = TcgCurveCursor::referenceColour.rgb();
    const QPoint first = gainPixel(kFirst, kGain);
    const QPoint second = gainPixel(kSecond, kGain);
    // Makes sure that the loop below has pixels to test: nodes 11 pixels apart would give it two.
    ASSERT_LT(first.x() + 10, second.x());
    // Three pixels at both ends are left out to keep off the nodes, which are drawn over the line.
    for (int x = first.x() + 3; x < second.x() - 3; x += 4)
        EXPECT_EQ(image.pixel(x, first.y()), cyan) << "the curve at x " << x;
    EXPECT_NE(image.pixel(first.x(), first.y() - 6), cyan) << "nothing above the curve";
    // The reference line, dashed, across the view at the reference level.
    const int referenceY =
        view->samplePixel(0, int(kReference / TcgCurveCursor::referenceFullScale * view->dataMapping().levelFullScale))
            .y();
    int greenPixels = 0;
    // The line is dashed, so no single pixel of it is certain to be green. More than a quarter of
    // the row is enough to tell it from a stray match.
    for (int x = 0; x < kWidth; ++x)
        greenPixels += image.pixel(x, referenceY) == green;
    EXPECT_GT(greenPixels, kWidth / 4) << "the reference line at y " << referenceY;

    // A drag of the second node along the path moves it to the sample
    // under the mouse.
    const int target = 56;
    // The y stays at the node's own, so the drag runs along the path only.
    const QPoint to(view->samplePixel(target, 0).x(), second.y());
    // Sent to the window, as the platform delivers them: a widget's
    // QTest::mouseMove only moves the X cursor, and its event may come late.
    QWindow *topLevel = onScreen.widget->window()->windowHandle();
    // The view's pixels are turned into those of the top-level window, which is where the events
    // are sent.
    const auto at = [&](const QPoint &point) { return onScreen.widget->mapTo(onScreen.widget->window(), point); };
    QTest::mousePress(topLevel, Qt::LeftButton, Qt::NoModifier, at(second));
    // A stop half way makes the drag a series of moves, as with a real mouse.
    QTest::mouseMove(topLevel, at((second + to) / 2));
    QTest::mouseMove(topLevel, at(to));
    QTest::mouseRelease(topLevel, Qt::LeftButton, Qt::NoModifier, at(to));
    QCoreApplication::processEvents();
    // Taken only after the events were processed, so the lock is not held while the view handles
    // the drag.
    ParamLocker locker;
    const CurvePointList nodes = curve->processingNode()->result(int(curve->sourceIndex()))->curvePoints();
    // Still three nodes: the drag moved the second drawn node, at index 2 after the lead-in, and
    // did not add another.
    ASSERT_EQ(nodes.size(), 3);
    EXPECT_NEAR(nodes[2].sampleIndex, target, 1);
}

TEST_F(TcgCurveWindowTest, theInsertKeyCalibratesTheNodeAtTheGatesEcho)
{
    TcgCurveCursor *curve = shownCurve();
    ASSERT_TRUE(curve);
    HViewCursorManager &cursors = view->cursorManager();
    auto *gate = dynamic_cast<GateCursor *>(cursors.cursorAt(cursors.indexOfCursor(view->addGateCursor(-1))));
    ASSERT_TRUE(gate);
    auto &layer = *dynamic_cast<TwoPointCursorProperties *>(gate->layer());
    const int beam = 1;
    const int frame = 2;
    {
        ParamLocker locker;
        view->fileNode()->configRoot()->acquisitionDataFlag()->setValue(false);
        layer.point(0)->sampleIndex()->setValue(2);
        layer.point(1)->sampleIndex()->setValue(40);
        layer.point(0)->amplitude()->setValue(5.0);
    }
    // The gate's bounds are set before the frame is shown, so the frame is measured with them.
    showFrame(frame, beam);
    const int peak = peakSample(beam, frame);
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::processEvents();
        ParamLocker locker;
        // A found peak alone could be left from the frame shown before, so its sample must also be
        // the one expected in this beam and frame.
        return layer.peakFound()->value() && layer.currentPeak()->sampleIndex()->value() == peak;
    })) << "the gate reads the echo of beam "
        << beam;
    // The Insert key is meant for the curve, so the curve is selected and not the gate that was
    // added last.
    cursors.selectCursorAt(cursors.indexOfCursor(curve->id()));
    QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    // sendEvent() delivers the key before it returns, so the wait that follows does not depend on
    // the key's delivery.
    QCoreApplication::sendEvent(onScreen.widget, &insert);
    // The recorded echo does not follow the gain: the first gain stays.
    ASSERT_TRUE(waitUntil([&] { return !curve->isCalibrating(); }));
    const double echo = peakLevel(beam) * GateCursor::percentScale / GateCursor::sampleFullScale;
    // The same rounding to a tenth of a decibel as in the calibration: an echo at 40 % would need
    // 6.02 dB to reach 80 % and get 6.0.
    const double gain = std::round(20.0 * std::log10(kReference / echo) * 10.0) / 10.0;
    view->redraw();
    QCoreApplication::processEvents();
    const QImage image = onScreen.picture();
    Screenshots::keep(image, Screenshots::currentTestName());
    ParamLocker locker;
    const CurvePointList nodes = curve->processingNode()->result(int(curve->sourceIndex()))->curvePoints();
    // Read by interpolation at the echo's sample, so the check is on the gain that acts there and
    // not on a node's index.
    EXPECT_NEAR(Curve::interpolateAt(nodes, peak), gain, 1e-9) << "the gain that brings the echo to the reference";
    // Like the level line in the test before, this needs a gain within the curve's first range.
    // With a doubled range the node would be drawn nearer the middle.
    const QPoint node = gainPixel(peak, gain);
    EXPECT_EQ(image.pixel(node), TcgCurveCursor::curveColour.rgb()) << "the node at " << node.x() << " " << node.y();
}

} // namespace tcgcurvecursorwindowtest
