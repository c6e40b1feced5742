// What the A-scan adds to its render list in each pass, and the skip marks
// over it: the leg of the beam through the part wall and one mark more than
// the view's skip count, drawn at the multiples of the leg along the metal
// path; a leg that is not a positive number draws none.
#include "ascanviewfixture.h"

#include "views/framework/gridoptions.h"
#include "views/framework/renderstate.h"
#include "views/framework/skiplines.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/part/partlengthleaves.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/computedparam.h"
#include "param/enums/analysisstate.h"

#include <QPainter>
#include <QStringList>

#include <cmath>

namespace {

using namespace viewdatafile;

class PassesOfAScan : public HViewAlpha
{
public:
    using HViewAlpha::HViewAlpha;
    using HViewAlpha::renderPass0;
    using HViewAlpha::renderPass1;
    using HViewAlpha::renderPass2;
    using HViewAlpha::renderPass3;
};

TEST_F(AScanViewTest, eachRenderPassAddsItsOwnSteps)
{
    ASSERT_TRUE(enterAnalysisMode());
    PassesOfAScan passes(fileKey, scanKey);
    RenderState state(1, 2);
    const struct
    {
        void (PassesOfAScan::*pass)(RenderState *);
        int added;
    } cases[] = {{&PassesOfAScan::renderPass0, 3},
                 {&PassesOfAScan::renderPass1, 1},
                 {&PassesOfAScan::renderPass2, 1},
                 {&PassesOfAScan::renderPass3, 1}};
    // All passes share one state, so the size must grow 3, 4, 5, 6. A pass that emptied the list
    // would fail as well.
    int expected = 0;
    for (const auto &c : cases) {
        (passes.*c.pass)(&state);
        expected += c.added;
        EXPECT_EQ(state.renderList.size(), expected);
    }
}

class AScanRenderListTest : public AScanViewTest
{
protected:
    QStringList workOf(PassesOfAScan &passes, const RenderStep &step, int frame);
};

// What one step of the render list does, run alone on a canvas of one colour
// with the frame of beam 2, an envelope of beam 1, a reference of beam 3 and
// a grid line: the marks of its work.
QStringList AScanRenderListTest::workOf(PassesOfAScan &passes, const RenderStep &step, int frame)
{
    // Stands for "not painted over": if the probe pixel still has this colour after the step, the
    // step did not clear the canvas.
    constexpr QRgb marker = 0xFF123456;
    constexpr int gridColumn = 5;
    const auto asVector = [](const std::vector<qint16> &samples) {
        return QVector<qint16>(samples.begin(), samples.end());
    };
    // Envelope, frame and reference come from three different beams, so that each curve can be
    // recognised by its own peak.
    const QVector<qint16> envelope = asVector(beamSamples(1, frame));
    const std::vector<qint16> shown = beamSamples(2, frame);
    HViewLock lock(&passes);
    ViewGeometry &geometry = passes.geometry();
    geometry.envelopeMax = envelope;
    geometry.envelopeMin.clear();
    geometry.referenceCurve = asVector(beamSamples(3, frame));
    // The envelope is kept while its optional pass is on.
    geometry.optionalPassA = true;
    geometry.gridOptions->verticalLines = true;
    geometry.gridXPositions = {gridColumn};
    {
        // The canvas is locked for the fill only and released before the step runs; it is locked
        // again below to read the pixels.
        std::lock_guard<DrawingCanvas> canvasLock(*geometry.canvas);
        geometry.canvas->image()->fill(marker);
    }
    RenderInput input;
    input.kind = RenderInput::Frame;
    input.frame = SampleBlock::owning(quint32(shown.size()), 0, 0, 0);
    std::copy(shown.begin(), shown.end(), input.frame.mutableSamples());
    step(passes.dataMapping(), geometry, input);

    std::lock_guard<DrawingCanvas> canvasLock(*geometry.canvas);
    // All checks for drawing compare with this pixel rather than with the marker, so they work
    // whether or not the step cleared the canvas.
    const QImage &image = *geometry.canvas->image();
    // A column that nothing but a clear reaches.
    const QRgb untouched = image.pixel(kWidth - 1, kHeight / 3);
    // Accepts a hit one pixel away in any direction, which allows for rounding. The bounds check
    // keeps pixel() inside the image for a peak at the edge.
    const auto drawnNear = [&](QPoint at) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const QPoint p = at + QPoint(dx, dy);
                if (image.rect().contains(p) && image.pixel(p) != untouched)
                    return true;
            }
        }
        return false;
    };
    QStringList work;
    if (untouched != marker)
        work << QStringLiteral("clears");
    if (image.pixel(gridColumn, kHeight / 3) != untouched)
        work << QStringLiteral("grid");
    // The envelope was filled from beam 1 and the frame holds beam 2, so a step that merges the
    // frame into it must change it.
    if (geometry.envelopeMax != envelope)
        work << QStringLiteral("keeps the envelope");
    const struct
    {
        const char *name;
        int beam;
    } curves[] = {{"curve", 2}, {"envelope", 1}, {"reference", 3}};
    // The marks are collected in a fixed order, and the expected lists are compared in that order.
    for (const auto &curve : curves) {
        if (drawnNear(passes.samplePixel(peakSample(curve.beam, frame), peakLevel(curve.beam))))
            work << QLatin1String(curve.name);
    }
    return work;
}

