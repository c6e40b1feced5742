// The crosshair cursor on a view whose points reach their pixels through the
// world strategy over the view's ranges: its lines, square and pens in
// pixels, its hit areas, its default place, its creator, and the thickness
// readings it publishes on the thickness views.
#include "views/cursors/kinds/cartesiancursor.h"

#include "views/cursors/foundpointreport.h"

#include "../testcursor.h"

#include "views/framework/axis.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/viewappearance.h"

#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/part/partconfig.h"

#include "param/core/preferencesnode.h"
#include "param/enums/unitsystemchoice.h"
#include "param/units/unitsystemleaf.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/helddoubleleaf.h"

#include "common/loggederrors.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <cmath>

namespace cartesiancursortest {

using hmi::param::ParamLocker;

// The canvas size and the four range limits belong together. A point at (50, 25) lands on pixel 50
// / 100 * 200 = 100 across and 25 / 50 * 100 = 50 down, and the pixel numbers in the tests below
// are worked out from that. A change to one of them moves them all.
constexpr int canvasWidth = 200;
constexpr int canvasHeight = 100;
// Half a unit a pixel along both sides, the low ends on pixel 0.
constexpr float xLow = 0.0f;
constexpr float xHigh = 100.0f;
constexpr float zLow = 0.0f;
constexpr float zHigh = 50.0f;
// Half the side of the target square in pixels, so the drawn square is 2 * 4 = 8 pixels wide. The
// hit areas are computed from the same size.
constexpr int handleSize = 4;
// Opaque, because QImage::pixel on an image without alpha returns 0xFF in the top byte. The pens
// are given the same top byte before they are compared.
constexpr QRgb background = 0xFF000000;
constexpr int thicknessViewType = 3;

// The cursor with its single-line flag at hand.
class Crosshair : public CartesianCursor
{
public:
    using CartesianCursor::CartesianCursor;
    // Forwards to the base's setter so that a test can switch the flag from outside the class.
    void showOneLine(bool oneLine) { setSingleLine(oneLine); }
};

class CartesianCursorTest : public CursorTest
{
protected:
    // The base runs first because it provides the view that setUpView changes. The target size
    // comes from an appearance object shared beyond this fixture, so its old value is kept before
    // it is overwritten and put back in TearDown.
    void SetUp() override
    {
        CursorTest::SetUp();
        savedHandleSize = viewAppearance().targetPixelSize;
        viewAppearance().targetPixelSize = handleSize;
        CartesianCursor::registerCreator();
        setUpView(view.get());
    }

    void TearDown() override
    {
        // The scan of the test's file has no beams and its probe no wedge:
        // a placed point says that much, and nothing else is logged.
        for (const QString &error : takeLoggedErrors())
            EXPECT_TRUE(error.contains(QLatin1String("has no beams")) || error.contains(QLatin1String("no wedge"))
                        || error.contains(QLatin1String("placed at the origin")))
                << qPrintable(error);
        viewAppearance().targetPixelSize = savedHandleSize;
        CursorTest::TearDown();
    }

    // Takes the view as an argument so that the thickness tests can give their own views the same
    // geometry and ranges. Expected pixels then hold on each view passed through here.
    static void setUpView(TestView *on)
    {
        on->resize(canvasWidth, canvasHeight, nullptr);
        on->geometry().width = canvasWidth;
        on->geometry().height = canvasHeight;
        // A canvas is made only when the view has none, so a canvas that already exists is kept.
        if (!on->geometry().canvas)
            on->geometry().canvas = new DrawingCanvas(on, canvasWidth, canvasHeight);
        // The ranges are written straight into the mapping, so no rendering is needed before a
        // point can be turned into a pixel. The sample range serves x and the scan axis range
        // serves z.
        DataMapping &mapping = on->dataMapping();
        mapping.sampleStart = xLow;
        mapping.sampleEnd = xHigh;
        mapping.scanAxisStart = zLow;
        mapping.scanAxisEnd = zHigh;
    }

