/*
 * Makes the format that VTK's widget asks for Qt's default.
 */
#include "scene3d/widgets/view3dsurfaceformat.h"

#include <QSurfaceFormat>

#include <QVTKOpenGLNativeWidget.h>

void setView3DSurfaceFormat()
{
    QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
}
