#pragma once

#include "views/scene/beamgrid.h"
#include "views/scene/beamquad.h"
#include "views/scene/scenescrolladapter.h"
#include "views/scene/zoomablegraphicsview.h" // QPointer needs the class

#include <QGraphicsScene>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QVector>

#include <memory>

class BeamFanItem;
class ChangeFlagLeaf;
class CircularRulerItem;
class SkipLineItem;

// The graphics-scene view's own state. The scene owns the image item and
// its child overlays; the graphics view is deleted before the scene.
class GraphicsSceneViewPrivate
{
public:
    std::unique_ptr<QGraphicsScene> scene;
    // Owned; the view's widget takes it into its layout, and a widget that
    // goes first takes it along.
    QPointer<ZoomableGraphicsView> graphicsView;
    BeamFanItem *imageItem = nullptr;
    BeamGrid beamGrid;
    SkipLineItem *skipLineItem = nullptr;
    std::unique_ptr<SceneScrollAdapter> horizontalScroll;
    std::unique_ptr<SceneScrollAdapter> verticalScroll;
    CircularRulerItem *circularRulerItem = nullptr;
    QImage image;
    bool stateRestored = false;
    bool panning = false;
    QPoint lastDragPosition;
    QRectF sceneRect{0.0, 0.0, 0.0, 0.0};
    bool forceRefresh = false;
    // The frame drawn last, beam by beam, as wide as the scan's beams and
    // samples when the buffer was reset.
    QVector<qint16> samples;
    // Watches what the scene's geometry and the culling follow.
    ChangeFlagLeaf *sceneTrigger = nullptr;
    // The scan spreads its beams over angles: the angle scale is drawn
    // along the beams' edges, at their angles in degrees.
    bool angularFan = false;
    QVector<float> beamAngles;
    QVector<BeamQuad> quads;
};