TEST_F(AScanRenderListTest, eachRenderPassAddsTheStepsOfItsOwnWork)
{
    ASSERT_TRUE(enterAnalysisMode());
    PassesOfAScan passes(fileKey, scanKey);
    layOut(passes, 0);
    // workOf() dereferences the grid options, so they must exist after the layout.
    ASSERT_NE(passes.geometry().gridOptions, nullptr);
    const struct
    {
        const char *what;
        void (PassesOfAScan::*pass)(RenderState *);
        QList<QStringList> steps;
    } cases[] = {
        {"pass 0: the picture anew, the grid, the envelope raised by the frame",
         &PassesOfAScan::renderPass0,
         {{"clears"}, {"grid"}, {"keeps the envelope"}}},
        {"pass 1: the frame's curve", &PassesOfAScan::renderPass1, {{"curve"}}},
        {"pass 2: the envelope", &PassesOfAScan::renderPass2, {{"envelope"}}},
        {"pass 3: the reference curve", &PassesOfAScan::renderPass3, {{"reference"}}},
    };
    RenderState state(1, 2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The list keeps the steps of earlier passes; this pass's own steps start at this index.
        const int before = state.renderList.size();
        (passes.*c.pass)(&state);
        // Also keeps the indexing below within the list.
        ASSERT_EQ(state.renderList.size() - before, c.steps.size());
        for (int i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(workOf(passes, state.renderList.at(before + i), 7), c.steps.at(i)) << "step " << i;
    }
}

// Beams at one angle, as the beam-angle reading of point 0 takes it.
class AngledBeamsSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, const RayPathStart &, const RayPathStart &, bool, bool,
                        BeamRecords &records, bool) override
    {
        for (int b = 0; b < kBeams; ++b) {
            BeamRecord beam;
            beam.receive.endPoint[2] = kBeamDepth;
            // The angles grow with the beams, as the lookups want them.
            beam.receive.setPosition(degrees + b * 1e-9);
            beam.transmit = beam.receive;
            records.append(beam);
        }
        return RayPathStatus();
    }
    double degrees = 0.0;
};

