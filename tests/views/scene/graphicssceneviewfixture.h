#pragma once

// A graphics-scene view of the view tests' data file with its beams spread
// as a fan (FanBeamsSolver). The view sits in its own widget of a fixed
// size, offscreen, its levels spread over the palette.
#include "../cursors/kinds/plainviewframe.h"
#include "../types/spreadlevels.h"
#include "../viewdatafile.h"
#include "../waitforrendering.h"
#include "fanbeamssolver.h"

#include "views/framework/colourindex.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/linebuffer.h"
#include "views/framework/viewcontentdescriptor.h"
#include "views/scene/beamgrid.h"
#include "views/scene/graphicssceneview.h"
#include "views/scene/zoomablegraphicsview.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "common/offscreenwarnings.h"

#include <QCoreApplication>
#include <QImage>

#include <cmath>
#include <memory>

// The view with its frame selection open to the tests.
class ExposedSceneView : public GraphicsSceneView
{
public:
    using GraphicsSceneView::fillFrameSelection;
    using GraphicsSceneView::GraphicsSceneView;
};

class GraphicsSceneViewTest : public ViewDataFileTest
{
protected:
    static constexpr int kSide = 400;
    static constexpr int kFrame = 3;

    RayPathSolver *beamSolver() override { return &m_fan; }

    void TearDown() override
    {
        release();
        QCoreApplication::removePostedEvents(nullptr);
        // The offscreen platform says what it cannot do for shown windows.
        EXPECT_TRUE(takeUnexpectedQtWarnings().isEmpty());
        ViewDataFileTest::TearDown();
    }

    // The view of the id in its widget, laid out and showing kFrame.
    void makeView(int viewTypeId = SceneViewType, int layoutMode = 0)
    {
        ASSERT_TRUE(enterAnalysisMode());
        view.reset(new ExposedSceneView(fileKey, scanKey, QString(), viewTypeId, new ViewContentDescriptor(true)));
        spreadLevelsOverPalette(*view);
        view->postConstruct();
        view->applyLayoutMode(quint32(layoutMode), true);
        showInWidget(kSide, kSide);
        showFrame(kFrame);
        render();
    }

    // The view in a widget of the size, in a frame of its own, shown.
    void showInWidget(int width, int height)
    {
        frame.reset(new PlainViewFrame(nullptr));
        frame->resize(width, height);
        widget = new HViewWidget(frame.get());
        widget->setGeometry(0, 0, width, height);
        view->attachWidget(widget);
        widget->setView(view.get());
        frame->show();
        QCoreApplication::processEvents();
    }

    void release()
    {
        if (widget)
            widget->setView(nullptr);
        view.reset();
        frame.reset();
        widget = nullptr;
    }

    void showFrame(int frame)
    {
        hmi::param::ParamLocker locker;
        CursorMeasurements *point = static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
        point->setPosition(viewdatafile::lineOf(frame) * viewdatafile::kAxisStep,
                           viewdatafile::scanStepOf(frame) * viewdatafile::kAxisStep);
    }

    void render()
    {
        QCoreApplication::processEvents();
        view->resizeContent();
        view->requestRender();
        ASSERT_TRUE(waitForRendering(*view));
        // The drawn image reaches the scene from the event loop.
        QCoreApplication::processEvents();
    }

    QRgb levelColour(int level)
    {
        HViewLock lock(view.get());
        return tableColour(view->geometry().palette, levelIndex(level));
    }

    // The scene place of the data file's sample, from the view's grid.
    QPointF scenePlace(int beam, int sample) const
    {
        const BeamGrid grid = view->beamGrid();
        const QVector3D point = grid.points().at(beam * viewdatafile::kSamples + sample);
        return QPointF(point.x(), point.z());
    }

    QImage viewportGrab() const
    {
        return view->graphicsView()->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // The colour shown at the scene place of beam 2's peak of the frame.
    QRgb shownPeakColour(int frame = kFrame)
    {
        const QPoint pixel = view->graphicsView()->mapFromScene(scenePlace(2, viewdatafile::peakSample(2, frame)));
        const QImage shown = viewportGrab();
        return shown.valid(pixel) ? shown.pixel(pixel) : 0;
    }

    hmi::param::Leaf *option(const char *key)
    {
        hmi::param::ParamLocker locker;
        return static_cast<hmi::param::Leaf *>(view->viewParams()->options()->child(QLatin1String(key)));
    }

    std::unique_ptr<ExposedSceneView> view;
    std::unique_ptr<PlainViewFrame> frame;
    HViewWidget *widget = nullptr;

private:
    scenefan::FanBeamsSolver m_fan;
};
