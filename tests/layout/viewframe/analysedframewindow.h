#pragma once

#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/hviewframe.h"

#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/renderstep.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include "views/waitforrendering.h"

#include "common/waituntil.h"

#include <QCoreApplication>
#include <QSize>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

// The pane that the view factory makes from a record of a view type on a
// file, alone in a real top-level window, and shown as a user sees it once
// the file is analysed: the view's levels over its whole palette, the
// file's frames drawn.
class AnalysedFrameWindow
{
public:
    static constexpr int noSourceCursor = -1;
    static constexpr int analysisMode = 1;

    // The pane of the view type on the cursor's layer, or without one.
    AnalysedFrameWindow(const QString &fileKey, int viewType, const LayerProperties *sourceCursor = nullptr)
    {
        int sourceCursorId = noSourceCursor;
        if (sourceCursor) {
            hmi::param::ParamLocker locker;
            sourceCursorId = sourceCursor->layerId();
        }
        LayoutDocItem item;
        item.itemType = HViewFrame::typeName();
        item.fileKey = fileKey;
        item.subtype = viewType;
        item.noSource = sourceCursorId == noSourceCursor;
        item.sourceCursorId = sourceCursorId;
        auto *layout = new QVBoxLayout(&window);
        frame = new HViewFrame;
        frame->applyLayoutElement(item, StLayoutContext(), false);
        layout->addWidget(frame);
    }
    ~AnalysedFrameWindow() { delete frame; }
    AnalysedFrameWindow(const AnalysedFrameWindow &) = delete;
    AnalysedFrameWindow &operator=(const AnalysedFrameWindow &) = delete;

    // Analyses the file, shows the window at the size and waits until the
    // view has drawn the list of the file's frames.
    ::testing::AssertionResult show(ConfigRoot &config, const QSize &size)
    {
        HView *view = frame->view();
        {
            hmi::param::ParamLocker locker;
            DataViewOptions *options = view->viewParams()->options();
            options->child(QLatin1String(dataviewoptionkeys::lowThresholdBase))->setValueFromVariant(0.0);
            options->child(QLatin1String(dataviewoptionkeys::highThresholdBase))->setValueFromVariant(100.0);
            config.analysisState()->setValue(FourWayChoiceM(analysisMode));
        }
        if (!waitUntil([view] {
                QCoreApplication::processEvents();
                return view->fileMode() == analysisMode;
            }))
            return ::testing::AssertionFailure() << "the view does not show the analysed file";
        window.resize(size);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return ::testing::AssertionFailure() << "the window is not exposed";
        if (!waitUntil([view] {
                QCoreApplication::processEvents();
                HViewLock lock(view);
                return view->renderData().kind == RenderInput::FrameList;
            }))
            return ::testing::AssertionFailure() << "the view has drawn no frames";
        if (!waitForFirstRendering(*view))
            return ::testing::AssertionFailure() << "the view's first rendering has not ended its busy period";
        return ::testing::AssertionSuccess();
    }

    HViewWidget *widget() const { return frame->viewWidget(); }

    QWidget window;
    HViewFrame *frame = nullptr;
};
