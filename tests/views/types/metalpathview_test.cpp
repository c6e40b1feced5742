// The scan-axis view over metal path drawn from the view tests' data file:
// the samples of the beam under the master's first point, frame by frame
// along the point's scan line; the frames it reads and the beam it decodes.
#include "cursorlineviewfixture.h"

#include "views/types/hviewfoxtrot.h"

namespace metalpathviewtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

using MetalPathViewTest = CursorLineViewTest;

// The view is made once and only its master's first point moves between the cases, so a later case
// passes only if the new rendering takes up the point's new line and beam.
TEST_F(MetalPathViewTest, eachFramesColumnShowsTheSamplesOfTheBeamUnderTheMastersFirstPoint)
{
    struct Case
    {
        const char *what;
        int line;
        int beam;
        int otherBeam; // whose peaks stay dark
    };
    const Case cases[] = {
        {"beam 2 on line 1", 1, 2, 1},
        {"moved to beam 1", 1, 1, 2},
        {"beam 3 on line 0", 0, 3, 0},
    };
    makeView<HViewFoxtrot>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        placeFirstPoint(c.line, 20, c.beam);
        render();
        {
            // The lock covers the read of the render data and ends with the block, before the
            // pixels are compared.
            HViewLock lock(view.get());
            ASSERT_EQ(view->renderData().frames.size(), kFramesPerLine);
        }
        for (const int i : {0, 3, 17, kFramesPerLine - 1}) {
            const int frame = c.line * kFramesPerLine + i;
            // Two columns a frame, a row a sample.
            const int column = 2 * i;
            EXPECT_EQ(pixel(column, peakSample(c.beam, frame)), colourOf(peakLevel(c.beam))) << "frame " << frame;
            // The second column is read at the row where the other beam peaks in the same frame. A
            // view that decoded that beam would show its peak level here.
            EXPECT_EQ(pixel(column + 1, peakSample(c.otherBeam, frame)), colourOf(kLowLevel)) << "frame " << frame;
        }
    }
}

TEST_F(MetalPathViewTest, theFrameListIsTheShownWindowOfTheFirstPointsLine)
{
    struct Case
    {
        const char *what;
        int line;
        int firstShown;
        quint32 shown;
        quint32 firstFrame;
    };
    const Case cases[] = {
        {"line 0 from its first frame", 0, 0, kFramesPerLine, 0},
        {"line 0 from frame 5", 0, 5, 20, 5},
        {"line 1 from frame 10", 1, 10, 30, kFramesPerLine + 10},
    };
    auto *metal = makeView<HViewFoxtrot>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        placeFirstPoint(c.line, 20, 2);
        DataMapping &mapping = view->dataMapping();
        mapping.positionCount = kFramesPerLine;
        mapping.firstFrameIndex = c.firstShown;
        mapping.frameCount = c.shown;
        FrameSelection selection;
        metal->fillFrameSelection(selection);
        EXPECT_EQ(selection.store, file->frameStore());
        // Stops on a wrong size, since the loop below would pass on an empty list.
        ASSERT_EQ(selection.keys.size(), int(c.shown));
        for (int i = 0; i < selection.keys.size(); ++i)
            EXPECT_EQ(selection.keys.at(i), c.firstFrame + quint32(i)) << i;
    }
}

TEST_F(MetalPathViewTest, aFirstPointOffTheDataKeepsTheBeamOfTheScansLayout)
{
    auto *metal = makeView<HViewFoxtrot>();
    FrameDecoder laidOut;
    // The beam that the scan layout gives by itself, kept to compare with the fallback at the end.
    view->fillScanLayout(laidOut);
    placeFirstPoint(0, 20, 2);
    FrameDecoder decoder;
    metal->fillFrameDecoder(decoder);
    EXPECT_EQ(decoder.beamIndex, 2) << "the point's beam";
    // A cursor whose points were never placed lies on no beam.
    const QString unplaced = source->cursorManager().addCursor(boxKind, -1);
    ASSERT_FALSE(unplaced.isEmpty());
    {
        ParamLocker locker;
        auto *layer = static_cast<LayerProperties *>(file->liveDataSource()->cursors()->child(unplaced));
        // The case needs a point off the data; the check comes before the cursor becomes the
        // master.
        ASSERT_FALSE(layer->point(0)->onData()->variantValue().toBool());
        ASSERT_TRUE(view->viewParams()->masterCursor()->setTargetName(unplaced));
    }
    // A fresh decoder, so that beam 2 from the read above cannot carry over.
    FrameDecoder off;
    metal->fillFrameDecoder(off);
    EXPECT_EQ(off.beamIndex, laidOut.beamIndex);
    EXPECT_EQ(off.beamCountCap, kBeams);
}

TEST_F(MetalPathViewTest, aPointStandsAtItsFramesColumnAndItsSamplesRow)
{
    makeView<HViewFoxtrot>();
    render();
    const int frame = 13;
    const int sample = 41;
    {
        ParamLocker locker;
        CursorMeasurements *first = box()->point(0);
        first->setPosition(0.0, frame * kAxisStep);
        first->setIndexes(sample, 2);
        // The position 13 * kAxisStep has to come back as step 13, or the column expected below
        // would belong to another frame.
        ASSERT_EQ(first->scanStep()->value(), frame);
    }
    // Start values outside the accepted ranges, so a call that leaves them unset fails.
    int x = -7;
    int y = -7;
    view->pixelOfPoint(box()->point(0), x, y);
    // Frame 13 takes columns 26 and 27; the right edge, 28, is accepted too, and the row may be
    // one off sample 41.
    EXPECT_GE(x, 2 * frame);
    EXPECT_LE(x, 2 * frame + 2);
    EXPECT_NEAR(y, sample, 1);
}

} // namespace metalpathviewtest
