#pragma once

// The fixed-zoom views whose frames are the gate lines of their master, a
// gate of the C-scan fixture's A-scan: the view laid out on a canvas of its
// own in a palette that gives every level of the file, and level 0, a
// colour of its own, and its picture compared pixel by pixel with the one
// that the file's samples give.
#include "cscanviewfixture.h"

#include "views/framework/imageconstants.h"
#include "views/types/hviewfamilyalpha.h"

#include "document/stages/frameselection.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

template <typename View>
class GateLineViewTest : public CScanViewTest
{
protected:
    // The view with its frame source and decoder open to the tests.
    class Exposed : public View
    {
    public:
        using View::fillFrameDecoder;
        using View::fillFrameSelection;
        using View::View;
        int updates = 0;

    protected:
        void updateView() override
        {
            ++updates;
            View::updateView();
        }
    };

    void TearDown() override
    {
        shown.reset();
        CScanViewTest::TearDown();
    }

    void constructShown() { shown.reset(new Exposed(fileKey, scanKey, keyOf(master))); }

    // The view of the master gate in the layout mode, laid out on a canvas of
    // the C-scan's size.
    void makeShown(int layoutMode = 0)
    {
        constructShown();
        {
            hmi::param::ParamLocker locker;
            DataViewOptions *options = shown->viewParams()->options();
            options->child(QLatin1String(dataviewoptionkeys::lowThresholdBase))->setValueFromVariant(0.0);
            options->child(QLatin1String(dataviewoptionkeys::highThresholdBase))->setValueFromVariant(100.0);
        }
        shown->readFileMode();
        shown->postConstruct();
        shown->applyLayoutMode(quint32(layoutMode), true);
        HViewLock lock(shown.get());
        shown->geometry().width = cscanWidth;
        shown->geometry().height = cscanHeight;
        if (!shown->geometry().canvas)
            shown->geometry().canvas = new DrawingCanvas(shown.get(), cscanWidth, cscanHeight);
    }

    void renderShown()
    {
        shown->resizeContent();
        shown->requestRender();
        ASSERT_TRUE(waitForRendering(*shown));
    }

    FrameDecoder decoded()
    {
        FrameDecoder decoder;
        HViewLock lock(shown.get());
        shown->fillFrameDecoder(decoder);
        return decoder;
    }

    QRgb colourOfShown(qint16 level)
    {
        HViewLock lock(shown.get());
        return tableColour(shown->geometry().palette, levelIndex(level));
    }

    // The beam whose value place k of a line of `places` values over
    // `beams` beams shows: each beam its own place when there are as many,
    // else the beam nearest to k / places of the way along the beams.
    static int beamAtPlace(int k, int places, int beams)
    {
        if (places == beams)
            return k;
        const double at = double(k) / places * (beams - 1);
        return std::min(beams - 1, int(std::round(at)));
    }

    // What the master's gate over samples first to last finds on the beam of
    // the frame: its strongest sample there.
    static qint16 gatePeak(int beam, int frame, int first, int last)
    {
        const std::vector<qint16> samples = viewdatafile::beamSamples(beam, frame);
        return *std::max_element(samples.begin() + first, samples.begin() + last + 1);
    }

    // Compares the picture in layout mode 0 with the one that the file's
    // samples give for a gate over samples first to last. Each pixel shows
    // one place of a shown frame's line: at the default scale the frames
    // lie side by side, each whole pixels wide, and the places of a line run
    // from the top down; away from it the pixel shows the place that the
    // view's per-pixel table names (frame after frame, each a run of the
    // line's places). A place shows the gate peak of its beam in the view's
    // colour of that level, or in the below-threshold colour below the
    // view's threshold. A pixel of no place has no colour of a level of the
    // file. The number of differing pixels, the first few reported; shown
    // counts the pixels that show a place.
    int differingPixels(int first, int last, int *shownPixels = nullptr)
    {
        FrameSelection selection;
        {
            HViewLock lock(shown.get());
            shown->fillFrameSelection(selection);
        }
        HViewLock lock(shown.get());
        const PixelScale &scale = shown->renderSettings().pixelScale;
        const bool defaultScale = shown->isDefaultScale();
        const int pixelsPerFrame = int(scale.pixelsPerLine);
        const int frames = defaultScale ? std::min(scale.visibleCells, selection.keys.size()) : selection.keys.size();
        const int places = shown->samplesPerFrame();
        const int threshold = std::abs(int(shown->geometry().amplitudeThreshold));
        const ViewPaletteState &palette = shown->geometry().palette;
        const QVector<qint32> &table = shown->geometry().sampleTable;
        EXPECT_GT(frames, 0);
        EXPECT_GT(places, 0);
        EXPECT_TRUE(!defaultScale || pixelsPerFrame > 0);
        QImage picture;
        {
            std::lock_guard<DrawingCanvas> canvasLock(*shown->geometry().canvas);
            picture = shown->geometry().canvas->image()->copy();
        }
        std::vector<QRgb> levelColours;
        for (int b = 0; b < viewdatafile::kBeams; ++b)
            levelColours.push_back(tableColour(palette, levelIndex(viewdatafile::peakLevel(b))));
        levelColours.push_back(tableColour(palette, levelIndex(viewdatafile::kLowLevel)));
        int wrong = 0;
        int placed = 0;
        for (int x = 0; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                int f = -1;
                int k = -1;
                if (defaultScale) {
                    f = x / std::max(pixelsPerFrame, 1);
                    k = y * places / picture.height();
                } else if (y * picture.width() + x < table.size()) {
                    const qint32 entry = table.at(y * picture.width() + x);
                    if (entry >= 0 && entry != imageconstants::noData) {
                        f = entry / std::max(places, 1);
                        k = entry % std::max(places, 1);
                    }
                }
                const QRgb seen = picture.pixel(x, y);
                bool right = false;
                if (f >= 0 && f < frames) {
                    ++placed;
                    const int beam = beamAtPlace(k, places, viewdatafile::kBeams);
                    const qint16 v = gatePeak(beam, int(selection.keys.at(f)), first, last);
                    right = seen
                        == tableColour(palette,
                                       std::abs(int(v)) < threshold ? imageconstants::belowThresholdColour
                                                                    : levelIndex(v));
                } else {
                    right = std::find(levelColours.begin(), levelColours.end(), seen) == levelColours.end();
                }
                if (!right && wrong++ < 5)
                    ADD_FAILURE() << "pixel " << x << ", " << y << " of frame " << f << " place " << k;
            }
        }
        if (shownPixels)
            *shownPixels = placed;
        return wrong;
    }

    std::unique_ptr<Exposed> shown;
};
