#pragma once

// An A-scan of the view tests' data file, laid out on a canvas of its own
// size and rendered by its own render thread from the file's frames.
#include "../canvascopy.h"
#include "../viewdatafile.h"
#include "../waitforrendering.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewworker.h"
#include "views/types/hviewalpha.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlocker.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

class AScanViewTest : public ViewDataFileTest
{
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 200;

    void TearDown() override
    {
        view.reset();
        QCoreApplication::removePostedEvents(nullptr);
        ViewDataFileTest::TearDown();
    }

    // The view laid out in the layout mode.
    void makeView(int layoutMode = 0)
    {
        ASSERT_TRUE(enterAnalysisMode());
        view.reset(new HViewAlpha(fileKey, scanKey));
        layOut(*view, layoutMode);
    }

    // The view of the file's scan in layout mode 0, shown in the window at
    // the fixture's size once its first rendering is done: the window tests'
    // view. Analysis mode must be entered first.
    template <class Window>
    ::testing::AssertionResult makeViewOnScreen(Window &window)
    {
        view.reset(new HViewAlpha(fileKey, scanKey));
        view->readFileMode();
        view->postConstruct();
        view->rebuildDataMapping();
        view->refreshScanAxis();
        view->applyLayoutMode(0, true);
        const ::testing::AssertionResult shown = window.show(*view, kWidth, kHeight);
        if (!shown)
            return shown;
        // The view lays out and renders at its new size by itself.
        if (!waitForFirstRendering(*view))
            return ::testing::AssertionFailure() << "the shown A-scan ended no first rendering";
        return ::testing::AssertionSuccess();
    }

    static void layOut(HViewAlpha &shown, int layoutMode)
    {
        shown.readFileMode();
        shown.postConstruct();
        shown.rebuildDataMapping();
        shown.refreshScanAxis();
        shown.applyLayoutMode(quint32(layoutMode), true);
        // Without a widget the view draws on a canvas of its own.
        shown.geometry().canvas = new DrawingCanvas(&shown, kWidth, kHeight);
        shown.resize(kWidth, kHeight, nullptr);
        shown.updateScales();
        shown.resetLevelTables();
        shown.resetEnvelope();
        shown.resetReferenceCurve();
        // A view that laid its content out at the new size started its
        // thread and asked for a rendering, which is served before the test
        // goes on.
        if (shown.renderThread()->isRunning()) {
            EXPECT_TRUE(waitForRenderThread(shown));
        }
    }

    CursorMeasurements *masterPoint() const
    {
        hmi::param::ParamLocker locker;
        return static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
    }

    // Point 0 of the master cursor on the frame and beam.
    void showFrame(int frame, int beam)
    {
        CursorMeasurements *point = masterPoint();
        hmi::param::ParamLocker locker;
        point->setPosition(viewdatafile::lineOf(frame) * viewdatafile::kAxisStep,
                           viewdatafile::scanStepOf(frame) * viewdatafile::kAxisStep);
        point->setIndexes(0, beam);
    }

    // Renders what the master cursor shows and waits until it is drawn.
    void render()
    {
        view->resizeContent();
        view->requestRender();
        ASSERT_TRUE(waitForRendering(*view));
    }

    QImage canvasImage() { return canvasCopy(*view); }

    std::unique_ptr<HViewAlpha> view;
};
