// A frame of a view type laid out in a window from a data file's layout
// record, as a stored sheet builds it: the frame adds the view's fixed and
// hover cursors.
#pragma once

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/hviewframe.h"

#include "views/framework/hview.h"
#include "views/viewdatafile.h"

#include "document/filenode.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlocker.h"

#include "common/waituntil.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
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

// The view's data source on a frame of the view tests' data file, the file
// analysed, and the window shown.
inline void showFrameOf(QWidget &window, HView *view, FileNode *file, int shownFrame)
{
    constexpr int analysisMode = 1;
    {
        hmi::param::ParamLocker locker;
        static_cast<LayerProperties *>(view->dataSourceNode())
            ->point(0)
            ->setPosition(viewdatafile::lineOf(shownFrame) * viewdatafile::kAxisStep,
                          viewdatafile::scanStepOf(shownFrame) * viewdatafile::kAxisStep);
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(analysisMode));
    }
    ASSERT_TRUE(waitUntil([view] {
        QCoreApplication::processEvents();
        return view->fileMode() == analysisMode;
    }));
    window.resize(4 * 60, 4 * 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}
