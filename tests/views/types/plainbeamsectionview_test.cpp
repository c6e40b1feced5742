// The plain beam cross-section view made from the cursor of a beam
// cross-section view: the frame that moving that cursor selects, the
// picture of it against the file's samples, the scale record before the
// first layout, the beam of a point on and off the data, and the interface
// culling taken from the cursor's view.
#include "sectionsourcedviewfixture.h"

#include "views/types/hviewoscar.h"

#include "config/layers/cursorreadings.h"

#include "common/loggederrors.h"

namespace {

using namespace viewdatafile;
namespace keys = dataviewoptionkeys;

// Makes the two fill methods callable from the tests whatever access the base gives them, and
// inherits the constructors, through which the fixture builds the view from file key, scan key and
// master name.
class ExposedPlainBeamSectionView : public HViewOscar
{
public:
    using HViewOscar::fillFrameDecoder;
    using HViewOscar::fillFrameSelection;
    using HViewOscar::HViewOscar;
};

using PlainBeamSectionViewTest = SectionSourcedViewTest<ExposedPlainBeamSectionView>;

TEST_F(PlainBeamSectionViewTest, movingTheMasterOnItsViewSelectsTheFrameAtTheNextRead)
{
    makeView();
    makeMade();
    for (const int frame : {0, 6, kFramesPerLine - 1, kFramesPerLine + 3, kFrames - 1}) {
        SCOPED_TRACE(frame);
        showFrame(frame);
        FrameSelection selection;
        // No rendering is asked for between the move and this call: the selection has to follow
        // the master when it is filled.
        made->fillFrameSelection(selection);
        EXPECT_EQ(selection.keys, QVector<quint32>({quint32(frame)}));
    }
}

TEST_F(PlainBeamSectionViewTest, eachReadGivesTheCursorsTheViewsAxesAgainAtItsZoomStep)
{
    makeView();
    makeMade();
    // A copy of the axes the laid-out view gave its cursors, the reference for both steps.
    const AxisPair shown = made->cursorManager().cursorsAxes();
    for (const int step : {1, 3}) {
        SCOPED_TRACE(step);
        made->setZoomStep(step);
        // Axes the view does not show, as a change of the settings leaves
        // them until the next read.
        made->cursorManager().setCursorsAxes(AxisPair());
        // Without this check the test could pass though the read restored nothing.
        ASSERT_FALSE(made->cursorManager().cursorsHoldAxes(shown));
        FrameDecoder decoder;
        {
            HViewLock lock(made.get());
            made->fillFrameDecoder(decoder);
        }
        EXPECT_TRUE(made->cursorManager().cursorsHoldAxes(shown));
        // Restoring the axes must leave the zoom step as it was set, 1 or 3.
        EXPECT_EQ(made->zoomStep(), step);
    }
}

// In mode 0 the beams lie side by side and the samples run down; in mode 2 the beams are stacked
// and the samples run across. The expected colour comes from the file's sample through the view's
// own palette, so this checks placement and not the palette.
TEST_F(PlainBeamSectionViewTest, thePictureIsTheMastersFrameAsColumnsOrRowsOfItsBeams)
{
    makeView();
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        makeMade(mode);
        const int frame = kFramesPerLine + 7;
        showFrame(frame);
        // Lets pending events from the master's move run before the rendering is requested.
        QCoreApplication::processEvents();
        made->resizeContent();
        made->requestRender();
        ASSERT_TRUE(waitForRendering(*made));
        const QImage image = madeImage();
        // The loops below read pixels up to kWidth and kHeight, so another image size has to stop
        // the test.
        ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Multiplying before the integer division spreads the pixels over the beams; x /
                // kWidth alone would be 0 for every x.
                const int beam = mode == 0 ? x * kBeams / kWidth : y * kBeams / kHeight;
                const int sample = mode == 0 ? y * kSamples / kHeight : x * kSamples / kWidth;
                HViewLock lock(made.get());
                const QRgb expected = tableColour(made->geometry().palette, levelIndex(sampleAt(beam, frame, sample)));
                // The count goes up only for a pixel that differs, as && skips it otherwise. The
                // first five are reported one by one, the rest only counted.
                if (image.pixel(x, y) != expected && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y << " of beam " << beam << ", sample " << sample;
            }
        }
        EXPECT_EQ(wrong, 0);
        // The next makeMade would build its view before dropping this one; the reset here ends the
        // old view first.
        made.reset();
    }
}

