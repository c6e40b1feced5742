#pragma once

#include "scene3d/widgets/view3dlegendwidget.h"

#include <QImage>
#include <QString>

#include <vtkActor2D.h>
#include <vtkImageMapper.h>
#include <vtkNew.h>
#include <vtkQImageToImageSource.h>

#include <memory>

// The state of a View3DWidgetBase: its file binding, its dirty flags and the
// legend with the VTK pipeline that shows its image.
struct View3DWidgetBasePrivate
{
    QString fileId;
    bool subscribed = false;
    bool referenceBackground = false;
    bool itemsDirty = false;
    bool partDirty = false;
    bool legendDirty = false;
    // A pinch runs: mouse presses and releases do not reach VTK.
    bool gestureActive = false;
    // A paint pass waits on the event loop.
    bool passPending = false;
    std::unique_ptr<View3DLegendWidget> legendWidget = std::make_unique<View3DLegendWidget>();
    // The last rendering of the legend, which legendSource reads.
    std::unique_ptr<QImage> legendImage;
    vtkNew<vtkActor2D> legendActor;
    vtkNew<vtkImageMapper> legendMapper;
    vtkNew<vtkQImageToImageSource> legendSource;
};