    // A registered crosshair, not selected, placed by its registration.
    Crosshair *addCrosshair()
    {
        auto *cursor = new Crosshair(-1, view.get(), manager().cursorsAxes());
        EXPECT_FALSE(manager().registerCursor(cursor).isEmpty());
        // A selected cursor draws with a doubled pen, so the selection is cleared here and the
        // tests start from lines one pixel wide. The colour is updated after that, since it is
        // read as the expected pen.
        manager().unselectAllCursors();
        cursor->updateColor();
        cursor->prepare();
        return cursor;
    }

    QImage drawn() { return drawnCursors(canvasWidth, canvasHeight, background); }

    // Both ends of the range are counted, so a whole row is 0 to canvasWidth - 1. The range has to
    // stay inside the image, as QImage::pixel gives no usable colour outside it.
    static int pixelsInRow(const QImage &image, int y, QRgb colour, int from, int to)
    {
        int count = 0;
        for (int x = from; x <= to; ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
        return count;
    }

    // The same inclusive count down a column, where a whole column is 0 to canvasHeight - 1.
    static int pixelsInColumn(const QImage &image, int x, QRgb colour, int from, int to)
    {
        int count = 0;
        for (int y = from; y <= to; ++y)
            count += image.pixel(x, y) == colour ? 1 : 0;
        return count;
    }

    qint32 savedHandleSize = 0;
};

TEST_F(CartesianCursorTest, theViewsCreatorOfKindOneMakesACrosshairAtTheCentringFractionOfBothSides)
{
    const QString id = view->addCartesianCursor(-1);
    ASSERT_FALSE(id.isEmpty());
    // The cast fails if the view's creator made a cursor of another class, so the check after it
    // covers the class as well as the id.
    auto *cursor = dynamic_cast<CartesianCursor *>(manager().cursorAt(manager().indexOfCursor(id)));
    ASSERT_TRUE(cursor);
    // The call goes through the base class because the constant CartesianCursor::kind hides the
    // base's function of that name.
    EXPECT_EQ(static_cast<HViewCursor *>(cursor)->kind(), CartesianCursor::kind);
    {
        // The lock covers just the reads of the layer's parameters and is released before the
        // cursor's place is read.
        ParamLocker locker;
        EXPECT_EQ(cursor->layer()->kindValue(), CartesianCursor::kind);
        EXPECT_TRUE(cursor->layer()->movedLeaf()->value()) << "the default place counts as a place";
    }
    const QPointF at = xzOf(cursor);
    EXPECT_NEAR(at.x(), xLow + (xHigh - xLow) * CartesianCursor::centreFraction, 1e-6);
    EXPECT_NEAR(at.y(), zLow + (zHigh - zLow) * CartesianCursor::centreFraction, 1e-6);

    // A placed cursor keeps its place through a display change.
    placeOnXz(cursor, 20.0, 10.0);
    // Either handler could put the cursor back at the centring fraction. The place (20, 10) is
    // compared exactly, so a recomputed default would show at once.
    cursor->onDisplayChanged();
    cursor->onAxesChanged();
    EXPECT_EQ(xzOf(cursor), QPointF(20.0, 10.0));
}

TEST_F(CartesianCursorTest, anUnplacedCursorHasNoHitAreasAndAPlacedOneOffersSquareBeforeColumnBeforeRow)
{
    {
        // This cursor is never registered, and registration is what gives the others their default
        // place. It therefore stands for the unplaced state.
        Crosshair unplaced(-1, view.get(), manager().cursorsAxes());
        unplaced.prepare();
        // Held while the areas are read. It is declared after the cursor, so it is released before
        // the cursor is destroyed.
        const QMutexLocker guard = HViewCursor::lockCursor(&unplaced);
        EXPECT_TRUE(unplaced.hitAreas().isEmpty());
    }

    Crosshair *cursor = addCrosshair();
    placeOnXz(cursor, 50.0, 25.0);
    cursor->prepare();
    // Each press below is chosen relative to this pixel, so the test stops here if the conversion
    // gives another one.
    ASSERT_EQ(cursor->pixelPos(0), QPoint(100, 50));
    // g = 4: the square spans 96 to 104 both ways round (100, 50), the
    // column band int(100 - 6 c) = 97 to 102, the row band 47 to 52.
    struct Case
    {
        QPoint press;
        int priority;
    };
    // Areas overlap on purpose. Pixel (98, 47) lies in the square and in both bands, and the
    // square has to win. Pixel (103, 53) lies past both bands, which end at 102 and 52, but still
    // in the square. A priority of 0 means that no area contains the press.
    const Case cases[] = {
        {{100, 50}, CartesianCursor::targetPriority},     // where the lines cross
        {{98, 47}, CartesianCursor::targetPriority},      // the square over both bands
        {{103, 53}, CartesianCursor::targetPriority},     // the square beside both bands
        {{100, 56}, CartesianCursor::columnBandPriority}, // just below the square
        {{98, 5}, CartesianCursor::columnBandPriority},   // near the top
        {{101, 95}, CartesianCursor::columnBandPriority}, // near the bottom
        {{10, 48}, CartesianCursor::rowBandPriority},     // near the left
        {{190, 51}, CartesianCursor::rowBandPriority},    // near the right
        {{106, 50}, CartesianCursor::rowBandPriority},    // just right of the square
        {{20, 10}, 0},
        {{105, 20}, 0}, // right of the column band
        {{20, 54}, 0},  // below the row band
    };
    for (const Case &c : cases)
        EXPECT_EQ(winningPriority(cursor, c.press), c.priority) << c.press.x() << ", " << c.press.y();
    // Asks the manager rather than the cursor, so the way from a pixel to a cursor id is covered
    // too. A miss gives an empty id.
    EXPECT_EQ(manager().cursorIdAt(QPoint(100, 50)), cursor->id());
    EXPECT_TRUE(manager().cursorIdAt(QPoint(20, 10)).isEmpty());
}

TEST_F(CartesianCursorTest, itDrawsBothLinesAndTheTargetSquareWithAPenDoubledWhileSelected)
{
    Crosshair *cursor = addCrosshair();
    placeOnXz(cursor, 50.0, 25.0);
    // The top byte is set so that the colour can be compared with the opaque pixels of the image.
    const QRgb pen = 0xFF000000 | cursor->color();
    // With a pen equal to the background the counts below would match empty pixels and prove
    // nothing.
    ASSERT_NE(pen, background);

    QImage image = drawn();
    // The lines through (100, 50), one pixel wide, over the whole view.
    EXPECT_EQ(pixelsInColumn(image, 100, pen, 0, canvasHeight - 1), canvasHeight);
    EXPECT_EQ(pixelsInRow(image, 50, pen, 0, canvasWidth - 1), canvasWidth);
    // Row 20 is above the square, which starts at row 46, so only the vertical line crosses it.
    EXPECT_EQ(pixelsInRow(image, 20, pen, 0, canvasWidth - 1), 1) << "a row away from the square";
    EXPECT_EQ(pixelsInColumn(image, 30, pen, 0, canvasHeight - 1), 1) << "a column away from the square";
    // The square's outline from (96, 46) to (103, 53): 2g pixels a side,
    // empty inside.
    for (const QPoint &corner : {QPoint(96, 46), QPoint(103, 46), QPoint(96, 53), QPoint(103, 53)})
        EXPECT_EQ(image.pixel(corner), pen) << corner.x() << ", " << corner.y();
    // The top edge covers x 96 to 103, which is 8 pixels. The vertical line at x 100 falls on one
    // of them and adds none.
    EXPECT_EQ(pixelsInRow(image, 46, pen, 90, 110), 8);
    EXPECT_EQ(image.pixel(98, 48), background) << "the square is not filled";
    // One pixel outside the square's lower right corner, and the next check is one outside the
    // upper left. Together they bound the square's size from outside.
    EXPECT_EQ(image.pixel(104, 54), background);
    EXPECT_EQ(image.pixel(95, 45), background);

    manager().selectCursorAt(manager().indexOfCursor(cursor->id()));
    ASSERT_TRUE(cursor->isSelected());
    // The colour is updated and read again after the selection, so the counts hold whether or not
    // selecting the cursor changes it.
    cursor->updateColor();
    const QRgb selectedPen = 0xFF000000 | cursor->color();
    image = drawn();
    EXPECT_EQ(pixelsInRow(image, 20, selectedPen, 0, canvasWidth - 1), 2) << "the vertical line is two wide";
    EXPECT_EQ(pixelsInColumn(image, 30, selectedPen, 0, canvasHeight - 1), 2) << "the horizontal line is two wide";
}

TEST_F(CartesianCursorTest, withItsSingleLineFlagItDrawsOnlyTheLineAcrossTheLayout)
{
    Crosshair *cursor = addCrosshair();
    placeOnXz(cursor, 50.0, 25.0);
    cursor->showOneLine(true);
    const QRgb pen = 0xFF000000 | cursor->color();
    struct Case
    {
        int layoutMode;
        bool vertical;
    };
    // Layout modes 0 and 1 keep the vertical line, modes 2 and 3 the horizontal one.
    for (const Case &c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{3, false}}) {
        view->geometry().layoutMode = c.layoutMode;
        const QImage image = drawn();
        const QPoint at = cursor->pixelPos(0);
        int fullColumns = 0;
        // Every column and then every row is searched, so a second full line is found wherever it
        // stands. A line of the other direction adds one pixel to each of them and never fills
        // one.
        for (int x = 0; x < canvasWidth; ++x)
            fullColumns += pixelsInColumn(image, x, pen, 0, canvasHeight - 1) == canvasHeight ? 1 : 0;
        int fullRows = 0;
        for (int y = 0; y < canvasHeight; ++y)
            fullRows += pixelsInRow(image, y, pen, 0, canvasWidth - 1) == canvasWidth ? 1 : 0;
        EXPECT_EQ(fullColumns, c.vertical ? 1 : 0) << "layout mode " << c.layoutMode;
        EXPECT_EQ(fullRows, c.vertical ? 0 : 1) << "layout mode " << c.layoutMode;
        // The layout mode can change where the point falls, and a column outside the image cannot
        // be read.
        if (c.vertical && at.x() >= 0 && at.x() < canvasWidth) {
            EXPECT_EQ(pixelsInColumn(image, at.x(), pen, 0, canvasHeight - 1), canvasHeight);
        }
    }
}

// The same cursor on a thickness view of the file, whose part is 20 thick.
class CartesianThicknessTest : public CartesianCursorTest
{
protected:
    // The part's thickness is set before the view caches its file values, and the percentages
    // expected below are relative to that 20. The view is a second one on the same file and scan,
    // so the plain view stays available for comparison.
    void SetUp() override
    {
        CartesianCursorTest::SetUp();
        QString scanKey;
        {
            ParamLocker locker;
            file->configRoot()->part()->thickness()->setValueFromVariant(nominal);
            scanKey = file->configRoot()->scans()->childAt(0)->objectName();
        }
        thicknessView.reset(new TestView(fileKey, scanKey, QString(), thicknessViewType));
        setUpView(thicknessView.get());
        thicknessView->cacheFileValues();
    }

