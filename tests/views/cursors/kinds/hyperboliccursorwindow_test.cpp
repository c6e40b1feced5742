// Two hyperbolas on the beam cross-section of the view tests' data file in a
// real window: placed by the mouse and the keyboard, they read the samples
// of the rendered frame under their points, publish their distances and are
// drawn over the picture; the hover crosshair follows the mouse over free
// space.
#include "views/cursors/kinds/hovercursor.h"
#include "views/cursors/kinds/hyperboliccursor.h"
#include "views/framework/renderstagekind.h"

#include "../../framework/testview.h"
#include "../../viewdatafile.h"
#include "../../waitforrendering.h"
#include "viewwidgetwindow.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/axis.h"
#include "views/framework/datamapping.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderreadout.h"
#include "views/framework/viewappearance.h"
#include "views/framework/viewcontentdescriptor.h"

#include "document/filenode.h"
#include "document/stages/frameselection.h"
#include "document/stages/groupimagestage.h"
#include "document/stages/holdlateststage.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/coordinatereadings.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/tripleparam.h"

#include "param/core/paramlist.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace hyperboliccursorwindowtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

constexpr int kViewWidth = 320;
constexpr int kViewHeight = 256;
// x over the four beams with a pitch's half beside them, 40 pixels a unit;
// z over the depth that the samples span, 8 pixels a unit, 4 a sample.
constexpr double kXLow = -1.0;
constexpr double kXHigh = 7.0;
constexpr double kZLow = 0.0;
constexpr double kZHigh = kBeamDepth;
constexpr double kXPerPixel = (kXHigh - kXLow) / kViewWidth;
constexpr double kZPerPixel = (kZHigh - kZLow) / kViewHeight;
constexpr double kZPerSample = kBeamDepth / kSamples;
constexpr int kShownFrame = kFramesPerLine + 7;
constexpr int kHandle = 4;
// The pens: green, red and yellow.
constexpr int kFirstColour = 8;
constexpr int kSecondColour = 11;
constexpr int kHoverColour = 9;

// The tests' view type, reading the shown frame of the data file: the
// frame's beams one after the other in one block (render mode 1), held
// (render kind 2), the readout's point rule. x across and z down, linear
// over the two ranges.
class FrameView : public HView
{
public:
    FrameView(const QString &fileKey, const QString &scanKey)
        : HView(TestView::testViewType, fileKey, scanKey, new ViewContentDescriptor(true), false, Axis(XAxisKind),
                Axis(ZAxisKind), QString(), stages())
    {
    }
    ~FrameView() override { shutdown(); }

    static const StageList &stages()
    {
        static const HViewStage<GroupImageStage, DecoderStageKind> decoder;
        static const HViewStage<HoldLatestStage, HeldStageKind> held;
        static const StageList list{&decoder, &held};
        return list;
    }

    void rangeOfSide1(float &start, float &end) override
    {
        start = float(kXLow);
        end = float(kXHigh);
    }
    void rangeOfSide2(float &start, float &end) override
    {
        start = float(kZLow);
        end = float(kZHigh);
    }
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override
    {
        ViewGeometry &g = geometry();
        g.unitsPerPixelX = kXPerPixel;
        g.unitsPerPixelY = kZPerPixel;
        g.horizontalOffset = qRound(kXLow / kXPerPixel);
        g.verticalOffset = qRound(kZLow / kZPerPixel);
        DataMapping::worldValueToPixel(LayerPointPlace::of(*point), g, &x, &y);
        mirrorPixel(x, y);
    }

protected:
    void fillFrameSelection(FrameSelection &selection) override
    {
        fillFrameSource(selection);
        selection.keys = {quint32(kShownFrame)};
    }
    void fillFrameDecoder(FrameDecoder &decoder) override { fillScanLayout(decoder); }
    // As the program's view types do, a new size lays the picture out and
    // asks for a rendering under it.
    void afterResize() override
    {
        HViewLock lock(this);
        resizeContent();
        requestRender();
    }
};

