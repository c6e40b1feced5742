#pragma once

// A view of the TOFD data file laid out on a canvas of its own and rendered
// by its own render thread from the file's frames, the file analysed.
#include "../canvascopy.h"
#include "../tofddatafile.h"
#include "../waitforrendering.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewworker.h"
#include "views/framework/renderstep.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/catalogue/dataviewoptionentries.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/units/unitsystem.h"
#include "param/units/unitsystemleaf.h"

#include "common/waituntil.h"

#include <QCoreApplication>
#include <QImage>
#include <QSet>

#include <memory>
#include <mutex>

template <typename View, typename Base = TofdDataFileTest>
class LaidOutViewTest : public Base
{
protected:
    static constexpr int analysisMode = 1;

    void SetUp() override
    {
        Base::SetUp();
        hmi::param::ParamLocker locker;
        this->file->configRoot()->analysisState()->setValue(FourWayChoiceM(analysisMode));
    }

    void TearDown() override
    {
        view.reset();
        QCoreApplication::removePostedEvents(nullptr);
        Base::TearDown();
    }

    // The view of the file's scan in the layout mode on a canvas of the
    // size, its data source the layer of the name (empty: its own).
    void makeView(int layoutMode, int width, int height, const QString &dataSource = QString())
    {
        view.reset(new View(this->fileKey, this->scanKey, dataSource));
        {
            // The levels spread over the whole palette, so that each level
            // of the file has a colour of its own.
            hmi::param::ParamLocker locker;
            DataViewOptions *options = view->viewParams()->options();
            options->child(QLatin1String(dataviewoptionkeys::lowThresholdBase))->setValueFromVariant(0.0);
            options->child(QLatin1String(dataviewoptionkeys::highThresholdBase))->setValueFromVariant(100.0);
        }
        view->readFileMode();
        view->postConstruct();
        view->applyLayoutMode(quint32(layoutMode), true);
        HViewLock lock(view.get());
        view->geometry().width = width;
        view->geometry().height = height;
        if (!view->geometry().canvas)
            view->geometry().canvas = new DrawingCanvas(view.get(), width, height);
    }

    // Lays the view out, which asks for a rendering, and waits until the
    // frames are drawn and no earlier request is left to draw after them.
    void render()
    {
        {
            HViewLock lock(view.get());
            view->setRenderData(RenderInput());
        }
        view->resizeContent();
        ASSERT_TRUE(waitUntil([this] {
            QCoreApplication::processEvents();
            HViewLock lock(view.get());
            return view->renderData().kind == RenderInput::FrameList;
        }));
        ASSERT_TRUE(waitForRendering(*view));
    }

    QImage picture() { return canvasCopy(*view); }

    hmi::param::Leaf *option(const char *key)
    {
        hmi::param::ParamLocker locker;
        return static_cast<hmi::param::Leaf *>(view->viewParams()->options()->child(QLatin1String(key)));
    }

    // What the base view's display-settings flag watches on every view: the
    // unit system, the scan's display unit and its velocity. The caller
    // holds the parameter lock.
    QSet<hmi::param::Param *> displaySettingsNodes()
    {
        const SourceScan scan(*this->file->configRoot()->scans()->typedChild(this->scanKey));
        return {hmi::param::unitSystemLeaf(), scan.modeSetting(), scan.mirroredValue()};
    }

    // Whatever the zoom options say, a fixed-zoom view offers no zoom.
    void expectNoZoomActions()
    {
        for (const bool fixedAspect : {false, true}) {
            SCOPED_TRACE(fixedAspect);
            {
                hmi::param::ParamLocker locker;
                option(dataviewoptionkeys::aspectRatioModeToggle)->setVariant(fixedAspect);
                auto *zoom = dynamic_cast<Parameter::Zoom *>(option(dataviewoptionkeys::zoom));
                ASSERT_NE(zoom, nullptr);
                zoom->setOptionFlags(true, true);
            }
            QCoreApplication::processEvents();
            EXPECT_FALSE(view->zoomModeCapable());
            view->setZoomMode(true);
            EXPECT_FALSE(view->zoomMode());
        }
    }

    std::unique_ptr<View> view;
};
