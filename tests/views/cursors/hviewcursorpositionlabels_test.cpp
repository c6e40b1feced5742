// The position labels of one-point cursors on a scan of beams: what each
// label reads by the view's rendering, display mode and type, making them
// anew when the display mode changes, drawing them, and the repaint that a
// layer's colour and focus ask for.
#include "config/layers/axiskindid.h"
#include "views/cursors/kinds/cartesiancursor.h"
#include "views/cursors/kinds/hovercursor.h"
#include "views/cursors/kinds/hyperboliccursor.h"

#include "testcursor.h"

#include "views/cursors/cursorpositionlabel.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewappearance.h"

#include "config/layers/boundedcursorparams.h"
#include "config/views/dataviewparams.h"

#include "param/values/boolvalueleaf.h"

#include "common/loggederrors.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <functional>

namespace hviewcursorpositionlabelstest {

using hmi::param::ParamLocker;

constexpr int width = 300;
constexpr int height = 200;
// Opaque black. QImage reports the pixels of an RGB32 picture with full alpha, so the colours
// compared with them need it too.
constexpr QRgb background = 0xFF000000;

class HViewCursorPositionLabelsTest : public BeamScanCursorTest
{
protected:
    void SetUp() override
    {
        BeamScanCursorTest::SetUp();
        // viewAppearance gives access to a shared object that the tests change in place. The copy
        // is taken before any test runs and put back in TearDown.
        savedAppearance = viewAppearance();
        showView(TestView::testViewType);
    }

    void TearDown() override
    {
        // The view goes first so that messages logged while it is destroyed are still among those
        // checked below. The base's teardown comes last.
        view.reset();
        for (const QString &error : takeLoggedErrors())
            EXPECT_TRUE(error.contains(QLatin1String("no wedge"))) << qPrintable(error);
        viewAppearance() = savedAppearance;
        BeamScanCursorTest::TearDown();
    }

    void showView(int viewType)
    {
        // Copied out of the current view, so a view from the base's setup must exist before the
        // first call. The new view is built before reset destroys the old one, and both exist for
        // a moment.
        const QString scanKey = view->scanKey();
        view.reset(new TestView(fileKey, scanKey, QString(), viewType));
        view->resize(width, height, nullptr);
        view->geometry().width = width;
        view->geometry().height = height;
        // Only the ends are given; the starts keep the values a new mapping has.
        view->dataMapping().sampleEnd = 10.0f;
        view->dataMapping().scanAxisEnd = 20.0f;
    }

    HyperbolicCursor *addHyperbola()
    {
        auto *cursor = new HyperbolicCursor(-1, view.get(), manager().cursorsAxes());
        EXPECT_FALSE(manager().registerCursor(cursor).isEmpty());
        return cursor;
    }

    CartesianCursor *addCrosshair()
    {
        auto *cursor = new CartesianCursor(-1, view.get(), manager().cursorsAxes());
        EXPECT_FALSE(manager().registerCursor(cursor).isEmpty());
        return cursor;
    }

    void setDisplayMode(int mode)
    {
        // The lock ends when this returns. Cursors learn of the new mode later, from the event
        // loop, so a test that relies on their reaction has to process events first.
        ParamLocker locker;
        view->viewParams()->displayMode()->setValue(mode);
    }

    // Pixels of the picture in neither the background's nor the pen's
    // colour: the labels' boxes and texts.
    static int labelPixels(const QImage &image, QRgb pen)
    {
        // A cursor drawn without labels leaves only its own lines, which are in the pen's colour,
        // and so counts 0.
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) != background && image.pixel(x, y) != pen ? 1 : 0;
        return count;
    }

    QImage drawn()
    {
        QImage image(width, height, QImage::Format_RGB32);
        // A new QImage has undefined contents. Filling it first makes every differing pixel one
        // that the cursors painted.
        image.fill(background);
        QPainter painter(&image);
        manager().drawCursors(&painter);
        return image;
    }

    ViewAppearance savedAppearance;
};

