#pragma once

// The data file open, a view of its scan over x and z that a cursor of four
// corners lies on, and a cursor-line view (the scan-axis view over metal
// path or the end view) whose master that cursor is, laid out on a canvas
// of its own and rendered by its own render thread.
#include "../cursors/testcursor.h"
#include "../viewdatafile.h"
#include "../waitforrendering.h"

#include "views/framework/colourindex.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewworker.h"
#include "views/framework/linebuffer.h"
#include "views/types/hviewcursorline.h"

#include "document/live/livedatasource.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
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

class CursorLineViewTest : public ViewDataFileTest
{
protected:
    // A layer of four points whose order no rule keeps.
    static constexpr int masterKind = 1;
    // A scan-axis view that offers the cursor-line views of its cursors.
    static constexpr int sourceViewType = 2;
    // Two pixels a frame of a line, a row a sample.
    static constexpr int viewWidth = 2 * viewdatafile::kFramesPerLine;
    static constexpr int viewHeight = viewdatafile::kSamples;
    static constexpr int analysisMode = 1;
    // The box from the left of beam 1 to the right of beam 3.
    static constexpr double boxLeft = 1.0 * viewdatafile::kBeamPitch - 0.5;
    static constexpr double boxRight = 3.0 * viewdatafile::kBeamPitch + 0.5;

    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        HViewCursorManager::registerKind(masterKind, [](HView *on, int layerId, const AxisPair &axes) {
            return new TestCursor(on, layerId, axes, masterKind, true, false, nullptr, HViewCursor::LayerClass::plain,
                                  4);
        });
        source.reset(new TestView(fileKey, scanKey, QString(), sourceViewType));
        masterKey = source->cursorManager().addCursor(masterKind, -1);
        ASSERT_FALSE(masterKey.isEmpty());
        {
            hmi::param::ParamLocker locker;
            const BeamProfile profile = SourceScan(*scan()).geometryTableProfile();
            ASSERT_EQ(profile.size(), viewdatafile::kBeams);
            nearDepth = profile.first().nearPoint.z();
            farDepth = profile.first().farPoint.z();
        }
        placeBox(boxLeft, nearDepth, boxRight, farDepth);
        hmi::param::ParamLocker locker;
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(analysisMode));
    }

    void TearDown() override
    {
        view.reset();
        source.reset();
        HViewCursorManager::registerKind(masterKind, nullptr);
        QCoreApplication::removePostedEvents(nullptr);
        ViewDataFileTest::TearDown();
    }

    LayerProperties *master() const
    {
        hmi::param::ParamLocker locker;
        return static_cast<LayerProperties *>(file->liveDataSource()->cursors()->child(masterKey));
    }

    // Corners 0 to 3 at (x0, z0), (x0, z1), (x2, z0) and (x2, z1).
    void placeBox(double x0, double z0, double x2, double z1)
    {
        hmi::param::ParamLocker locker;
        LayerProperties *layer = master();
        const double places[4][2] = {{x0, z0}, {x0, z1}, {x2, z0}, {x2, z1}};
        for (int i = 0; i < 4; ++i) {
            layer->axes().first()->setValue(*layer->point(i), places[i][0]);
            layer->axes().second()->setValue(*layer->point(i), places[i][1]);
        }
    }

    // The master on the scan line, where its points are.
    void placeOnLine(int line)
    {
        hmi::param::ParamLocker locker;
        CursorMeasurements *first = master()->point(0);
        first->setPosition(line * viewdatafile::kAxisStep, first->record().scanPosition);
    }

    // The master's first point on the sample of the beam, on the line.
    void placeFirstPoint(int line, int sample, int beam)
    {
        hmi::param::ParamLocker locker;
        CursorMeasurements *first = master()->point(0);
        first->setPosition(line * viewdatafile::kAxisStep, first->record().scanPosition);
        first->setIndexes(sample, beam);
    }

    // The view of the master, laid out on a canvas of its own.
    template <class View>
    Exposed<View> *makeView(int layoutMode = 0)
    {
        auto *made = new Exposed<View>(fileKey, scanKey, masterKey);
        view.reset(made);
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

    QRgb colourOf(qint16 level)
    {
        HViewLock lock(view.get());
        return tableColour(view->geometry().palette, levelIndex(level));
    }

    static hmi::param::Leaf *option(HView &on, const char *key)
    {
        hmi::param::ParamLocker locker;
        return static_cast<hmi::param::Leaf *>(on.viewParams()->options()->child(QLatin1String(key)));
    }

    double nearDepth = 0.0;
    double farDepth = 0.0;
    std::unique_ptr<TestView> source;
    std::unique_ptr<HViewCursorLine> view;
    QString masterKey;
};