    void TearDown() override
    {
        // The thickness view was built on the base fixture's file, so it goes before the base is
        // torn down.
        thicknessView.reset();
        CartesianCursorTest::TearDown();
    }

    CartesianCursor *addOnThicknessView()
    {
        const QString id = thicknessView->addCartesianCursor(-1);
        EXPECT_FALSE(id.isEmpty());
        HViewCursorManager &on = thicknessView->cursorManager();
        return dynamic_cast<CartesianCursor *>(on.cursorAt(on.indexOfCursor(id)));
    }

    // Takes its own lock although readingsOf calls it with one already held, so the parameter lock
    // must allow the same thread to take it again.
    static QString layerNameOf(HViewCursor *cursor)
    {
        ParamLocker locker;
        return cursor->layer()->shortText()->valueText();
    }

    // The value and flag of each of the five readings, by name.
    struct Shown
    {
        double value;
        bool notAvailable;
    };
    // Looks the readings up by name in the file's list instead of asking the cursor, so it shows
    // what is really published. A missing reading is skipped, so the size counts those found, and
    // an index equals the reading's number only when all of them are there.
    QList<Shown> readingsOf(HViewCursor *cursor)
    {
        ParamLocker locker;
        QList<Shown> shown;
        for (int reading = 0; reading < CartesianCursor::thicknessReadingCount; ++reading) {
            // A reading is either a length or a percentage, held by two different leaf classes. If
            // nothing has the name, the node is null, both casts give null and nothing is added.
            hmi::param::Param *node =
                file->excludedList()->findChild(CartesianCursor::thicknessReadingName(layerNameOf(cursor), reading));
            if (auto *length = dynamic_cast<HeldDoubleLeaf *>(node))
                shown.append({length->value(), length->isNotAvailable()});
            else if (auto *ratio = dynamic_cast<HeldPercentLeaf *>(node))
                shown.append({ratio->value(), ratio->isNotAvailable()});
        }
        return shown;
    }