// The pixel of x and z, and the values at a pixel, by hand.
QPoint pixelOf(double x, double z)
{
    return QPoint(int(std::lround((x - kXLow) / kXPerPixel)), int(std::lround((z - kZLow) / kZPerPixel)));
}
double xAt(int column)
{
    return kXLow + column * kXPerPixel;
}
double zAt(int row)
{
    return kZLow + row * kZPerPixel;
}

class HyperbolicCursorWindowFixture : public ViewDataFileTest
{
protected:
    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        HyperbolicCursor::registerKind();
        HoverCursor::registerKind();
        savedAppearance = viewAppearance();
        viewAppearance().targetPixelSize = kHandle;
        viewAppearance().cursorLineWidth = 1;
        viewAppearance().autoShowPosition = false;
        ASSERT_TRUE(enterAnalysisMode());
        view.reset(new FrameView(fileKey, scanKey));
        view->readFileMode();
        view->postConstruct();
        view->applyLayoutMode(0, true);
        ASSERT_TRUE(onScreen.show(*view, kViewWidth, kViewHeight));
        ASSERT_TRUE(waitForFirstRendering(*view));
    }

    void TearDown() override
    {
        onScreen.release();
        view.reset();
        QCoreApplication::removePostedEvents(nullptr);
        viewAppearance() = savedAppearance;
        for (int kind : {HyperbolicCursor::kind, HoverCursor::kind})
            HViewCursorManager::registerKind(kind, nullptr);
        ViewDataFileTest::TearDown();
    }

    HViewCursorManager &cursors() { return view->cursorManager(); }

    HViewCursor *addCursor(int kind, int colorIndex)
    {
        const QString id = cursors().addCursor(kind, -1);
        EXPECT_FALSE(id.isEmpty());
        HViewCursor *cursor = cursors().cursorAt(cursors().indexOfCursor(id));
        ParamLocker locker;
        cursor->layer()->color()->setValueText(QString::number(colorIndex));
        return cursor;
    }

    // Renders the shown frame and waits until its delivery to the cursors,
    // which gives the view the rendering's readout values first, has run:
    // the cursors read the frame under their points from a rendering, and
    // the test's view type observes nothing that would ask for one.
    void render()
    {
        QCoreApplication::processEvents();
        view->setLastRenderReadout(RenderReadout());
        view->requestRender();
        ASSERT_TRUE(waitUntil([this] { return view->lastRenderReadout().renderedSampleCount == kBeams * kSamples; }));
    }

    QImage picture(const QString &step)
    {
        const QImage image = onScreen.picture();
        Screenshots::keep(image, Screenshots::currentTestName() + QLatin1Char('-') + step);
        return image;
    }

    void send(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        onScreen.send(type, at, buttons, button);
    }
    void moveTo(const QPoint &at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }

    static QPointF xzOf(HViewCursor *cursor)
    {
        ParamLocker locker;
        const TripleParam &at = *cursor->layer()->point(0)->dataCoordinates();
        return QPointF(at.firstValue(), at.thirdValue());
    }

    // What the cursor's committed found point read.
    struct Reading
    {
        bool found;
        double amplitude;
        int sampleIndex;
        int beamIndex;
        double depth;
    };
    static Reading committed(HViewCursor *cursor)
    {
        ParamLocker locker;
        LayerProperties *own = cursor->layer();
        BoundedCursorParams *held = own->heldPeak();
        return {own->detectionHeld()->value(), held->amplitude()->value(), held->sampleIndex()->integerValue(),
                held->beamIndex()->integerValue(), held->dataCoordinates()->thirdValue()};
    }
    // What the file holds at the beam and sample of the shown frame, in
    // percent of the full scale.
    static double amplitudeIn(int beam, int sample) { return sampleAt(beam, kShownFrame, sample) * 100.0 / 32768.0; }

    static QRgb penOf(HViewCursor *cursor) { return 0xFF000000u | cursor->color(); }
    static int pixelsInColumn(const QImage &image, int x, QRgb colour, int fromRow, int toRow)
    {
        int count = 0;
        for (int y = fromRow; y < toRow; ++y)
            count += image.pixel(x, y) == colour ? 1 : 0;
        return count;
    }

    double derivedValue(const QString &name)
    {
        ParamLocker locker;
        return file->excludedList()->child(name)->variantValue().toDouble();
    }
    QStringList derivedNames()
    {
        ParamLocker locker;
        QStringList names;
        for (hmi::param::Param *node : file->excludedList()->children())
            names << node->objectName();
        return names;
    }

    ViewAppearance savedAppearance;
    ViewWidgetWindow onScreen;
    std::unique_ptr<FrameView> view;
};

