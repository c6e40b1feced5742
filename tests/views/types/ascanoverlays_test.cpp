// What the A-scan adds to its render list in each pass, and the skip marks
// over it: the leg of the beam through the part wall and one mark more than
// the view's skip count, drawn at the multiples of the leg along the metal
// path; a leg that is not a positive number draws none.
#include "ascanviewfixture.h"

#include "views/framework/renderstate.h"
#include "views/framework/skiplines.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/computedparam.h"

#include <QPainter>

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
    int expected = 0;
    for (const auto &c : cases) {
        (passes.*c.pass)(&state);
        expected += c.added;
        EXPECT_EQ(state.renderList.size(), expected);
    }
}

class AScanSkipTest : public AScanViewTest
{
protected:
    void setPart(int geometry, double thickness, int skips)
    {
        hmi::param::ParamLocker locker;
        PartConfig *part = file->configRoot()->part();
        part->partGeometry()->setValueFromVariant(geometry);
        part->thickness()->setValueFromVariant(thickness);
        view->viewParams()->options()->child(QLatin1String(dataviewoptionkeys::nbSkips))->setValueFromVariant(skips);
    }
    // The columns of the image that hold the skip marks' colour.
    static QList<int> markColumns(const QImage &image)
    {
        const QRgb mark = SkipLines::pen().color().rgb();
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixel(x, y) == mark) {
                    columns.append(x);
                    break;
                }
            }
        }
        return columns;
    }
};

TEST_F(AScanSkipTest, theMarksStandAtMultiplesOfTheLegThroughTheWall)
{
    makeView();
    // The data file's beams run straight down: the leg is the thickness.
    const struct
    {
        const char *what;
        int geometry;
        double thickness;
        int skips;
    } cases[] = {
        {"a flat part", 0, 20.0, 2},
        {"a curved part at 0°", 1, 12.5, 1},
    };
    for (const auto &c : cases) {
        setPart(c.geometry, c.thickness, c.skips);
        double leg = 0.0;
        int count = 0;
        view->skipGeometry(leg, count);
        EXPECT_DOUBLE_EQ(leg, c.thickness) << c.what;
        EXPECT_EQ(count, c.skips + 1) << c.what;

        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            view->paintSkipLines(&painter);
        }
        const QList<int> columns = markColumns(image);
        const double start = view->dataMapping().sampleStart;
        const double end = view->dataMapping().sampleEnd;
        QList<int> expected;
        for (int k = 0; k < count; ++k) {
            const double path = k * leg;
            if (path >= start && path <= end)
                expected.append(int(std::lround((path - start) / (end - start) * (kWidth - 1))));
        }
        ASSERT_FALSE(expected.isEmpty()) << c.what;
        ASSERT_EQ(columns.size(), expected.size()) << c.what;
        for (int i = 0; i < columns.size(); ++i)
            EXPECT_NEAR(columns.at(i), expected.at(i), 1) << c.what;
    }
}

} // namespace

namespace {

// Beams whose angles lie beyond the wall's plane, as a damaged record table
// may give them.
class BackwardBeamsSolver : public RayPathSolver
{
public:
    RayPathStatus solve(const ScanRecord &, bool, bool, BeamRecords &records, bool) override
    {
        for (int b = 0; b < kBeams; ++b) {
            BeamRecord beam;
            beam.receive.endPoint[2] = kBeamDepth;
            beam.receive.setPosition(kBackwardAngle + b);
            beam.transmit = beam.receive;
            records.append(beam);
        }
        return RayPathStatus();
    }
    static constexpr double kBackwardAngle = 120.0;
};

TEST_F(AScanSkipTest, aLegThatIsNoPositiveLengthHasNoMarks)
{
    BackwardBeamsSolver backward;
    RayPathSolver::install(&backward);
    {
        // The opened file's table was computed by the file's own solver.
        hmi::param::ParamLocker locker;
        auto *table = dynamic_cast<hmi::param::ComputedParam *>(scan()->child(QStringLiteral("beamRecords")));
        ASSERT_NE(table, nullptr);
        table->watchedParamChanged(scan()->scanParameters()->separateRxProbe());
    }
    makeView();
    setPart(0, 20.0, 2);
    showFrame(0, 1);
    double leg = 0.0;
    int count = -1;
    view->skipGeometry(leg, count);
    EXPECT_LT(leg, 0.0);
    EXPECT_EQ(count, 0);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        view->paintSkipLines(&painter);
    }
    EXPECT_TRUE(markColumns(image).isEmpty());
    view.reset();
}

} // namespace