    static constexpr double nominal = 20.0;
    std::unique_ptr<TestView> thicknessView;
};

TEST_F(CartesianThicknessTest, onlyTheThicknessViewsPublishTheFiveReadingsAndTheCursorTakesThemAlong)
{
    const QString plainId = view->addCartesianCursor(-1);
    ASSERT_FALSE(plainId.isEmpty());
    auto *plain = dynamic_cast<CartesianCursor *>(manager().cursorAt(manager().indexOfCursor(plainId)));
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->thicknessReadings().isEmpty());
    EXPECT_TRUE(readingsOf(plain).isEmpty()) << "no thickness reading on a view of another type";

    CartesianCursor *cursor = addOnThicknessView();
    ASSERT_TRUE(cursor);
    const QString name = layerNameOf(cursor);
    ASSERT_EQ(readingsOf(cursor).size(), CartesianCursor::thicknessReadingCount);
    for (const Shown &shown : readingsOf(cursor))
        EXPECT_TRUE(shown.notAvailable) << "no record read yet: unavailable, not 0";
    {
        ParamLocker locker;
        for (int reading = 0; reading < CartesianCursor::thicknessReadingCount; ++reading) {
            hmi::param::Param *node =
                file->excludedList()->findChild(CartesianCursor::thicknessReadingName(name, reading));
            ASSERT_TRUE(node);
            EXPECT_EQ(node->untranslatedName(), CartesianCursor::thicknessReadingKey(name, reading));
            EXPECT_TRUE(CartesianCursor::thicknessReadingKey(name, reading).endsWith(QChar(0x21D3)));
        }
    }
    // Made again, they stay five.
    cursor->createThicknessReadings();
    // Creating the readings again must replace them. The cursor's own list is checked here and the
    // file's list just below.
    EXPECT_EQ(cursor->thicknessReadings().size(), CartesianCursor::thicknessReadingCount);
    int published = 0;
    {
        ParamLocker locker;
        // Counting by prefix finds duplicates, which a lookup by full name would hide by returning
        // a single node.
        for (hmi::param::Param *child : file->excludedList()->children())
            published += child->objectName().startsWith(name + QLatin1String("_thickness")) ? 1 : 0;
    }
    EXPECT_EQ(published, CartesianCursor::thicknessReadingCount);

