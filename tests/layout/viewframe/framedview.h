// A frame of a view type laid out in a window from a data file's layout
// record, as a stored sheet builds it: the frame adds the view's fixed and
// hover cursors.
#pragma once

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/hviewframe.h"

#include <QVBoxLayout>
#include <QWidget>

inline HViewFrame *addViewFrame(QWidget &window, const QString &fileKey, int viewType)
{
    LayoutDocItem item;
    item.itemType = HViewFrame::typeName();
    item.fileKey = fileKey;
    item.subtype = viewType;
    auto *layout = new QVBoxLayout(&window);
    auto *frame = new HViewFrame;
    StLayoutContext context;
    context.configOnly = false;
    frame->applyLayoutElement(item, context, false);
    layout->addWidget(frame);
    return frame;
}
