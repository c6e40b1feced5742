#pragma once

// The C-scan of the view tests' data file: an A-scan of the file with real
// gate cursors, which the C-scan takes as its master and reference
// cursors, and the C-scan laid out on a canvas of its own and rendered by
// its own render thread.
#include "../waitforrendering.h"
#include "ascanviewfixture.h"
#include "spreadlevels.h"

#include "views/cursors/kinds/gatecursor.h"
#include "views/framework/colourindex.h"
#include "views/framework/linebuffer.h"
#include "views/types/hviewecho.h"

#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"

#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"

// The C-scan with its frame source and decoder open to the tests.
class ExposedCScan : public HViewEcho
{
public:
    using HViewEcho::fillFrameDecoder;
    using HViewEcho::fillFrameSelection;
    using HViewEcho::HViewEcho;
    using HViewEcho::rebuildTables;
};

class CScanViewTest : public AScanViewTest
{
protected:
    static constexpr int cscanWidth = 80;
    static constexpr int cscanHeight = 60;

    void SetUp() override
    {
        AScanViewTest::SetUp();
        GateCursor::registerKind();
        makeView();
        master = addGate();
        ASSERT_NE(master, nullptr);
        // Over every sample, at level 0: every beam's peak is found.
        setWindow(master, 0, viewdatafile::kSamples - 1, 0.0);
    }

    void TearDown() override
    {
        cscan.reset();
        HViewCursorManager::registerKind(GateCursor::gateKind, nullptr);
        AScanViewTest::TearDown();
    }

    // A gate of the A-scan: its layer.
    TwoPointCursorProperties *addGate()
    {
        const QString id = view->addGateCursor(-1);
        EXPECT_FALSE(id.isEmpty());
        HViewCursorManager &cursors = view->cursorManager();
        auto *gate = dynamic_cast<GateCursor *>(cursors.cursorAt(cursors.indexOfCursor(id)));
        hmi::param::ParamLocker locker;
        return gate ? dynamic_cast<TwoPointCursorProperties *>(gate->layer()) : nullptr;
    }

    // The window from sample first to sample last, at the level in percent.
    static void setWindow(TwoPointCursorProperties *gate, int first, int last, double level)
    {
        hmi::param::ParamLocker locker;
        gate->point(0)->sampleIndex()->setValue(first);
        gate->point(1)->sampleIndex()->setValue(last);
        gate->point(0)->amplitude()->setValue(level);
    }

    static QString keyOf(const hmi::param::Param *node)
    {
        hmi::param::ParamLocker locker;
        return node->objectName();
    }

    // The C-scan of the master gate, laid out on a canvas of its own.
    void makeCScan(int layoutMode = 0)
    {
        cscan.reset(new ExposedCScan(fileKey, scanKey, keyOf(master)));
        spreadLevelsOverPalette(*cscan);
        cscan->readFileMode();
        cscan->postConstruct();
        cscan->applyLayoutMode(quint32(layoutMode), true);
        HViewLock lock(cscan.get());
        cscan->geometry().width = cscanWidth;
        cscan->geometry().height = cscanHeight;
        if (!cscan->geometry().canvas)
            cscan->geometry().canvas = new DrawingCanvas(cscan.get(), cscanWidth, cscanHeight);
    }

    // Lays the C-scan out, which asks for a rendering, and waits until its
    // render thread has drawn what it was asked for.
    void renderCScan()
    {
        cscan->resizeContent();
        cscan->requestRender();
        ASSERT_TRUE(waitForRendering(*cscan));
    }

    QRgb cscanPixel(int x, int y)
    {
        HViewLock lock(cscan.get());
        std::lock_guard<DrawingCanvas> canvasLock(*cscan->geometry().canvas);
        return cscan->geometry().canvas->image()->pixel(x, y);
    }

    // Each written level has its own colour, or a pixel test could not tell
    // the beams apart.
    QRgb colourOf(qint16 level)
    {
        HViewLock lock(cscan.get());
        const auto colour = [this](int of) { return tableColour(cscan->geometry().palette, levelIndex(of)); };
        EXPECT_TRUE(eachWrittenLevelHasItsOwnColour(colour));
        return colour(level);
    }

    static hmi::param::Leaf *option(HView &on, const char *key)
    {
        hmi::param::ParamLocker locker;
        return static_cast<hmi::param::Leaf *>(on.viewParams()->options()->child(QLatin1String(key)));
    }

    TwoPointCursorProperties *master = nullptr;
    std::unique_ptr<ExposedCScan> cscan;
};