    // The spy starts after the readings were made, so it counts only the changes caused by the
    // deletion.
    QSignalSpy announced(file->excludedList(), &hmi::param::Param::nodeChanged);
    // The cursor must not be used after this. The lookups below need only its name, which was
    // copied earlier.
    thicknessView->cursorManager().deleteCursor(cursor);
    EXPECT_EQ(announced.count(), 1) << "its own and its thickness readings leave in one change of the list";
    ParamLocker locker;
    for (int reading = 0; reading < CartesianCursor::thicknessReadingCount; ++reading)
        EXPECT_FALSE(file->excludedList()->findChild(CartesianCursor::thicknessReadingName(name, reading)))
            << "reading " << reading << " went with its cursor";
}

TEST_F(CartesianThicknessTest, theThicknessReadingsComeOnViewTypesThreeAndFourOnly)
{
    struct Case
    {
        int viewType;
        int readings;
    };
    // Types 2 and 5 are the neighbours on either side of the two that publish, so a range that is
    // one too wide is noticed.
    for (const Case &c : {Case{2, 0}, Case{3, 5}, Case{4, 5}, Case{5, 0}}) {
        SCOPED_TRACE(c.viewType);
        TestView typed(fileKey, view->scanKey(), QString(), c.viewType);
        setUpView(&typed);
        const QString id = typed.addCartesianCursor(-1);
        ASSERT_FALSE(id.isEmpty());
        auto *cursor =
            dynamic_cast<CartesianCursor *>(typed.cursorManager().cursorAt(typed.cursorManager().indexOfCursor(id)));
        ASSERT_TRUE(cursor);
        EXPECT_EQ(cursor->thicknessReadings().size(), c.readings);
        EXPECT_EQ(readingsOf(cursor).size(), c.readings);
        // Records reach only the readings there are.
        cursor->measureThickness({{40, 80, 120, 60, 2, false}}, 2, {0.5, 1.0, false});
        // Without readings the list is empty and has no element 0. With them the first is 40 / 2 *
        // 0.5 + 1 = 11.
        if (c.readings > 0) {
            EXPECT_NEAR(readingsOf(cursor)[0].value, 11.0, 1e-9);
        }
    }
}

