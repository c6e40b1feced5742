// The label of a gate: its anchor by side and by the shape of the gate's
// line, near the right and bottom edges and at the top of the view, and a
// label whose point is gone.
#include "views/cursors/kinds/gatereadinglabel.h"

#include "views/cursors/kinds/freehandcursor.h"

#include "../testcursor.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/viewappearance.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/twopointcursorproperties.h"

#include "views/framework/axis.h"

#include "config/layers/axiskindid.h"

#include "param/core/leaf.h"

#include "common/loggederrors.h"
#include "placementnoise.h"

#include <QImage>
#include <QPainter>

namespace gatereadinglabeltest {

using hmi::param::ParamLocker;

// Checks where a gate's label is placed and what it writes. The anchor is tested as a plain
// function of side, kind, points and view size, without a view. Drawing and text are tested on
// freehand segments in a real view, whose labels hold a pointer to a measured point and look at
// the layer again at each use. The size below is shared by the anchor table, the view and the
// blank image, so the expected anchors hold for this size alone. Errors logged on the way are part
// of the result: a test takes the ones it expects, and TearDown fails on the rest.
constexpr int width = 600;
constexpr int height = 400;
constexpr int gateKind = 5;
constexpr int angularKind = 3;

TEST(GateReadingLabelAnchor, theLabelStandsBesideTheLineAndInsideTheView)
{
    const QPoint none;
    // Offsets can be read from the rows. Right of a horizontal line ending at (300, 200) the
    // anchor is 7 pixels further right and 5 lower, (307, 205). Close to the right edge x stops at
    // 600 - 125 + 7 = 482. A vertical line whose lower end is at y 300 gets y 315, but one ending
    // at 390 gets 382, above that end.
    const struct
    {
        const char *what;
        // Side 2 rows are placed by the line from p1 to p2; sides 0 and 1 of a gate are placed by
        // p0 along the bottom and the left edge.
        int side;
        // Angular rows set p2 alone: side 0 puts the label 53 pixels to its left, side 1 puts it 7
        // to its right, and both put it 30 below.
        int kind;
        QPoint p0;
        QPoint p1;
        QPoint p2;
        // Not clamped to the height: along the bottom the expected y is 411 in a view 400 high.
        QPoint anchor;
    } cases[] = {
        {"a horizontal line, right of its right end", 2, gateKind, none, {100, 200}, {300, 200}, {307, 205}},
        {"the same line drawn right to left", 2, gateKind, none, {300, 200}, {100, 200}, {307, 205}},
        {"near the right edge, left of the line", 2, gateKind, none, {400, 200}, {500, 200}, {335, 187}},
        {"at the right edge, no further than W - 125", 2, gateKind, none, {560, 200}, {590, 200}, {482, 187}},
        {"left of the line, never left of the view", 2, gateKind, none, {30, 200}, {560, 200}, {7, 187}},
        {"at the top, below the line", 2, gateKind, none, {100, 3}, {300, 3}, {307, 17}},
        {"at the top near the right edge, below the line", 2, gateKind, none, {400, 10}, {500, 10}, {335, 33}},
        {"a line of one point counts as horizontal", 2, gateKind, none, {100, 100}, {100, 100}, {107, 105}},
        {"a vertical line, below its lower end", 2, gateKind, none, {200, 300}, {200, 100}, {207, 315}},
        {"a vertical line near the bottom, above its end", 2, gateKind, none, {200, 100}, {200, 390}, {207, 382}},
        {"a vertical line near the right edge", 2, gateKind, none, {550, 100}, {550, 200}, {482, 215}},
        {"an oblique line, the upper left corner", 2, gateKind, none, {100, 100}, {200, 300}, {7, 12}},
        {"along the bottom", 0, gateKind, {100, 50}, none, none, {47, 411}},
        {"along the bottom near the left edge", 0, gateKind, {30, 50}, none, none, {42, 411}},
        {"along the left edge", 1, gateKind, {0, 100}, none, none, {8, 140}},
        {"along the left edge near the bottom", 1, gateKind, {0, 380}, none, none, {8, 374}},
        {"an angular cursor's left half", 0, angularKind, none, none, {100, 80}, {47, 110}},
        {"an angular cursor's right half", 1, angularKind, none, none, {400, 80}, {407, 110}},
        {"an angular cursor at the right edge", 0, angularKind, none, none, {560, 80}, {507, 110}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GateReadingLabel::anchor(c.side, c.kind, c.p0, c.p1, c.p2, width, height), c.anchor) << c.what;
    // Taken before the bad side is tried, so that the error checked at the end can come from that
    // call alone.
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
    // An unknown side still gives a usable anchor, the same upper left corner as an oblique line,
    // and logs the side's number.
    EXPECT_EQ(GateReadingLabel::anchor(7, gateKind, none, none, none, width, height), QPoint(7, 12));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("on side 7")));
}

class GateReadingLabelTest : public CursorTest
{
protected:
    void SetUp() override
    {
        CursorTest::SetUp();
        FreehandCursor::registerKind();
        view->resize(width, height, nullptr);
        // The geometry gets the same size as the anchor table, and a canvas is added just when the
        // view has none, so an existing one is not replaced.
        view->geometry().width = width;
        view->geometry().height = height;
        if (!view->geometry().canvas)
            view->geometry().canvas = new DrawingCanvas(view.get(), width, height);
    }

