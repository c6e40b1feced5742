#include "gui/annotations/annotationheaderview.h"

void AnnotationHeaderView::paintEvent(QPaintEvent *event)
{
    // The split style draws the sections, whose numbers are not negative, in
    // the lower half; the captions then take the upper half.
    QHeaderView::paintEvent(event);
    TextHeaderView::paintEvent(event);
}