TEST_F(HViewCursorPositionLabelsTest, theValueLabelReadsWhatTheRenderingTheDisplayModeAndTheViewTypeShow)
{
    struct Case
    {
        int viewType;
        int renderMode;
        int renderKind;
        int displayMode;
        int valueKind;
    };
    // View type 3 in mode 1 with kind 2 is the pattern to compare with: the display mode switches
    // it between amplitude and z. Changing the mode, the kind or the view type alone turns the
    // same label into a sample index in the second group.
    const Case cases[] = {
        {3, 1, 2, 0, AmplitudeAxisKind},
        {3, 1, 2, 1, ZAxisKind},
        {26, 4, 1, 1, ZAxisKind},
        {10, 1, 3, 1, XAxisKind},
        {10, 1, 3, 0, AmplitudeAxisKind},
        {7, 0, 4, 1, AmplitudeAxisKind},
        // The sample index.
        {3, 1, 0, 0, SampleIndexAxisKind},
        {3, 1, 5, 1, SampleIndexAxisKind},
        {3, 5, 2, 1, SampleIndexAxisKind},
        {4, 1, 2, 0, SampleIndexAxisKind},
        {5, 1, 2, 0, SampleIndexAxisKind},
        {11, 1, 2, 0, SampleIndexAxisKind},
        {22, 1, 2, 1, SampleIndexAxisKind},
        {27, 1, 2, 1, SampleIndexAxisKind},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.viewType << ", mode " << c.renderMode << ", kind "
                                        << c.renderKind << ", display " << c.displayMode);
        // Each case gets a fresh view, as the type is fixed when the view is made. Render state
        // and display mode are then set before the labels are created, because the value kind is
        // checked right after that.
        showView(c.viewType);
        view->renderState()->renderMode = c.renderMode;
        view->renderState()->lastStageKind = c.renderKind;
        setDisplayMode(c.displayMode);
        HyperbolicCursor *cursor = addHyperbola();
        cursor->createPositionLabels();
        ASSERT_NE(cursor->labelValue(), nullptr);
        EXPECT_EQ(cursor->labelValue()->valueKind(), c.valueKind);
        ParamLocker locker;
        // The value label hangs on the held peak, whereas the label along the horizontal axis
        // hangs on the layer's point.
        EXPECT_EQ(cursor->labelValue()->node(), cursor->layer()->heldPeak());
        EXPECT_EQ(cursor->labelValue()->side(), CursorPositionLabel::besidePoint);
        EXPECT_TRUE(cursor->labelValue()->withLayerName());
    }
}

TEST_F(HViewCursorPositionLabelsTest, thePositionLabelsReadThePointAlongTheAxesTheViewShows)
{
    struct Case
    {
        const char *what;
        int firstAxis;
        int horizontalKind;
    };
    // The view shows x across and z down; a scan axis of a file without
    // encoders shows as the plain axis.
    const Case cases[] = {{"x and z", XAxisKind, XAxisKind}, {"the scan axis", SecondYAxisKind, PlainAxisKind}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the cursor is added, since the cursor takes the manager's axes when it is
        // made.
        manager().setCursorsAxes(AxisPair(Axis(TenWayChoice(c.firstAxis)), Axis(ZAxisKind), false, false, false));
        HyperbolicCursor *cursor = addHyperbola();
        cursor->createPositionLabels();
        ASSERT_NE(cursor->labelH(), nullptr);
        ASSERT_NE(cursor->labelV(), nullptr);
        EXPECT_EQ(cursor->labelH()->valueKind(), c.horizontalKind);
        EXPECT_EQ(cursor->labelV()->valueKind(), int(ZAxisKind));
        EXPECT_EQ(cursor->labelH()->side(), CursorPositionLabel::alongHorizontalAxis);
        EXPECT_EQ(cursor->labelV()->side(), CursorPositionLabel::alongVerticalAxis);
        ParamLocker locker;
        EXPECT_EQ(cursor->labelH()->node(), cursor->layer()->point(0));
        EXPECT_FALSE(cursor->labelH()->withLayerName());
    }
    // A cursor of two points has none.
    auto *two = new TestCursor(view.get(), -1, manager().cursorsAxes(), 1, true, false, nullptr,
                               HViewCursor::LayerClass::plain, 2);
    ASSERT_FALSE(manager().registerCursor(two).isEmpty());
    // The call is allowed for such a cursor and leaves the three labels null, so code that uses a
    // label has to check for null.
    two->createPositionLabels();
    EXPECT_EQ(two->labelH(), nullptr);
    EXPECT_EQ(two->labelV(), nullptr);
    EXPECT_EQ(two->labelValue(), nullptr);
}

