#pragma once

#include "../cursors/testcursor.h"
#include "../viewdatafile.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewworker.h"
#include "views/types/hviewgolf.h"

#include "document/live/livedatasource.h"
#include "document/stages/frameselection.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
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

// The data file open, a view of its scan over x and z that a box of four
// corners lies on, and the top view whose master that box is.
class TopViewTest : public ViewDataFileTest
{
protected:
    // A layer of four points whose order no rule keeps: the master may run
    // from right to left.
    static constexpr int boxKind = 1;
    // A scan-axis view that offers the top view of its boxes.
    static constexpr int sourceViewType = 2;
    // The box from beam 1 to beam 3, in SetUp down the beams' whole depth.
    static constexpr double boxLeft = 1.0 * viewdatafile::kBeamPitch - 0.5;
    static constexpr double boxRight = 3.0 * viewdatafile::kBeamPitch + 0.5;
    static constexpr int viewWidth = 80;
    static constexpr int viewHeight = 50;
    static constexpr int analysisMode = 1;

    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        HViewCursorManager::registerKind(boxKind, [](HView *on, int layerId, const AxisPair &axes) {
            return new TestCursor(on, layerId, axes, boxKind, true, false, nullptr, HViewCursor::LayerClass::plain, 4);
        });
        source.reset(new TestView(fileKey, scanKey, QString(), sourceViewType));
        boxKey = source->cursorManager().addCursor(boxKind, -1);
        ASSERT_FALSE(boxKey.isEmpty());
        {
            hmi::param::ParamLocker locker;
            const BeamProfile profile = SourceScan(*scan()).geometryTableProfile();
            ASSERT_EQ(profile.size(), viewdatafile::kBeams);
            nearDepth = profile.first().nearPoint.z();
            farDepth = profile.first().farPoint.z();
        }
        placeBox(boxLeft, nearDepth, boxRight, farDepth);
        // The file is analysed: its views show it and take the mouse.
        hmi::param::ParamLocker locker;
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(analysisMode));
    }

    void TearDown() override
    {
        top.reset();
        source.reset();
        HViewCursorManager::registerKind(boxKind, nullptr);
        QCoreApplication::removePostedEvents(nullptr);
        ViewDataFileTest::TearDown();
    }

    LayerProperties *box() const
    {
        hmi::param::ParamLocker locker;
        return static_cast<LayerProperties *>(file->liveDataSource()->cursors()->child(boxKey));
    }

    // Corners 0 to 3 at (x0, z0), (x0, z1), (x2, z0) and (x2, z1).
    void placeBox(double x0, double z0, double x2, double z1)
    {
        hmi::param::ParamLocker locker;
        LayerProperties *layer = box();
        const double places[4][2] = {{x0, z0}, {x0, z1}, {x2, z0}, {x2, z1}};
        for (int i = 0; i < 4; ++i) {
            layer->axes().first()->setValue(*layer->point(i), places[i][0]);
            layer->axes().second()->setValue(*layer->point(i), places[i][1]);
        }
    }

    // The top view of the box, laid out on a canvas of its own.
    void makeTopView(int layoutMode = 0)
    {
        top.reset(new ExposedTopView(fileKey, scanKey, boxKey));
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

    hmi::param::Leaf *option(HView &view, const char *key)
    {
        hmi::param::ParamLocker locker;
        return static_cast<hmi::param::Leaf *>(view.viewParams()->options()->child(QLatin1String(key)));
    }

    // The depth of the centre of a sample of the scan's beams, which the
    // beam profile places straight down from nearDepth to farDepth.
    double depthOfSample(int sample) const
    {
        return nearDepth + (sample + 0.5) * (farDepth - nearDepth) / viewdatafile::kSamples;
    }

    double nearDepth = 0.0;
    double farDepth = 0.0;
    std::unique_ptr<TestView> source;
    std::unique_ptr<ExposedTopView> top;
    QString boxKey;
};
