// The beam cross-sections of view types 3, 4 and 19 when their render thread
// brings a frame of an older settings generation, as a frame read before a
// change of the view's settings reaches it: the view's reset asks for a
// rendering of its own settings, and the frame is drawn again at the view's
// zoom step, without a new layout that would make the next frames stale.
#include "sectionsourcedviewfixture.h"

#include "views/types/hviewcharlie.h"
#include "views/types/hviewoscar.h"

#include <functional>

namespace {

using namespace viewdatafile;
namespace keys = dataviewoptionkeys;

class BeamSectionResetTest : public BeamSectionViewTest
{
protected:
    void TearDown() override
    {
        shown.reset();
        BeamSectionViewTest::TearDown();
    }

    // The pixels of the view's picture that are not the colour of the
    // file's sample of the frame, the beams across; the first five fail the
    // test.
    static int misdrawnPixels(HView &of, int frame)
    {
        const QImage image = canvasCopy(of);
        if (image.size() != QSize(kWidth, kHeight)) {
            ADD_FAILURE() << "a picture of " << image.width() << " x " << image.height();
            return -1;
        }
        HViewLock lock(&of);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const int beam = x * kBeams / kWidth;
                const int sample = y * kSamples / kHeight;
                const QRgb expected = tableColour(of.geometry().palette, levelIndex(sampleAt(beam, frame, sample)));
                if (image.pixel(x, y) != expected && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y << " of beam " << beam << ", sample " << sample;
            }
        }
        return wrong;
    }

    // No profile line over the picture, so that it holds the samples alone.
    static void turnLinesOff(HView &of)
    {
        hmi::param::ParamLocker locker;
        DataViewOptions *options = of.viewParams()->options();
        for (const char *key : {keys::curLineColor, keys::minLineColor, keys::maxLineColor, keys::avgLineColor})
            options->child(QLatin1String(key))->setValueFromVariant(QLatin1String(HViewBravo::lineOffText));
    }

    // The view's next frames are of an older generation than its own, as
    // when its settings changed while the thread read: a refresh brings
    // them.
    static void readUnderAnOlderGeneration(HView &of)
    {
        {
            HViewLock lock(&of);
            of.setRenderGeneration(of.renderGeneration() + 1);
        }
        of.renderThread()->requestRefresh();
    }

    std::unique_ptr<HView> shown;
};

TEST_F(BeamSectionResetTest, aFrameOfAnOlderSettingsGenerationIsDrawnAgainUnderTheViewsOwnAtItsZoomStep)
{
    using Make = std::function<HView *(const QString &master)>;
    struct Case
    {
        const char *name;
        // Null: the type-3 view of the fixture, whose cursor the others show.
        Make make;
        int zoomStep;
    };
    const Make charlie = [this](const QString &master) { return new HViewCharlie(fileKey, scanKey, master); };
    const Make oscar = [this](const QString &master) { return new HViewOscar(fileKey, scanKey, master); };
    const Case cases[] = {
        {"type 3", nullptr, 1}, {"type 3 at zoom step 3", nullptr, 3},
        {"type 4", charlie, 1}, {"type 4 at zoom step 3", charlie, 3},
        {"type 19", oscar, 1},  {"type 19 at zoom step 3", oscar, 3},
    };
    makeView();
    QString master;
    {
        hmi::param::ParamLocker locker;
        master = view->dataSourcePath();
    }
    const int frame = kFramesPerLine + 5;
    showFrame(frame);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HView *of = view.get();
        if (c.make) {
            shown.reset(c.make(master));
            layOutOnOwnCanvas(*shown, 0, kWidth, kHeight);
            of = shown.get();
        }
        turnLinesOff(*of);
        of->setZoomStep(c.zoomStep);
        QCoreApplication::processEvents();
        of->resizeContent();
        of->requestRender();
        ASSERT_TRUE(waitForRendering(*of));
        ASSERT_EQ(misdrawnPixels(*of, frame), 0);
        int generation = 0;
        {
            HViewLock lock(of);
            generation = of->renderGeneration() + 1;
        }

        readUnderAnOlderGeneration(*of);
        EXPECT_TRUE(waitForRendering(*of)) << "drawn again without another request";
        EXPECT_EQ(misdrawnPixels(*of, frame), 0);
        EXPECT_EQ(of->zoomStep(), c.zoomStep);
        {
            HViewLock lock(of);
            EXPECT_EQ(of->renderGeneration(), generation) << "no new layout";
            EXPECT_FALSE(of->isLayoutPending());
        }
        shown.reset();
    }
}

} // namespace