TEST_F(HViewCursorPositionLabelsTest, aNewDisplayModeOrReadoutIndexingMakesTheLabelsAnew)
{
    // The crosshair places itself on a display change too; its labels come
    // from the base all the same.
    const std::function<HViewCursor *()> makers[] = {[this] { return addHyperbola(); },
                                                     [this] { return addCrosshair(); }};
    for (const auto &make : makers) {
        showView(3);
        view->renderState()->renderMode = 1;
        view->renderState()->lastStageKind = 2;
        // Resets what the pass before left at 1, ahead of making the cursor, so both cursors start
        // with an amplitude label.
        setDisplayMode(0);
        HViewCursor *cursor = make();
        SCOPED_TRACE(cursor->metaObject()->className());
        // No test code creates the labels here; they exist once the pending events have been
        // handled.
        QCoreApplication::processEvents();
        ASSERT_NE(cursor->labelValue(), nullptr);
        EXPECT_EQ(cursor->labelValue()->valueKind(), int(AmplitudeAxisKind));
        setDisplayMode(1);
        // The old label is still in place because the change is delivered through the event loop,
        // not while the value is being set.
        EXPECT_EQ(cursor->labelValue()->valueKind(), int(AmplitudeAxisKind)) << "told after the transaction";
        QCoreApplication::processEvents();
        EXPECT_EQ(cursor->labelValue()->valueKind(), int(ZAxisKind));
        // A label made anew shows the layer's name again.
        cursor->labelValue()->setWithLayerName(false);
        {
            ParamLocker locker;
            view->viewParams()->absoluteSampleIndex()->setValue(true);
        }
        QCoreApplication::processEvents();
        // The flag was cleared on the old label, so true proves a new one. Comparing pointers
        // would not, as a new label may be given the old one's address.
        EXPECT_TRUE(cursor->labelValue()->withLayerName());
        {
            ParamLocker locker;
            view->viewParams()->absoluteSampleIndex()->setValue(false);
        }
    }
}

TEST_F(HViewCursorPositionLabelsTest, aSelectedCursorDrawsItsLabelsWhileTheAppearanceSaysSoTheHoverCursorAlways)
{
    HyperbolicCursor *cursor = addHyperbola();
    cursor->createPositionLabels();
    // The colour is brought up to date before it is read, as it is the key by which the cursor's
    // own lines are left out of the count.
    cursor->updateColor();
    // Full alpha is added to match the pixels of the picture: a colour of 0x00FF8000 would become
    // 0xFFFF8000.
    const QRgb pen = 0xFF000000 | cursor->color();
    // A newly registered cursor is selected without a further call; the first count depends on it.
    ASSERT_TRUE(cursor->isSelected());
    viewAppearance().autoShowPosition = true;
    EXPECT_GT(labelPixels(drawn(), pen), 0) << "selected";
    viewAppearance().autoShowPosition = false;
    EXPECT_EQ(labelPixels(drawn(), pen), 0) << "the appearance shows no positions";
    viewAppearance().autoShowPosition = true;
    manager().unselectAllCursors();
    EXPECT_EQ(labelPixels(drawn(), pen), 0) << "not selected";

    // Removes the hyperbola, so that the pixels counted from here on belong to the hover cursor.
    manager().deleteAllCursors();
    auto *hover = new HoverCursor(view.get(), manager().cursorsAxes());
    ASSERT_FALSE(manager().registerCursor(hover).isEmpty());
    hover->setVisible(true);
    viewAppearance().autoShowPosition = false;
    EXPECT_GT(labelPixels(drawn(), 0xFF000000 | hover->color()), 0) << "whatever the appearance says";
    // The test never calls createPositionLabels for this cursor, yet the label exists after the
    // drawing.
    ASSERT_NE(hover->labelValue(), nullptr);
    EXPECT_FALSE(hover->labelValue()->withLayerName()) << "the value without the layer's name";
}

TEST_F(HViewCursorPositionLabelsTest, theLayersColourAndFocusRepaintTheView)
{
    HyperbolicCursor *cursor = addHyperbola();
    // Lets the requests caused by adding the cursor run out before the counter is attached, so
    // they are not taken for the colour's.
    QCoreApplication::processEvents();
    int repaints = 0;
    view->setChangeCallback(
        [](void *context, int, int code, int) {
            // The callback receives other codes as well, which must not count as repaints.
            if (code == HView::repaintNeeded)
                ++*static_cast<int *>(context);
        },
        &repaints);
    {
        ParamLocker locker;
        cursor->layer()->color()->setValueText(QStringLiteral("8"));
    }
    QCoreApplication::processEvents();
    // At least one is asked for, not exactly one, since a single change may lead to several
    // requests.
    EXPECT_GE(repaints, 1) << "the colour";
    repaints = 0;
    {
        ParamLocker locker;
        cursor->layer()->focused()->setValue(true);
    }
    QCoreApplication::processEvents();
    EXPECT_GE(repaints, 1) << "the focus";
    // The callback holds the address of a local counter. The view outlives this function and is
    // destroyed in TearDown, so the callback has to be taken off first.
    view->setChangeCallback(nullptr, nullptr);
}

} // namespace hviewcursorpositionlabelstest
