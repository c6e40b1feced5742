#pragma once

#include "cornerboxtest.h"
#include "spreadlevels.h"

#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewworker.h"
#include "views/framework/linebuffer.h"
#include "views/types/hviewgolf.h"

#include "document/stages/frameselection.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/tripleparam.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "common/waituntil.h"

#include <QCoreApplication>
#include <QImage>

#include <atomic>
#include <memory>
#include <mutex>

// The top view with its frame source open to the tests.
class ExposedTopView : public HViewGolf
{
public:
    using HViewGolf::fillFrameSelection;
    using HViewGolf::HViewGolf;
};

// The top view whose master the corner box is.
class TopViewTest : public CornerBoxTest
{
protected:
    static constexpr int viewWidth = 80;
    static constexpr int viewHeight = 50;

    void TearDown() override
    {
        top.reset();
        CornerBoxTest::TearDown();
    }

    // The top view of the box, laid out on a canvas of its own.
    void makeTopView(int layoutMode = 0)
    {
        top.reset(new ExposedTopView(fileKey, scanKey, boxKey));
        spreadLevelsOverPalette(*top);
        top->readFileMode();
        top->postConstruct();
        top->applyLayoutMode(quint32(layoutMode), true);
        HViewLock lock(top.get());
        top->geometry().width = viewWidth;
        top->geometry().height = viewHeight;
        if (!top->geometry().canvas)
            top->geometry().canvas = new DrawingCanvas(top.get(), viewWidth, viewHeight);
    }

    // Lays the view out, which asks for a rendering, and waits until the
    // shown frames are drawn.
    void render()
    {
        top->resizeContent();
        ASSERT_TRUE(waitUntil([this] {
            QCoreApplication::processEvents();
            HViewLock lock(top.get());
            return top->renderData().kind == RenderInput::FrameList;
        }));
    }

    QRgb pixel(int x, int y)
    {
        HViewLock lock(top.get());
        std::lock_guard<DrawingCanvas> canvasLock(*top->geometry().canvas);
        return top->geometry().canvas->image()->pixel(x, y);
    }

    // The palette's colour of the level, under the view lock; each written
    // level has its own, or a pixel test could not tell the beams apart.
    QRgb levelColour(int level)
    {
        HViewLock lock(top.get());
        const auto colourOf = [this](int of) { return tableColour(top->geometry().palette, levelIndex(of)); };
        EXPECT_TRUE(eachWrittenLevelHasItsOwnColour(colourOf));
        return colourOf(level);
    }

    // The depth of the centre of a sample of the scan's beams, which the
    // beam profile places straight down from nearDepth to farDepth.
    double depthOfSample(int sample) const
    {
        return nearDepth + (sample + 0.5) * (farDepth - nearDepth) / viewdatafile::kSamples;
    }

    std::unique_ptr<ExposedTopView> top;
};
