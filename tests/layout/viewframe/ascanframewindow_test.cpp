// The view frames make the A-scan from a pane's record in a real top-level
// window, and a grab of its widget shows the peak of the shown beam of the
// data file where its sample and level put it.
#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/builtviewcreators.h"
#include "layout/viewframe/hviewframe.h"
#include "layout/viewframe/viewtyperegistry.h"
#include "param/enums/viewtype.h"

#include "views/framework/hviewlock.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/viewappearance.h"
#include "views/types/hviewalpha.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"

#include "../../views/viewdatafile.h"
#include "views/cursors/kinds/datapositioncursor.h"
#include "views/cursors/kinds/hovercursor.h"

#include "common/realwindows.h"
#include "common/screenshots.h"
#include "common/waituntil.h"

#include <QImage>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

using namespace viewdatafile;

// Builds an A-scan the way the program does, from a layout item through an HViewFrame in a shown
// window, and checks where the curve of one beam peaks in the grabbed picture. The fixture fills
// two process-wide registries, the view creators and the cursor kinds, before a frame is made, and
// empties them afterwards. The test moves the view's data source to a chosen frame and beam, then
// polls the widget until the drawn curve reaches the row that the view's own level table gives.
class AScanFrameWindowTest : public RealWindows::Fixture<ViewDataFileTest>
{
protected:
    static constexpr int kCursorKinds[] = {HViewCursorManager::fixedCursorKind, HViewCursorManager::hoverCursorKind};

    void SetUp() override
    {
        // A skip raised in the base SetUp only returns from that function, so IsSkipped has to be
        // asked here before anything is registered.
        RealWindows::Fixture<ViewDataFileTest>::SetUp();
        if (IsSkipped())
            return;
        registerBuiltViewType(AScanViewType);
        // The frame adds the view's data position and hover cursors.
        DataPositionCursor::registerKind();
        HoverCursor::registerKind();
    }

    void TearDown() override
    {
        // Without real windows SetUp registered nothing, so there is nothing to undo.
        if (RealWindows::available()) {
            for (int id = ViewTypeRegistry::firstId; id <= ViewTypeRegistry::lastId; ++id)
                ViewTypeRegistry::registerCreator(id, ViewTypeRegistry::Creator());
            for (int kind : kCursorKinds)
                HViewCursorManager::registerKind(kind, nullptr);
            // A null receiver drops the pending events of every object, so none is delivered in a
            // later test.
            QCoreApplication::removePostedEvents(nullptr);
        }
        RealWindows::Fixture<ViewDataFileTest>::TearDown();
    }
};

// The range-for in TearDown binds a reference to the array, which before C++17 needs this
// definition outside the class.
constexpr int AScanFrameWindowTest::kCursorKinds[];

TEST_F(AScanFrameWindowTest, theFrameMakesTheAScanWhoseWidgetShowsTheShownBeamsPeak)
{
    ASSERT_TRUE(enterAnalysisMode());
    LayoutDocItem item;
    item.itemType = HViewFrame::typeName();
    item.fileKey = fileKey;
    item.subtype = HViewAlpha::typeId;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *frame = new HViewFrame();
    frame->applyLayoutElement(item, StLayoutContext(), false);
    layout->addWidget(frame);
    auto *view = dynamic_cast<HViewAlpha *>(frame->view());
    ASSERT_NE(view, nullptr);
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();

    const int shown = 9;
    {
        // The lock ends with this block, before the view lock is taken further down: the view lock
        // must not be requested while parameters are held.
        hmi::param::ParamLocker locker;
        CursorMeasurements *point = static_cast<LayerProperties *>(view->dataSourceNode())->point(0);
        point->setPosition(lineOf(shown) * kAxisStep, scanStepOf(shown) * kAxisStep);
        // The 2 is the beam whose peakLevel and peakSample are expected below.
        point->setIndexes(0, 2);
    }
    ASSERT_EQ(view->shownFrame(), shown);
    // Pixels of an RGB32 image read back opaque, so the colour needs full alpha to compare equal.
    const QRgb curve = 0xFF000000u | viewAppearance().aScanLineColor;
    // The highest pixel of the curve in the widget's picture.
    const auto curveTop = [&frame, curve](QImage &picture) {
        picture = frame->viewWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) == curve)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    };
    int levelRow = -1;
    {
        HViewLock lock(view);
        levelRow = view->geometry().levelTable.at(peakLevel(2));
    }
    // The program renders the new frame by itself; the picture shows it
    // once that rendering has ended.
    QImage picture;
    QPoint top;
    // The result is not tested: after a timeout the last picture is still kept and the checks
    // below report it.
    waitUntil([&] {
        QCoreApplication::processEvents();
        top = curveTop(picture);
        return qAbs(top.y() - levelRow) <= 1;
    });
    Screenshots::keep(picture, Screenshots::currentTestName());
    // With no curve pixel top is (-1, -1), whose y alone could pass as near row 0, so x is checked
    // too.
    ASSERT_GE(top.x(), 0) << "the curve shows";
    // Sample 0 falls on column 0 and sample kSamples - 1 on column width - 1.
    const int along = int(float(peakSample(2, shown)) * (float(picture.width() - 1) / float(kSamples - 1)));
    EXPECT_NEAR(top.x(), along, 1);
    EXPECT_NEAR(top.y(), levelRow, 1);
    delete frame;
}

} // namespace