TEST_F(CartesianThicknessTest, theReadingsFollowTheRecordsFormulasAndADivisorOrReferenceOfZeroGivesNone)
{
    using Scale = CartesianCursor::ThicknessScale;
    struct Case
    {
        const char *what;
        ThicknessRecord record;
        Scale scale;
        double reference;
        double values[5]; // NaN: not available
    };
    // NaN marks a reading that is expected to be unavailable. It is unequal even to itself, so the
    // loop tests for it with isnan.
    const double na = std::nan("");
    // p / d * m + o; o' = o + m p4 / d; (T - o') / T * 100.
    const Case cases[] = {
        {"valid", {40, 80, 120, 60, 2, false}, {0.5, 1.0, false}, 20.0, {11.0, 21.0, 31.0, 16.0, 20.0}},
        {"an echo at 0 of a valid record",
         {0, 80, 0, 60, 2, false},
         {0.5, 1.0, false},
         20.0,
         {1.0, 21.0, 1.0, 16.0, 20.0}},
        {"a void record", {0, 80, 0, 60, 2, true}, {0.5, 1.0, false}, 20.0, {na, 21.0, na, na, na}},
        {"without the offset", {40, 80, 120, 60, 2, false}, {0.5, 1.0, true}, 20.0, {10.0, 20.0, 30.0, 15.0, na}},
        {"beyond the nominal thickness",
         {40, 80, 120, 100, 2, false},
         {0.5, 1.0, false},
         20.0,
         {11.0, 21.0, 31.0, 26.0, -30.0}},
        {"a divisor of 0", {40, 80, 120, 60, 0, false}, {0.5, 1.0, false}, 20.0, {na, na, na, na, na}},
        {"a reference of 0", {40, 80, 120, 60, 2, false}, {0.5, 1.0, false}, 0.0, {11.0, 21.0, 31.0, 16.0, na}},
    };
    // For the first case the fourth reading is 60 / 2 * 0.5 + 1 = 16 and the fifth (20 - 16) / 20
    // * 100 = 20. In the void case the second echo, 80, still gives 21, while the two echoes at 0
    // give none.
    for (const Case &c : cases) {
        const QList<CartesianCursor::ThicknessValue> values =
            CartesianCursor::thicknessValues(c.record, c.scale, c.reference);
        ASSERT_EQ(values.size(), 5) << c.what;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(values[i].notAvailable, std::isnan(c.values[i])) << c.what << ", reading " << i;
            if (!std::isnan(c.values[i])) {
                EXPECT_NEAR(values[i].value, c.values[i], 1e-9) << c.what << ", reading " << i;
            }
            // Checked for unavailable readings too, so a divisor or reference of 0 must not leave
            // an infinity or a NaN behind the flag.
            EXPECT_TRUE(std::isfinite(values[i].value)) << c.what << ", reading " << i;
        }
    }
}