TEST(AScanSkipGeometryTest, aBeamWithoutALegThroughTheWallHasNoMarks)
{
    const double deg = M_PI / 180.0;
    const struct
    {
        const char *what;
        bool curved;
        double thickness, radius, degrees;
        int skips;
        double leg; // NaN: not a leg to check
        // With a usable leg there is one mark more than skips, as the start of the path has one
        // too: 2 skips give marks at 0, 1 and 2 legs. At 45° through a wall of 20 the leg is 20 /
        // cos 45°, about 28.28. In the solid bar it is the chord 2 × 20 × cos 30°, about 34.64.
        int marks;
    } cases[] = {
        {"a flat part at 45°", false, 20.0, 0.0, 45.0, 2, 20.0 / std::cos(45.0 * deg), 3},
        {"a flat part at 90°", false, 20.0, 0.0, 90.0, 2, NAN, 0},
        {"a curved part at 90°", true, 10.0, 50.0, 90.0, 2, NAN, 0},
        {"a flat part tilted past 90°", false, 20.0, 0.0, 91.0, 2, NAN, 0},
        {"a curved part at 0°", true, 10.0, 50.0, 0.0, 1, 10.0, 2},
        {"a solid bar at 30°", true, 20.0, 20.0, 30.0, 2, 2 * 20.0 * std::cos(30.0 * deg), 3},
        {"a curved part of no radius", true, 10.0, 0.0, 30.0, 2, NAN, 0},
        {"a curved part of a negative radius", true, 10.0, -5.0, 30.0, 2, NAN, 0},
        {"a wall thicker than the radius", true, 30.0, 20.0, 10.0, 2, NAN, 0},
        {"a wall more than twice the radius", true, 50.0, 20.0, 10.0, 2, NAN, 0},
    };
    for (const auto &c : cases) {
        double leg = -1.0;
        // No case expects -1, so a count that was never written fails.
        int count = -1;
        HViewAlpha::skipGeometry(c.curved, c.thickness, c.radius, c.degrees * deg, c.skips, leg, count);
        EXPECT_EQ(count, c.marks) << c.what;
        if (!std::isnan(c.leg)) {
            EXPECT_NEAR(leg, c.leg, 1e-9) << c.what;
        }
    }
}

class AScanSkipTest : public AScanViewTest
{
protected:
    void TearDown() override
    {
        view.reset();
        AScanViewTest::TearDown();
    }

    // The beams of the scan at the angle from now on; point 0 on beam 0.
    void useBeamAngle(double degrees)
    {
        // The angle has to be set before the table is told to recompute, because the solver reads
        // it while solving.
        angled.degrees = degrees;
        RayPathSolver::install(&angled);
        {
            hmi::param::ParamLocker locker;
            auto *table = dynamic_cast<hmi::param::ComputedParam *>(scan()->child(QStringLiteral("beamRecords")));
            // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
            ASSERT_NE(table, nullptr);
            // Installing a solver changes no parameter, so the computed table is told that one it
            // watches has changed. Otherwise it could keep the beams of the previous angle.
            table->watchedParamChanged(scan()->scanParameters()->separateRxProbe());
        }
        showFrame(0, 0);
    }
    // The part of the view's file, set while the file is not analysed (its
    // geometry is locked then), and a new view of it with the skip count.
    void viewPart(int geometry, double thickness, int skips)
    {
        // The old view is gone before the part under it changes.
        view.reset();
        {
            hmi::param::ParamLocker locker;
            file->configRoot()->analysisState()->setValue(StoppedAnalysisState);
            PartConfig *part = file->configRoot()->part();
            part->partGeometry()->setValue(ThreeWayChoiceE(geometry));
            part->thickness()->setValueFromVariant(thickness);
        }
        makeView();
        hmi::param::ParamLocker locker;
        // Shows that the part took the new geometry; a refused write would leave the case running
        // on the previous one.
        ASSERT_EQ(file->configRoot()->part()->partGeometry()->variantValue().toInt(), geometry);
        view->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::nbSkips))->setValueFromVariant(skips);
    }
    double outerRadius() const
    {
        hmi::param::ParamLocker locker;
        auto *radius = file->configRoot()->part()->radius();
        // The radius is brought up to date before it is read, since the part may have changed
        // since the last reading.
        radius->updateIfNeeded();
        return radius->variantValue().toDouble();
    }
    // The columns of the image that hold the skip marks' colour.
    QList<int> markColumns()
    {
        // The marks are painted alone on white, so no curve or grid can be mistaken for them. In
        // this format pixel() returns an opaque colour, which can be compared directly with the
        // pen's rgb().
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter must be finished before the image is read, hence the scope.
            QPainter painter(&image);
            view->paintSkipLines(&painter);
        }
        const QRgb mark = SkipLines::pen().color().rgb();
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y) == mark) {
                    columns.append(x);
                    // One hit is enough, so a column is listed once and the list rises from left
                    // to right.
                    break;
                }
            }
        }
        return columns;
    }

    AngledBeamsSolver angled;
};

