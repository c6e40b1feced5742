#pragma once

// A cursor-line view (the scan-axis view over metal path or the end view)
// whose master the corner box is, laid out on a canvas of its own and
// rendered by its own render thread.
#include "../waitforrendering.h"
#include "cornerboxtest.h"
#include "spreadlevels.h"

#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewworker.h"
#include "views/framework/linebuffer.h"
#include "views/types/hviewcursorline.h"

#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/tripleparam.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QCoreApplication>
#include <QImage>

#include <memory>
#include <mutex>

// A view type with its frame source and decoder open to the tests.
template <class View>
class Exposed : public View
{
public:
    using View::fillFrameDecoder;
    using View::fillFrameSelection;
    using View::View;
};

class CursorLineViewTest : public CornerBoxTest
{
protected:
    // Two pixels a frame of a line, a row a sample.
    static constexpr int viewWidth = 2 * viewdatafile::kFramesPerLine;
    static constexpr int viewHeight = viewdatafile::kSamples;

    void TearDown() override
    {
        view.reset();
        CornerBoxTest::TearDown();
    }

    // The master on the scan line, where its points are.
    void placeOnLine(int line)
    {
        hmi::param::ParamLocker locker;
        CursorMeasurements *first = box()->point(0);
        first->setPosition(line * viewdatafile::kAxisStep, first->record().scanPosition);
    }

    // The master's first point on the sample of the beam, on the line.
    void placeFirstPoint(int line, int sample, int beam)
    {
        hmi::param::ParamLocker locker;
        CursorMeasurements *first = box()->point(0);
        first->setPosition(line * viewdatafile::kAxisStep, first->record().scanPosition);
        first->setIndexes(sample, beam);
    }

    // The view of the master, laid out on a canvas of its own.
    template <class View>
    Exposed<View> *makeView(int layoutMode = 0)
    {
        auto *made = new Exposed<View>(fileKey, scanKey, boxKey);
        view.reset(made);
        spreadLevelsOverPalette(*view);
        view->readFileMode();
        view->postConstruct();
        view->applyLayoutMode(quint32(layoutMode), true);
        HViewLock lock(view.get());
        view->geometry().width = viewWidth;
        view->geometry().height = viewHeight;
        if (!view->geometry().canvas)
            view->geometry().canvas = new DrawingCanvas(view.get(), viewWidth, viewHeight);
        return made;
    }

    // Lays the view out, which asks for a rendering, and waits until its
    // render thread has drawn it.
    void render()
    {
        view->resizeContent();
        view->requestRender();
        ASSERT_TRUE(waitForRendering(*view));
    }

    QRgb pixel(int x, int y)
    {
        HViewLock lock(view.get());
        std::lock_guard<DrawingCanvas> canvasLock(*view->geometry().canvas);
        return view->geometry().canvas->image()->pixel(x, y);
    }

    // Each written level has its own colour, or a pixel test could not tell
    // the beams apart.
    QRgb colourOf(qint16 level)
    {
        HViewLock lock(view.get());
        const auto colour = [this](int of) { return tableColour(view->geometry().palette, levelIndex(of)); };
        EXPECT_TRUE(eachWrittenLevelHasItsOwnColour(colour));
        return colour(level);
    }

    std::unique_ptr<HViewCursorLine> view;
};
