// The extracted region view on an FMC data file written with the program's
// own writers, following a gate of an A-scan of the file: a frame's column
// shows, in each beam's band of rows, the largest sample the gate finds in
// the run of depth points the scan's fixed layout places for that beam.
#include "../../compute/tfm/fmcdatafile.h"
#include "../waitforrendering.h"
#include "spreadlevels.h"

#include "compute/installcomputations.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/gatecursor.h"
#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/linebuffer.h"
#include "views/types/hviewalpha.h"
#include "views/types/hviewjuliett.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/fmc/fmcreconstructionlibrary.h"
#include "config/fmc/fmcscanparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/scan/esbtlawset.h"
#include "config/scan/focallawsource.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/lawrecordbuilder.h"
#include "config/scan/raypathsolver.h"
#include "document/filenode.h"
#include "document/frames/groupheader.h"

#include "param/core/paramlocker.h"
#include "param/enums/analysisstate.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace extractedregionfmcframetest {

using hmi::param::ParamLocker;

constexpr int kWidth = 20;
// One row per beam band of at least two pixels.
constexpr int kBandHeight = 4;

class ExtractedRegionFmcFrameTest : public FmcDataFileTest
{
protected:
    void SetUp() override
    {
        installComputations();
        FmcDataFileTest::SetUp();
        GateCursor::registerKind();
    }

    void TearDown() override
    {
        region.reset();
        ascan.reset();
        QCoreApplication::removePostedEvents(nullptr);
        HViewCursorManager::registerKind(GateCursor::gateKind, nullptr);
        FmcDataFileTest::TearDown();
        FmcReconstructionLibrary::install(nullptr);
        FocalLawSource::installCustomMaker(nullptr);
        EsbtLawSet::installBeamMaker(nullptr);
        RayPathSolver::install(nullptr);
        LawRecordBuilder::install(nullptr);
    }

    // The A-scan with a gate over every depth point at level 0, and the
    // region view that follows the gate.
    void makeViews()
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
            depthPoints = fmc()->tfmComputedCountSecond();
            beams = fmc()->tfmComputedCountFirst();
        }
        ascan.reset(new HViewAlpha(fileKey, scanKey));
        ascan->readFileMode();
        ascan->postConstruct();
        const QString id = ascan->addGateCursor(-1);
        ASSERT_FALSE(id.isEmpty());
        HViewCursorManager &cursors = ascan->cursorManager();
        auto *gate = dynamic_cast<GateCursor *>(cursors.cursorAt(cursors.indexOfCursor(id)));
        ASSERT_NE(gate, nullptr);
        QString gateKey;
        {
            ParamLocker locker;
            auto *layer = dynamic_cast<TwoPointCursorProperties *>(gate->layer());
            ASSERT_NE(layer, nullptr);
            layer->point(0)->sampleIndex()->setValue(0);
            layer->point(1)->sampleIndex()->setValue(depthPoints - 1);
            layer->point(0)->amplitude()->setValue(0.0);
            gateKey = layer->objectName();
        }
        region.reset(new HViewJuliett(fileKey, scanKey, gateKey));
        spreadLevelsOverPalette(*region);
        region->readFileMode();
        region->postConstruct();
        region->applyLayoutMode(0, true);
        height = kBandHeight * beams;
        {
            HViewLock lock(region.get());
            region->geometry().width = kWidth;
            region->geometry().height = height;
            if (!region->geometry().canvas)
                region->geometry().canvas = new DrawingCanvas(region.get(), kWidth, height);
        }
        region->resizeContent();
        region->requestRender();
        ASSERT_TRUE(waitForRendering(*region));
    }

    // The samples of a frame's group, all A-scans end to end.
    std::vector<qint16> writtenSamples(int frame) const
    {
        const QByteArray bytes = writtenFrame(frame);
        const GroupHeader group = GroupHeader::at(bytes.constData(), bytes.size());
        std::vector<qint16> samples(size_t(group.beamCount()) * group.samplesPerBeam());
        std::memcpy(samples.data(), group.sampleArea(), 2 * samples.size());
        return samples;
    }

    // The largest sample of the beam's run: what a gate at level 0 finds on
    // the unrectified signal.
    qint16 runHighest(const std::vector<qint16> &samples, int beam) const
    {
        const auto first = samples.begin() + qint64(beam) * depthPoints;
        return *std::max_element(first, first + depthPoints);
    }

    QRgb colourOf(int level)
    {
        HViewLock lock(region.get());
        return tableColour(region->geometry().palette, levelIndex(level));
    }

    QRgb pixel(int x, int y)
    {
        HViewLock lock(region.get());
        std::lock_guard<DrawingCanvas> canvasLock(*region->geometry().canvas);
        return region->geometry().canvas->image()->pixel(x, y);
    }

    std::unique_ptr<HViewAlpha> ascan;
    std::unique_ptr<HViewJuliett> region;
    int depthPoints = 0;
    int beams = 0;
    int height = 0;
};

TEST_F(ExtractedRegionFmcFrameTest, aBeamsBandShowsTheLargestSampleOfItsRunInTheGate)
{
    makeViews();
    {
        HViewLock lock(region.get());
        ASSERT_EQ(region->geometry().lineCount, beams) << "one line a grid point across";
    }
    const std::vector<qint16> samples = writtenSamples(0);
    ASSERT_GE(qint64(samples.size()), qint64(beams) * depthPoints);
    // A beam whose sample differs in colour from its neighbours' tells the
    // bands apart.
    int checked = 0;
    for (int beam = 1; beam + 1 < beams && checked < 2; ++beam) {
        const QRgb expected = colourOf(runHighest(samples, beam));
        if (expected == colourOf(runHighest(samples, beam - 1)) || expected == colourOf(runHighest(samples, beam + 1)))
            continue;
        SCOPED_TRACE(testing::Message() << "beam " << beam << " sample " << runHighest(samples, beam));
        EXPECT_EQ(pixel(0, beam * kBandHeight + kBandHeight / 2), expected);
        ++checked;
    }
    EXPECT_EQ(checked, 2) << "the frame holds beams whose samples the palette tells apart";
}

} // namespace extractedregionfmcframetest
