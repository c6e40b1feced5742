// The freehand segment on the tests' view type in a real window: added by
// its kind, dragged by its end with the mouse, and drawn on the widget's
// picture with its round end markers.
#include "views/cursors/kinds/freehandcursor.h"

#include "../../framework/livetestview.h"
#include "../testcursor.h"
#include "placementnoise.h"
#include "viewwidgetwindow.h"

#include "views/framework/axis.h"
#include "views/framework/datamapping.h"
#include "views/framework/viewappearance.h"

#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"

#include "common/realwindows.h"
#include "common/screenshots.h"

#include <QImage>

namespace freehandcursorwindowtest {

using hmi::param::ParamLocker;

constexpr int width = 200;
constexpr int height = 100;
constexpr int handleSize = 4;

// The base fixture's view is replaced by one that is shown in a real window. The handle size and
// the cursor kind are shared beyond the fixture, so SetUp changes them and TearDown puts them back
// for the tests that follow.
class FreehandCursorWindowFixture : public CursorTest
{
protected:
    void SetUp() override
    {
        CursorTest::SetUp();
        // The key is read while the old view still exists; the new view is opened on the same file
        // and scan.
        const QString scanKey = view->scanKey();
        view.reset();
        auto *shown = new LiveTestView(fileKey, scanKey);
        view.reset(shown);
        shown->setFileMode(1);
        FreehandCursor::registerKind();
        savedHandleSize = viewAppearance().targetPixelSize;
        viewAppearance().targetPixelSize = handleSize;
        // The view must be shown and have rendered before the mapping below is set and a mouse
        // event is sent.
        ASSERT_TRUE(onScreen.show(*view, width, height));
        ASSERT_TRUE(pushFramesUntilRendered(*file, *view));
        // Half a unit a pixel along both sides, the low ends on pixel 0.
        DataMapping &mapping = view->dataMapping();
        // A point at x 60 and z 25 thus stands at pixel (120, 50), and one at x 20 and z 25 at
        // pixel (40, 50).
        mapping.sampleStart = 0.0f;
        mapping.sampleEnd = 100.0f;
        mapping.scanAxisStart = 0.0f;
        mapping.scanAxisEnd = 50.0f;
    }

    void TearDown() override
    {
        // The window lets go of the view before the errors are collected, so what is logged
        // meanwhile is still counted.
        onScreen.release();
        for (const QString &error : takeLoggedErrorsBesidePlacement())
            ADD_FAILURE() << qPrintable(error);
        viewAppearance().targetPixelSize = savedHandleSize;
        HViewCursorManager::registerKind(FreehandCursor::freehandKind, nullptr);
        CursorTest::TearDown();
    }

    ViewWidgetWindow onScreen;
    qint32 savedHandleSize = 0;
};

using FreehandCursorWindowTest = RealWindows::Fixture<FreehandCursorWindowFixture>;

TEST_F(FreehandCursorWindowTest, aSegmentDraggedByItsEndIsDrawnWithItsMarkersOnThePicture)
{
    const QString id = view->addFreehandCursor(-1);
    ASSERT_FALSE(id.isEmpty());
    HViewCursor *cursor = manager().cursorAt(manager().indexOfCursor(id));
    {
        ParamLocker locker;
        CursorMeasurements &first = *cursor->layer()->point(0);
        CursorMeasurements &second = *cursor->layer()->point(1);
        Axis(XAxisKind).setValue(first, 20.0);
        Axis(ZAxisKind).setValue(first, 25.0);
        Axis(XAxisKind).setValue(second, 60.0);
        Axis(ZAxisKind).setValue(second, 25.0);
    }
    // The cursor is left unselected and its colour brought up to date, so that the press below
    // starts from a known state.
    manager().unselectAllCursors();
    cursor->updateColor();
    // The picture itself is not used; taking it has the widget draw the segment at its new points
    // before the mouse goes for the end.
    onScreen.pictureOverBlack();

    // The second end, at pixel (120, 50), is dragged to (150, 30).
    onScreen.send(QEvent::MouseButtonPress, QPoint(120, 50), Qt::LeftButton);
    // The drag takes two steps, 30 pixels right and 20 up in all. At half a unit a pixel that is
    // +15 and -10, so (60, 25) becomes (75, 15).
    onScreen.send(QEvent::MouseMove, QPoint(135, 40), Qt::LeftButton);
    onScreen.send(QEvent::MouseMove, QPoint(150, 30), Qt::LeftButton);
    onScreen.send(QEvent::MouseButtonRelease, QPoint(150, 30), Qt::NoButton);
    {
        ParamLocker locker;
        CursorMeasurements &first = *cursor->layer()->point(0);
        CursorMeasurements &second = *cursor->layer()->point(1);
        EXPECT_EQ(QPointF(Axis(XAxisKind).value(first), Axis(ZAxisKind).value(first)), QPointF(20.0, 25.0));
        EXPECT_EQ(QPointF(Axis(XAxisKind).value(second), Axis(ZAxisKind).value(second)), QPointF(75.0, 15.0));
    }

    // Deselected again after the drag, so that the colour read from the cursor below is the one it
    // is drawn in.
    manager().unselectAllCursors();
    cursor->updateColor();
    const QImage image = onScreen.pictureOverBlack();
    Screenshots::keep(image, Screenshots::currentTestName());
    ASSERT_EQ(image.size(), QSize(width, height));
    const QRgb ink = QColor::fromRgb(cursor->color()).rgb();
    // Along the segment from (40, 50) to (150, 30), away from its ends.
    for (int x = 60; x <= 130; x += 10) {
        // The line falls 20 pixels in y over 110 in x: at x 60 it is expected at 46, at x 130 at
        // 34.
        const int y = qRound(50.0 - 20.0 * (x - 40) / 110.0);
        // One pixel up or down is allowed, as the painter may round a slanted line differently
        // from qRound.
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
            near = near || image.pixel(x, y + dy) == ink;
        EXPECT_TRUE(near) << "the segment at x " << x;
    }
    // The circles around both ends, their tops and bottoms.
    for (const QPoint &end : {QPoint(40, 50), QPoint(150, 30)}) {
        // With a radius of 4 the circle around (40, 50) has its top at (40, 46) and its bottom at
        // (40, 54).
        EXPECT_EQ(image.pixel(end - QPoint(0, handleSize)), ink) << "above " << end.x();
        EXPECT_EQ(image.pixel(end + QPoint(0, handleSize)), ink) << "below " << end.x();
    }
    EXPECT_EQ(image.pixel(100, 80), qRgb(0, 0, 0)) << "off the segment the canvas shows";
}

} // namespace freehandcursorwindowtest
