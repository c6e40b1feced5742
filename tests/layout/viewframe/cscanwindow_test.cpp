// The view factory makes the C-scan from a pane's record in a real
// top-level window, extracted from a gate of an A-scan of the file: once
// the file it shows is analysed, a grab of the view's widget holds the
// colour of beam 2's peak level at the column of a frame and the row of the
// beam's x, and the picture is kept for a person to look at.
#include "analysedframewindow.h"
#include "forgetfactoryregistrations.h"

#include "views/viewdatafile.h"

#include "layout/viewframe/builtviewcreators.h"
#include "layout/viewframe/hviewframe.h"
#include "layout/viewframe/viewtyperegistry.h"
#include "param/enums/viewtype.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/gatecursor.h"
#include "views/framework/colourindex.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/linebuffer.h"
#include "views/framework/renderstep.h"
#include "views/types/hviewalpha.h"
#include "views/types/hviewecho.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/core/paramlocker.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include "views/cursors/testcursor.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

namespace cscanwindowtest {

using hmi::param::ParamLocker;
using namespace viewdatafile;

constexpr int noDisplayMode = 0;

class CScanFrameTest : public ViewDataFileTest
{
protected:
    void SetUp() override
    {
        ViewDataFileTest::SetUp();
        registerBuiltViewType(CScanViewType);
        GateCursor::registerKind();
        for (int kind : {HViewCursorManager::fixedCursorKind, HViewCursorManager::hoverCursorKind})
            HViewCursorManager::registerKind(kind, [kind](HView *on, int layerId, const AxisPair &axes) {
                return new TestCursor(on, layerId, axes, kind, false, false, nullptr);
            });
        source.reset(new HViewAlpha(fileKey, scanKey));
        const QString id = source->addGateCursor(-1);
        ASSERT_FALSE(id.isEmpty());
        HViewCursorManager &cursors = source->cursorManager();
        auto *gate = dynamic_cast<GateCursor *>(cursors.cursorAt(cursors.indexOfCursor(id)));
        ASSERT_NE(gate, nullptr);
        ParamLocker locker;
        master = dynamic_cast<TwoPointCursorProperties *>(gate->layer());
        ASSERT_NE(master, nullptr);
        // Over every sample at level 0: the gate finds every beam's peak.
        master->point(0)->sampleIndex()->setValue(0);
        master->point(1)->sampleIndex()->setValue(kSamples - 1);
        master->point(0)->amplitude()->setValue(0.0);
        file->configRoot()->analysisState()->setValue(FourWayChoiceM(noDisplayMode));
    }

    void TearDown() override
    {
        source.reset();
        forgetFactoryRegistrations();
        ViewDataFileTest::TearDown();
    }

    std::unique_ptr<HViewAlpha> source;
    TwoPointCursorProperties *master = nullptr;
};

using CScanFrameWindowTest = RealWindows::Fixture<CScanFrameTest>;

TEST_F(CScanFrameWindowTest, theFactoryMakesTheCScanWhoseGrabShowsTheGatesPeakAtTheBeamsX)
{
    AnalysedFrameWindow pane(fileKey, HViewEcho::typeId, master);
    auto *cscan = dynamic_cast<HViewEcho *>(pane.frame->view());
    ASSERT_NE(cscan, nullptr) << "the factory makes the C-scan for its id";
    ASSERT_TRUE(pane.show(*file->configRoot(), QSize(360, 260)));
    HViewWidget *widget = pane.widget();

    const int frameShown = 7;
    QRgb expected = 0;
    QRgb low = 0;
    {
        HViewLock lock(cscan);
        expected = tableColour(cscan->geometry().palette, levelIndex(peakLevel(2)));
        low = tableColour(cscan->geometry().palette, levelIndex(kLowLevel));
    }
    float x0 = 0.0f;
    float x1 = 0.0f;
    cscan->acrossRange(x0, x1);
    ASSERT_GT(x1, x0);
    int column = 0;
    int row = 0;
    QRgb seen = 0;
    QImage image;
    const bool shown = waitUntil([&] {
        image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The shown frames spread over the width, the beam fan's x down.
        column = int(std::ceil(double(frameShown) * image.width() / kFramesPerLine));
        row = int(std::trunc((2 * kBeamPitch - x0) / (x1 - x0) * image.height()));
        seen = image.pixel(column, row);
        return seen == expected;
    });
    EXPECT_TRUE(shown) << "pixel " << column << ", " << row << " is " << std::hex << seen << ", not " << expected;
    const QString kept = Screenshots::keep(image, Screenshots::currentTestName());
    EXPECT_TRUE(QFile::exists(kept)) << qPrintable(kept);

    // A window past every peak holds the low level on every beam.
    {
        ParamLocker locker;
        master->point(0)->sampleIndex()->setValue(50);
        master->point(1)->sampleIndex()->setValue(60);
    }
    const bool dark = waitUntil([&] {
        QCoreApplication::processEvents();
        image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        seen = image.pixel(column, row);
        return seen == low;
    });
    EXPECT_TRUE(dark) << "pixel " << column << ", " << row << " is " << std::hex << seen << ", not " << low;
    Screenshots::keep(image, Screenshots::currentTestName() + QStringLiteral(".excluded"));
}

} // namespace cscanwindowtest