    void TearDown() override
    {
        // An expected error must be taken by the test itself before it ends, or it is reported
        // here as a failure.
        for (const QString &error : takeLoggedErrorsBesidePlacement())
            ADD_FAILURE() << qPrintable(error);
        HViewCursorManager::registerKind(FreehandCursor::freehandKind, nullptr);
        CursorTest::TearDown();
    }

    HViewCursor *addSegment()
    {
        const QString id = manager().addCursor(FreehandCursor::freehandKind, -1);
        EXPECT_FALSE(id.isEmpty());
        return manager().cursorAt(manager().indexOfCursor(id));
    }

    static QImage blank()
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::black);
        return image;
    }
};

// Both labels belong to the same owner, but the second one's point lies in another cursor's layer.
// Deleting that other cursor takes the point away while the label and its owner live on, which is
// the case the label has to detect before it reads the point.
TEST_F(GateReadingLabelTest, aLabelDrawsItsTextAndOneWhosePointIsGoneLogsAndDrawsNothing)
{
    HViewCursor *owner = addSegment();
    HViewCursor *other = addSegment();
    CursorMeasurements *ownPoint = nullptr;
    CursorMeasurements *otherPoint = nullptr;
    {
        ParamLocker locker;
        ownPoint = owner->layer()->point(0);
        otherPoint = other->layer()->point(0);
    }
    GateReadingLabel shown(owner, owner->id(), ownPoint, CursorPositionLabel::besidePoint);
    GateReadingLabel orphan(owner, owner->id(), otherPoint, CursorPositionLabel::besidePoint);

    QImage image = blank();
    {
        // The painter has its own scope because it must have finished before the image is compared
        // or replaced.
        QPainter painter(&image);
        shown.draw(&painter);
    }
    EXPECT_NE(image, blank()) << "the text on its box";
    // The segment's line is oblique: the label stands in the corner.
    int marked = 0;
    // Searches just the top left 40 by 16 pixels, around the anchor (7, 12) expected for an
    // oblique line.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 40; ++x)
            marked += image.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
    }
    EXPECT_GT(marked, 0);

    manager().deleteCursor(other);
    // Drawn twice to show that the error is logged each time, not just the first time.
    for (int drawing = 0; drawing < 2; ++drawing) {
        image = blank();
        {
            QPainter painter(&image);
            orphan.draw(&painter);
        }
        EXPECT_EQ(image, blank());
        EXPECT_TRUE(tookErrorBesidePlacement(QStringLiteral("lost the point"))) << "at every drawing";
    }
}

// One label is kept through all cases while the layer's settings change beneath it, so a text
// stored at construction would fail. The expected parts are read once beforehand, since changing
// the mode or the second choice must not alter the measured values themselves.
TEST_F(GateReadingLabelTest, theTextFollowsTheReadingModeAndTheSecondChoice)
{
    HViewCursor *owner = addSegment();
    QString name;
    QString amplitude;
    QString path;
    QString alongX;
    GateReadingLabel *label = nullptr;
    {
        ParamLocker locker;
        auto *layer = static_cast<TwoPointCursorProperties *>(owner->layer());
        CursorMeasurements *point = layer->point(0);
        label = new GateReadingLabel(owner, owner->id(), point, CursorPositionLabel::besidePoint);
        name = layer->shortText()->valueText();
        amplitude = hmi::param::Param::valueTextWithUnit(*point->amplitude());
        path = layer->heldPeak()->ultrasoundPosition()->valueText();
        // The view's sides are x and z: x is the axis that is not the
        // amplitude's.
        alongX = static_cast<hmi::param::Leaf *>(Axis(XAxisKind).valueNode(*layer->heldPeak()))->valueText();
    }
    // Takes over the label made under the lock above, so it is freed at the end of the test,
    // before TearDown removes the cursors' kind.
    std::unique_ptr<GateReadingLabel> owned(label);
    const QString prefix = name + QLatin1String(CursorPositionLabel::nameSeparator);
    // With second choice 0 both modes give just name and amplitude. Choice 1 in mode 0 adds the
    // held peak's ultrasound position, and choice 2 in mode 1 adds its value along x, each through
    // its own format.
    const struct
    {
        int mode;
        int secondChoice;
        QString expected;
    } cases[] = {
        {0, 0, prefix + amplitude},
        {1, 0, prefix + amplitude},
        {0, 1, prefix + QString::fromLatin1(GateReadingLabel::peakFormat).arg(amplitude, path)},
        {1, 2, prefix + QString::fromLatin1(GateReadingLabel::crossingFormat).arg(amplitude, alongX)},
    };
    for (const auto &c : cases) {
        {
            // Released before text() is called below, so the label is read without the test
            // holding the lock.
            ParamLocker locker;
            auto *layer = static_cast<TwoPointCursorProperties *>(owner->layer());
            layer->triggeredBy()->setValueFromVariant(QVariant::fromValue(TwoWayChoiceK(c.mode)));
            layer->secondChoice()->setValueFromVariant(c.secondChoice);
        }
        EXPECT_EQ(label->text(), c.expected) << "mode " << c.mode << ", second choice " << c.secondChoice;
    }
}

} // namespace gatereadinglabeltest
