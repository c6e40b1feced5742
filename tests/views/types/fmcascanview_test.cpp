// The A-scan view on an FMC data file: the beam under the master cursor is
// read where the scan's fixed layout places it (a run of the box's depth
// points per beam), not where the group header's own A-scan length would.
#include "../canvascopy.h"
#include "../waitforrendering.h"
#include "common/screenshots.h"

#include "compute/tfm/fmcdatafile.h"

#include "compute/installcomputations.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/viewappearance.h"
#include "views/types/hviewalpha.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/fmc/fmcreconstructionlibrary.h"
#include "config/fmc/fmcscanparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/scan/esbtlawset.h"
#include "config/scan/focallawsource.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/lawrecordbuilder.h"
#include "config/scan/raypathsolver.h"
#include "document/filenode.h"
#include "document/frames/groupheader.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using hmi::param::ParamLocker;

constexpr int kWidth = 320;
constexpr int kHeight = 200;
constexpr int kPenReach = 1;

// The largest sample of a run and where it lies in the run (the first of
// equals).
struct RunPeak
{
    int sample = 0;
    qint16 value = 0;
};

RunPeak peakOf(const std::vector<qint16> &all, qint64 start, qint64 count)
{
    const auto first = all.begin() + start;
    const auto best = std::max_element(first, first + count);
    return {int(best - first), *best};
}

class FmcAScanViewTest : public FmcDataFileTest
{
protected:
    // The scan's set-up and beams come from the computations, installed as
    // the program's start-up does, and removed again for the tests after.
    void SetUp() override
    {
        installComputations();
        FmcDataFileTest::SetUp();
    }

    void TearDown() override
    {
        view.reset();
        QCoreApplication::removePostedEvents(nullptr);
        FmcDataFileTest::TearDown();
        FmcReconstructionLibrary::install(nullptr);
        FocalLawSource::installCustomMaker(nullptr);
        EsbtLawSet::installBeamMaker(nullptr);
        RayPathSolver::install(nullptr);
        LawRecordBuilder::install(nullptr);
    }

    // The view, which shows A-scans of `samples` samples.
    void makeView(int samples)
    {
        QString fileKey;
        QString scanKey;
        {
            ParamLocker locker;
            AnalysisStateLeaf *mode = file->configRoot()->analysisState();
            const FourWayChoiceM analysis = AcquiringAnalysisState;
            ASSERT_TRUE(mode->value() == analysis || mode->setValue(analysis));
            fileKey = file->objectName();
            scanKey = scan()->objectName();
        }
        view.reset(new HViewAlpha(fileKey, scanKey));
        view->readFileMode();
        view->postConstruct();
        view->rebuildDataMapping();
        view->refreshScanAxis();
        view->applyLayoutMode(0, true);
        {
            HViewLock lock(view.get());
            ASSERT_EQ(view->dataMapping().sampleCount, quint32(samples)) << "a beam is a run of the layout";
            ASSERT_EQ(view->geometry().lastIndex, samples - 1);
        }
        view->geometry().canvas = new DrawingCanvas(view.get(), kWidth, kHeight);
        view->resize(kWidth, kHeight, nullptr);
        view->updateScales();
        view->resetLevelTables();
        if (view->renderThread()->isRunning()) {
            ASSERT_TRUE(waitForRenderThread(*view));
        }
    }

    // Frame 0 and the beam under point 0 of the master cursor, drawn.
    void showBeam(int beam)
    {
        {
            ParamLocker locker;
            CursorMeasurements *point = static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
            point->setPosition(0.0, 0.0);
            point->setIndexes(0, beam);
        }
        ASSERT_EQ(view->shownFrame(), 0);
        ASSERT_EQ(view->shownBeam(), beam);
        view->resizeContent();
        view->requestRender();
        ASSERT_TRUE(waitForRendering(*view));
    }

    // The samples of frame 0's group, all A-scans end to end.
    std::vector<qint16> writtenSamples() const
    {
        const QByteArray frame = writtenFrame(0);
        const GroupHeader group = GroupHeader::at(frame.constData(), frame.size());
        std::vector<qint16> samples(size_t(group.beamCount()) * group.samplesPerBeam());
        std::memcpy(samples.data(), group.sampleArea(), 2 * samples.size());
        return samples;
    }

    static bool isCurve(const QImage &image, int x, int y)
    {
        const QRgb colour = 0xFF000000u | viewAppearance().aScanLineColor;
        return image.rect().contains(x, y) && image.pixel(x, y) == colour;
    }

    // The curve's top-most row.
    static int topRowOf(const QImage &image)
    {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (isCurve(image, x, y))
                    return y;
            }
        }
        return -1;
    }

    // A pixel of the curve within the pen's reach of the point.
    static bool curveNear(const QImage &image, const QPoint &point)
    {
        for (int dy = -kPenReach; dy <= kPenReach; ++dy) {
            for (int dx = -kPenReach; dx <= kPenReach; ++dx) {
                if (isCurve(image, point.x() + dx, point.y() + dy))
                    return true;
            }
        }
        return false;
    }

    // Where the view draws sample i of value v.
    QPoint pixelOf(int i, qint16 v) const
    {
        HViewLock lock(view.get());
        const ViewGeometry &geometry = view->geometry();
        return QPoint(geometry.sampleTable.value(i, -1), geometry.levelTable.value(quint16(v), -1));
    }

    std::unique_ptr<HViewAlpha> view;
};

TEST_F(FmcAScanViewTest, theShownBeamIsTheRunOfDepthPointsTheFixedLayoutPlacesAtTheBeamsColumn)
{
    int depthPoints = 0;
    int columns = 0;
    {
        ParamLocker locker;
        depthPoints = fmc()->tfmComputedCountSecond();
        columns = fmc()->tfmComputedCountFirst();
    }
    // The layout's runs are shorter than the recorded A-scans, so the two
    // placements part from beam 1 on.
    ASSERT_GT(aScanLength, depthPoints);
    const std::vector<qint16> samples = writtenSamples();
    ASSERT_GE(qint64(samples.size()), qint64(columns) * depthPoints);

    makeView(depthPoints);
    int checked = 0;
    for (int beam = 1; beam < columns; ++beam) {
        const RunPeak placed = peakOf(samples, qint64(beam) * depthPoints, depthPoints);
        const RunPeak header = peakOf(samples, qint64(beam) * aScanLength, depthPoints);
        const QPoint expected = pixelOf(placed.sample, placed.value);
        const QPoint misplaced = pixelOf(header.sample, header.value);
        // A run without an echo draws a flat line, and a beam whose run read
        // by the header's A-scan length peaks at the same pixel tells the
        // placements apart no better.
        if (placed.value <= 0
            || std::abs(misplaced.x() - expected.x()) + std::abs(misplaced.y() - expected.y()) <= 4 * kPenReach)
            continue;
        SCOPED_TRACE(testing::Message() << "beam " << beam);
        showBeam(beam);
        ASSERT_EQ(pixelOf(placed.sample, placed.value), expected) << "the view's scales stay";
        const QImage image = canvasCopy(*view);
        Screenshots::keep(image, QStringLiteral("FmcAScanViewTest_beam%1").arg(beam));
        // The curve rises no higher than the peak's level, and passes
        // through it at the peak's column.
        EXPECT_NEAR(topRowOf(image), expected.y(), kPenReach);
        EXPECT_TRUE(curveNear(image, expected)) << "at " << expected.x() << ", " << expected.y();
        if (++checked == 2)
            break;
    }
    EXPECT_EQ(checked, 2) << "the file holds two beams with an echo in their run";
}

} // namespace
