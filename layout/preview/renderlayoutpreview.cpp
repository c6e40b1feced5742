/*
 * Drives a temporary widget, never shown, through loading, label mode and rendering, so that the
 * pixmap alone carries the result out.
 */
#include "layout/preview/renderlayoutpreview.h"

#include "layout/preview/layoutpreviewwidget.h"

#include <QPixmap>

void renderLayoutPreview(const LayoutContext &layout, const ConfigRoot *file, QPixmap &target, const QPalette &palette,
                         int labelMode)
{
    LayoutPreviewWidget widget;
    widget.setPalette(palette);
    widget.loadLayout(layout, file);
    widget.setLabelMode(labelMode);
    widget.renderToPixmap(target);
}