TEST_F(AScanSkipTest, theMarksStandAtMultiplesOfTheLegThroughTheWall)
{
    // Used here to choose a thickness of half the radius. The loop reads the radius again after
    // the part is set.
    const double h = outerRadius();
    ASSERT_GT(h, 0.0);
    const double deg = M_PI / 180.0;
    const struct
    {
        const char *what;
        int geometry;
        double thickness;
        double degrees;
        int skips;
        double leg;
        int marks;
    } cases[] = {
        {"a flat part at 45°", 0, 20.0, 45.0, 2, 20.0 / std::cos(45.0 * deg), 3},
        {"a flat part at 0°", 0, 20.0, 0.0, 1, 20.0, 2},
        {"a curved part at 0°", 1, 12.5, 0.0, 1, 12.5, 2},
        // The leg of this case follows the radius of the part as set.
        {"a curved part the beam crosses past its inner wall", 1, h / 2, 45.0, 2, 0.0, 3},
        {"a beam turned back from the wall", 0, 20.0, 120.0, 2, 20.0 / std::cos(120.0 * deg), 0},
        // Its leg is left unchecked: a right angle's cosine is not 0 in
        // doubles.
        {"a beam along the wall", 0, 20.0, 90.0, 2, NAN, 0},
    };
    for (const auto &c : cases) {
        // The part comes before the angle: this makes a new view, and useBeamAngle() then shows
        // frame 0 and beam 0 in it.
        viewPart(c.geometry, c.thickness, c.skips);
        useBeamAngle(c.degrees);
        double expectedLeg = c.leg;
        if (c.geometry != 0 && c.degrees != 0.0) {
            const double radius = outerRadius();
            // Checks that the beam misses the inner wall, so that the leg is a chord of the outer
            // circle. With a thickness of half the radius the limit is asin(0.5) = 30°, and 45°
            // lies beyond it.
            ASSERT_GT(c.degrees * deg, std::asin((radius - c.thickness) / radius)) << c.what;
            expectedLeg = 2 * radius * std::cos(c.degrees * deg);
        }
        double leg = 0.0;
        int count = -1;
        view->skipGeometry(leg, count);
        // The turned-back beam is checked too: 20 / cos 120° is -40, a leg that is reported
        // although it gives no marks.
        if (!std::isnan(c.leg)) {
            EXPECT_NEAR(leg, expectedLeg, 1e-9) << c.what;
        }
        EXPECT_EQ(count, c.marks) << c.what;

        const QList<int> columns = markColumns();
        const double start = view->dataMapping().sampleStart;
        const double end = view->dataMapping().sampleEnd;
        QList<int> expected;
        for (int k = 0; k < count; ++k) {
            const double path = k * leg;
            // A mark outside the displayed stretch of path is not expected. Inside it, the start
            // falls on column 0 and the end on column kWidth - 1.
            if (path >= start && path <= end)
                expected.append(int(std::lround((path - start) / (end - start) * (kWidth - 1))));
        }
        // With a count of 0 the expected list is empty, so a single stray mark fails here. It also
        // demands marks one column wide, as a wider one would be listed more than once.
        ASSERT_EQ(columns.size(), expected.size()) << c.what;
        for (int i = 0; i < columns.size(); ++i)
            EXPECT_NEAR(columns.at(i), expected.at(i), 1) << c.what;
    }
}

} // namespace