using HyperbolicCursorWindowTest = RealWindows::Fixture<HyperbolicCursorWindowFixture>;

TEST_F(HyperbolicCursorWindowTest, twoHyperbolasReadTheFrameUnderThemMeasureBetweenThemAndAreDrawnOverIt)
{
    HViewCursor *first = addCursor(HyperbolicCursor::kind, kFirstColour);
    HViewCursor *second = addCursor(HyperbolicCursor::kind, kSecondColour);
    HViewCursor *hover = addCursor(HoverCursor::kind, kHoverColour);
    ASSERT_TRUE(first && second && hover);
    render();
    // The first at half of both ranges, the second at two thirds.
    EXPECT_NEAR(xzOf(first).x(), kXLow + (kXHigh - kXLow) / 2, 1e-6);
    EXPECT_NEAR(xzOf(first).y(), kZLow + (kZHigh - kZLow) / 2, 1e-6);
    EXPECT_NEAR(xzOf(second).x(), kXLow + (kXHigh - kXLow) * 2 / 3, 1e-6);
    picture(QStringLiteral("placed"));
    EXPECT_EQ(first->pixelPos(0), QPoint(kViewWidth / 2, kViewHeight / 2));

    // The first's target square dragged with the left button held to the
    // peak of beam 1, a quarter sample into it: x 2.3, z 10.125.
    const int peak1 = peakSample(1, kShownFrame);
    const QPoint at1 = pixelOf(kBeamPitch + 0.3, (peak1 + 0.25) * kZPerSample);
    const QPoint press = QPoint(kViewWidth / 2, kViewHeight / 2) + QPoint(1, 1);
    send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, press + (at1 - press) * step / 4, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at1, Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(xzOf(first).x(), xAt(at1.x()), kXPerPixel / 2);
    EXPECT_NEAR(xzOf(first).y(), zAt(at1.y()), kZPerPixel / 2);
    render();
    Reading reading = committed(first);
    EXPECT_TRUE(reading.found);
    EXPECT_NEAR(reading.amplitude, amplitudeIn(1, peak1), 1e-9) << "the stored peak times the factor";
    EXPECT_EQ(reading.sampleIndex, peak1);
    EXPECT_EQ(reading.beamIndex, 1);
    EXPECT_NEAR(reading.depth, zAt(at1.y()), 1e-9);

    // "C" selects the second; a double click places it on beam 1 further
    // down, two pixels right of the first, off the peak.
    QTest::keyClick(onScreen.widget, Qt::Key_C);
    ASSERT_EQ(cursors().selectedCursor(), second);
    const QPoint at2 = at1 + QPoint(2, 80);
    QTest::mouseDClick(onScreen.widget, Qt::LeftButton, Qt::NoModifier, at2);
    EXPECT_NEAR(xzOf(second).x(), xAt(at2.x()), kXPerPixel / 2);
    EXPECT_NEAR(xzOf(second).y(), zAt(at2.y()), kZPerPixel / 2);
    render();
    const int sample2 = int(zAt(at2.y()) / kZPerSample);
    reading = committed(second);
    EXPECT_TRUE(reading.found);
    EXPECT_NEAR(reading.amplitude, amplitudeIn(1, sample2), 1e-9);
    EXPECT_EQ(reading.sampleIndex, sample2);
    EXPECT_NEAR(reading.depth, zAt(at2.y()), 1e-9);

    // The distances between the two, as the cursor classes publish them.
    first->rebuildDerivedNodes();
    EXPECT_NEAR(derivedValue(QStringLiteral("H1-H2_dx")), std::fabs(xAt(at1.x()) - xAt(at2.x())), kXPerPixel);
    EXPECT_NEAR(derivedValue(QStringLiteral("H1-H2_dz")), std::fabs(zAt(at1.y()) - zAt(at2.y())), kZPerPixel);

    // The picture: each reference line down its column, each target square
    // round its point; where one's line crosses the other's square the
    // selected one lies on top. The hover crosshair is hidden first, as
    // the mouse leaving the view hides it.
    cursors().hideHoverCursor();
    QImage image = picture(QStringLiteral("second-selected"));
    const QRgb pen1 = penOf(first);
    const QRgb pen2 = penOf(second);
    const QRgb clear = image.pixel(kViewWidth - 5, 5);
    ASSERT_NE(pen1, clear);
    ASSERT_NE(pen2, clear);
    for (int y : {5, 40, 120, 220, 250}) {
        EXPECT_EQ(image.pixel(at1.x(), y), pen1) << "the first's line at row " << y;
        EXPECT_EQ(image.pixel(at2.x(), y), pen2) << "the second's line at row " << y;
    }
    const int s = kHandle;
    for (const QPoint &corner : {QPoint(-s, -s), QPoint(s - 1, s - 1), QPoint(-s, s - 1)}) {
        EXPECT_EQ(image.pixel(at1 + corner), pen1) << "the first's square";
        EXPECT_EQ(image.pixel(at2 + corner), pen2) << "the second's square";
    }
    EXPECT_EQ(image.pixel(at1 + QPoint(-2, -2)), clear) << "inside the square";
    const QPoint onFirstsSquare(at2.x(), at1.y() - s);
    const QPoint onSecondsSquare(at1.x(), at2.y() - s);
    EXPECT_EQ(image.pixel(onFirstsSquare), pen2);
    EXPECT_EQ(image.pixel(onSecondsSquare), pen2);
    cursors().selectCursorAt(cursors().indexOfCursor(first->id()));
    image = picture(QStringLiteral("first-selected"));
    EXPECT_EQ(image.pixel(onFirstsSquare), pen1);
    EXPECT_EQ(image.pixel(onSecondsSquare), pen1);

    // The hover crosshair over free space, dashed; hidden over a target
    // square; back at the mouse away from it. The last position is
    // remembered for every view: one move first.
    const QRgb yellow = penOf(hover);
    const QPoint free(250, 200);
    moveTo(free + QPoint(3, 3));
    moveTo(free);
    ASSERT_TRUE(hover->isVisible());
    image = picture(QStringLiteral("hover"));
    const int dashes = pixelsInColumn(image, free.x(), yellow, 0, free.y() - 30);
    EXPECT_GT(dashes, (free.y() - 30) / 3);
    EXPECT_LT(dashes, free.y() - 35) << "dashed";
    moveTo(at1);
    EXPECT_FALSE(hover->isVisible()) << "over a target square";
    image = picture(QStringLiteral("hover-hidden"));
    EXPECT_EQ(pixelsInColumn(image, free.x(), yellow, 0, free.y() - 30), 0);
    const QPoint away(270, 180);
    moveTo(away);
    EXPECT_TRUE(hover->isVisible());
    image = picture(QStringLiteral("hover-back"));
    EXPECT_GT(pixelsInColumn(image, away.x(), yellow, 0, away.y() - 30), 0);

    // The arrow keys move the selected cursor a pixel's span along each side.
    const QPointF before = xzOf(first);
    QTest::keyClick(onScreen.widget, Qt::Key_Right);
    QTest::keyClick(onScreen.widget, Qt::Key_Down);
    EXPECT_NEAR(xzOf(first).x() - before.x(), kXPerPixel, 1e-9);
    EXPECT_NEAR(xzOf(first).y() - before.y(), kZPerPixel, 1e-9);

    // Deleting the second takes its pair's distances in one change.
    cursors().selectCursorAt(cursors().indexOfCursor(second->id()));
    QSignalSpy changes(file->excludedList(), &hmi::param::Param::nodeChanged);
    QTest::keyClick(onScreen.widget, Qt::Key_Delete);
    EXPECT_EQ(cursors().indexOfCursor(QStringLiteral("second")), -1);
    for (const QString &name : derivedNames())
        EXPECT_FALSE(name.startsWith(QLatin1String("H1-H2"))) << qPrintable(name);
    EXPECT_EQ(changes.count(), 1);
}

} // namespace hyperboliccursorwindowtest