TEST_F(PlainBeamSectionViewTest, theScaleRecordCarriesTheElementFactorUntilTheFirstLayout)
{
    makeView();
    // Constructed but not laid out, so the record still holds what construction put there: 3
    // pixels a sample and the inverse, 1/3, a line.
    constructMade();
    {
        HViewLock lock(made.get());
        const PixelScale &scale = made->renderSettings().pixelScale;
        EXPECT_FLOAT_EQ(scale.pixelsPerSample, 3.0f);
        EXPECT_FLOAT_EQ(scale.pixelsPerLine, 1.0f / 3.0f);
    }
    // The layout is done by hand from here, with the canvas in place before the sizes are set. The
    // first lock has ended with its block by then.
    made->readFileMode();
    made->postConstruct();
    made->geometry().canvas = new DrawingCanvas(made.get(), kWidth, kHeight);
    made->resize(kWidth, kHeight, nullptr);
    made->resizeContent();
    HViewLock lock(made.get());
    EXPECT_NE(made->renderSettings().pixelScale.pixelsPerSample, 3.0f) << "the layout's scale replaces it";
}

TEST_F(PlainBeamSectionViewTest, aMasterPointOffTheDataLeavesTheBeamOfTheScanLayout)
{
    makeView();
    makeMade();
    FrameDecoder layout;
    made->fillScanLayout(layout);
    struct Case
    {
        // A sample of 0 or more places the point by its indexes; -1 places it at the beam's x, at
        // ten times kBeamDepth.
        const char *what;
        // Placed by its indexes, or by a depth below the beams.
        int sample;
        int beam;
        int decodedBeam;
    };
    const Case cases[] = {
        {"on beam 2", 10, 2, 2},
        {"below the beams", -1, 1, layout.beamIndex},
        {"on beam 3", 0, 3, 3},
    };
    {
        hmi::param::ParamLocker locker;
        // Snapping is turned off before the points are placed, so that the layer does not pull the
        // one below the beams back onto the data.
        static_cast<LayerProperties *>(view->dataSourceNode())->snapToData()->setValue(false);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CursorMeasurements *point = sourcePoint();
        {
            hmi::param::ParamLocker locker;
            if (c.sample >= 0)
                point->setIndexes(c.sample, c.beam);
            else
                point->setCoordinates(c.beam * kBeamPitch, 0.0, 10.0 * kBeamDepth);
            // Confirms that the placement gave the state the case is about, before the decoder is
            // filled.
            ASSERT_EQ(point->onData()->variantValue().toBool(), c.sample >= 0);
        }
        FrameDecoder decoder;
        {
            HViewLock lock(made.get());
            made->fillFrameDecoder(decoder);
        }
        EXPECT_EQ(decoder.beamIndex, c.decodedBeam);
    }
    // The layout's beam must differ from 1, the beam at the off-data point's x, and from 2, the
    // beam of the case before. Otherwise a view that went by x alone, or kept its last beam, would
    // pass the middle case.
    EXPECT_NE(layout.beamIndex, 1);
    EXPECT_NE(layout.beamIndex, 2);
}

TEST_F(PlainBeamSectionViewTest, theInterfaceCullingFollowsTheMastersView)
{
    makeView();
    struct Case
    {
        const char *what;
        // The option's value on the source's view before the made view is constructed, and the
        // made view's own value before postConstruct.
        bool source;
        bool own;
    };
    const Case cases[] = {
        {"on from the source", true, false},
        {"off from the source", false, true},
        {"the same on both", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setCulling(*view, c.source);
        constructMade();
        // In the first two cases the own value differs from the source's, so postConstruct has to
        // overwrite it: with source on and own off, the result is on.
        setCulling(*made, c.own);
        made->postConstruct();
        EXPECT_EQ(culling(*made), c.source);
        // A change on this view alone is undone by the next run.
        setCulling(*made, !c.source);
        made->refreshDisplaySettings();
        EXPECT_EQ(culling(*made), c.source);
        // A change on the source's view reaches this view from the event loop.
        setCulling(*view, !c.source);
        // The change arrives through the event loop, so the wait runs the events at each try
        // instead of reading the option once.
        EXPECT_TRUE(waitUntil([this, &c] {
            QCoreApplication::processEvents();
            return culling(*made) == !c.source;
        }));
        // Ends this view before the next case sets the source's option again.
        made.reset();
    }
}

} // namespace