TEST_F(CartesianThicknessTest, theRecordOfThePointsFramePublishesAndAFrameBeforeTheFirstLeavesTheReadings)
{
    CartesianCursor *cursor = addOnThicknessView();
    ASSERT_TRUE(cursor);
    int frame = 0;
    {
        ParamLocker locker;
        frame = cursor->layer()->point(0)->scanStep()->value();
    }
    // The first two records give the same three echoes, as 40 / 2 equals 20 / 1. Only the last two
    // readings tell them apart, 16 and 20 against 11 and 45.
    const QList<ThicknessRecord> records = {
        {40, 80, 120, 60, 2, false},
        {20, 40, 60, 20, 1, false},
        {20, 40, 60, 20, 1, true},
    };
    const CartesianCursor::ThicknessScale scale{0.5, 1.0, false};
    // The point stands on the second record's frame.
    thicknessView->dataMapping().firstFrameIndex = frame - 1;
    cursor->measureThickness(records, 1, scale);
    QList<Shown> shown = readingsOf(cursor);
    ASSERT_EQ(shown.size(), 5);
    const double expected[] = {11.0, 21.0, 31.0, 11.0, 45.0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(shown[i].notAvailable) << i;
        EXPECT_NEAR(shown[i].value, expected[i], 1e-9) << i;
    }

    // The first record for data kind 2, whatever the frame.
    cursor->measureThickness(records, 2, scale);
    // The point still stands on the second record, whose fourth reading would be 11, so 16 can
    // come only from the first.
    EXPECT_NEAR(readingsOf(cursor)[3].value, 16.0, 1e-9);

    // The third record is void: its echoes stay available, the rest not.
    thicknessView->dataMapping().firstFrameIndex = frame - 2;
    // With the first frame two before the point's, the index is 2 and the third record is taken.
    cursor->measureThickness(records, 3, scale);
    shown = readingsOf(cursor);
    EXPECT_FALSE(shown[0].notAvailable);
    EXPECT_TRUE(shown[3].notAvailable);
    EXPECT_TRUE(shown[4].notAvailable);
    // The value 16 is left from the call for data kind 2. The void record's own numbers would give
    // 20 / 1 * 0.5 + 1 = 11.
    EXPECT_NEAR(shown[3].value, 16.0, 1e-9) << "a reading keeps its last value";

    // A frame before the view's first: a point reading that found nothing,
    // and the thickness readings as they were.
    cursor->reportFoundIndexes(false, true, nullptr, 3, 1, 0, 0, 50.0, FoundPointReport::noSecondValue);
    cursor->commitPendingPoints();
    // The point has to be valid beforehand, or finding it invalid after the next measurement would
    // prove nothing.
    ASSERT_TRUE(cursor->firstPointValid());
    // The point is now one frame before the view's first, which makes the record index -1.
    thicknessView->dataMapping().firstFrameIndex = frame + 1;
    cursor->measureThickness(records, 1, scale);
    EXPECT_FALSE(cursor->firstPointValid());
    const QList<Shown> after = readingsOf(cursor);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(after[i].notAvailable, shown[i].notAvailable) << i;
        EXPECT_EQ(after[i].value, shown[i].value) << i;
    }
}

TEST_F(CartesianThicknessTest, aThicknessIsShownInTheUnitsOfTheUnitSystem)
{
    CartesianCursor *cursor = addOnThicknessView();
    ASSERT_TRUE(cursor);
    // 40 / 2 * 1.27 + 0 = 25.4, exactly one inch in millimetres, so both unit systems give a round
    // expected number.
    cursor->measureThickness({{40, 80, 120, 60, 2, false}}, 2, {1.27, 0.0, false});
    ParamLocker locker;
    auto *first = dynamic_cast<HeldDoubleLeaf *>(cursor->thicknessReadings().at(0).data());
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->companion());
    EXPECT_DOUBLE_EQ(first->companion()->value(), 25.4);
    auto *prefs = static_cast<hmi::param::PreferencesNode *>(root()->child(QStringLiteral("prefs")));
    prefs->unitSystem()->setValue(ImperialUnitSystem);
    EXPECT_DOUBLE_EQ(first->companion()->value(), 1.0) << "inches";
    EXPECT_DOUBLE_EQ(first->value(), 25.4) << "the reading keeps millimetres";
    // Back to metric for whatever reads the preferences next. The checks above do not stop the
    // test, so this line is reached even when one of them fails.
    prefs->unitSystem()->setValue(MetricUnitSystem);
}

} // namespace cartesiancursortest
