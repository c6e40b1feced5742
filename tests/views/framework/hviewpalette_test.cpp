// A real view's palette: the colour table built from a palette's stops and
// named colours, its range and position against the rectification, when the
// table is built again, and the palette options of the view's structure.
#include "testview.h"

#include "views/framework/imageconstants.h"
#include "views/framework/paletteregistry.h"

#include "config/configroot.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "document/live/livedatasource.h"

#include "param/values/boolleaf.h"

#include "common/loggederrors.h"

#include <cstdlib>
#include <memory>

using hmi::param::ParamLocker;

namespace hviewpalettetest {

// Expected for a code colour that the palette does not name. The code entries are compared
// exactly, so the alpha byte counts too: a zero entry would not match.
constexpr QRgb opaqueBlack = 0xFF000000u;
// A level whose colour lies well inside the gradient, at 0.366 of its width.
constexpr int innerLevel = 3000;

// With one black and one white stop, a grey level tells its place in the gradient: an entry at
// 0.366 of the width is about 0.366 * 255 = 93. The named colours are emptied so that the record
// carries the two stops alone.
PaletteRecord blackToWhite(const QString &name)
{
    PaletteRecord record;
    record.name = name;
    record.colorPoints = {{0.0, QColor(Qt::black)}, {1.0, QColor(Qt::white)}};
    record.namedColors.clear();
    return record;
}

// Gradient colours agree to within a few steps of the colour ramp that Qt
// samples a gradient with; the steeper the palette, the larger the steps.
testing::AssertionResult isNear(QRgb colour, QRgb expected)
{
    // Holds for each channel by itself: 103 against 93 passes, 104 does not.
    constexpr int tolerance = 10;
    // Alpha must agree exactly, so an entry left at 0 is not taken for black, although its red,
    // green and blue are all 0 as well.
    if (qAlpha(colour) == qAlpha(expected) && std::abs(qRed(colour) - qRed(expected)) <= tolerance
        && std::abs(qGreen(colour) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(colour) - qBlue(expected)) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "colour " << std::hex << colour << " is not near " << expected;
}

// qRgb() sets full alpha, so this asks for an opaque colour as well as for three channels near the
// level.
testing::AssertionResult isGrey(QRgb colour, int level)
{
    return isNear(colour, qRgb(level, level, level));
}

// Owns one view on the first scan of the open file. The palette registry is not the fixture's own,
// so the names a test inserts are noted and taken out again at the end.
class HViewPaletteTest : public OpenFileTest
{
protected:
    void SetUp() override
    {
        // The base comes first: the file and its key, used below, are the base's.
        OpenFileTest::SetUp();
        QString scanKey;
        {
            // The lock covers the reading of the key only; the block ends it before the view is
            // built.
            ParamLocker locker;
            scanKey = file->configRoot()->scans()->childAt(0)->objectName();
        }
        view.reset(new TestView(fileKey, scanKey));
    }

    void TearDown() override
    {
        // The view goes while its palettes are still registered and the file fixture still stands.
        // A test may have reset it already; a second reset of an empty pointer does nothing.
        view.reset();
        for (const QString &name : qAsConst(added))
            paletteRegistry().remove(name);
        OpenFileTest::TearDown();
    }

    void insert(const PaletteRecord &record)
    {
        // Noted before the insertion, so that TearDown finds the name even if the test ends early
        // on a failed assertion.
        added << record.name;
        paletteRegistry().insert(record);
    }

    // Refers into the view's geometry, so each call shows the table as the latest build left it.
    const QVector<QRgb> &table() { return view->geometry().palette.colorTable; }

    // Takes the lock for the lookup itself. Callers that go on to read or write the option hold
    // their own lock around the call, so the lock is taken twice on one thread.
    hmi::param::Param *option(const char *key)
    {
        ParamLocker locker;
        return view->viewParams()->options()->child(QLatin1String(key));
    }

    QStringList added;
    // A pointer, so that a test can end the view before the fixture does and check what its end
    // logs.
    std::unique_ptr<TestView> view;
};

TEST_F(HViewPaletteTest, theTableHoldsTheGradientLevelsThenTheThreeCodeColoursOfThePalette)
{
    PaletteRecord coloured;
    coloured.name = QStringLiteral("Red to blue");
    coloured.colorPoints = {{0.0, QColor(Qt::red)}, {1.0, QColor(Qt::blue)}};
    // The three code colours differ from each other and from both stops, so a swapped entry shows.
    coloured.namedColors.insert(PaletteRecord::specialColorName(PaletteRecord::NoDataColor), QColor(Qt::green));
    coloured.namedColors.insert(PaletteRecord::specialColorName(PaletteRecord::UncoveredColor), QColor(Qt::yellow));
    coloured.namedColors.insert(PaletteRecord::specialColorName(PaletteRecord::NoDetectionColor), QColor(Qt::magenta));
    insert(coloured);
    // A copy keeps the stops; only the code colours can make a difference between the two
    // palettes.
    PaletteRecord unnamed = coloured;
    unnamed.name = QStringLiteral("Unnamed colours");
    unnamed.namedColors.clear();
    insert(unnamed);
    const PaletteRecord rainbow = paletteRegistry().defaultPalette();
    // value() of a name that is absent gives an invalid QColor, whose rgb() is opaque black, the
    // same colour that the case without named colours expects.
    const auto named = [](const PaletteRecord &record, PaletteRecord::SpecialColor colour) {
        return record.namedColors.value(PaletteRecord::specialColorName(colour)).rgb();
    };

    struct Case
    {
        const char *what;
        QString name;
        double start;
        double end;
        QString shown;
        QRgb first;
        // 0 leaves the inner level unchecked. It cannot be mistaken for an expected colour, since
        // qRgb() never gives a zero alpha.
        QRgb inner;
        QRgb last;
        // In the order no data, uncovered, no detection, as the last three checks of the loop read
        // them.
        QRgb codes[3];
    };
    // The inner level stands at about 36.6 on the scale of 100. The window 50 to 75 begins above
    // it, so it keeps the first colour, red; the window 0 to 25 ends below it, so it has the last
    // one, blue. Over the whole scale it is a blend and is not checked.
    const Case cases[] = {
        {"the whole scale",
         coloured.name,
         0.0,
         100.0,
         coloured.name,
         qRgb(255, 0, 0),
         0,
         qRgb(0, 0, 255),
         {qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(255, 0, 255)}},
        // Levels beyond the window keep the colour of its nearer end.
        {"a window above the inner level",
         coloured.name,
         50.0,
         75.0,
         coloured.name,
         qRgb(255, 0, 0),
         qRgb(255, 0, 0),
         qRgb(0, 0, 255),
         {qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(255, 0, 255)}},
        {"a window below the inner level",
         coloured.name,
         0.0,
         25.0,
         coloured.name,
         qRgb(255, 0, 0),
         qRgb(0, 0, 255),
         qRgb(0, 0, 255),
         {qRgb(0, 255, 0), qRgb(255, 255, 0), qRgb(255, 0, 255)}},
        {"no named colours",
         unnamed.name,
         0.0,
         100.0,
         unnamed.name,
         qRgb(255, 0, 0),
         0,
         qRgb(0, 0, 255),
         {opaqueBlack, opaqueBlack, opaqueBlack}},
        {"a palette not loaded",
         QStringLiteral("Nowhere"),
         0.0,
         100.0,
         rainbow.name,
         rainbow.colorPoints.first().second.rgb(),
         0,
         rainbow.colorPoints.last().second.rgb(),
         {named(rainbow, PaletteRecord::NoDataColor), named(rainbow, PaletteRecord::UncoveredColor),
          named(rainbow, PaletteRecord::NoDetectionColor)}},
    };
    ASSERT_NE(view->dataMapping().rectified, 0) << "the reset's rectified samples spread the palette once";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Forced, so that each case builds its table whatever the case before it left.
        view->setPalette(c.name, c.start, c.end, 0.0, true);
        if (c.shown != c.name) {
            EXPECT_TRUE(tookLoggedError(QStringLiteral("\"%1\", which is not loaded").arg(c.name)));
        }
        // The view names the palette it really shows, which for a name that is not loaded is the
        // default one and not the name asked for.
        EXPECT_EQ(view->geometry().palette.paletteName, c.shown);
        // Ends the test on a wrong size, because the entries read below would lie outside a
        // shorter table.
        ASSERT_EQ(table().size(), imageconstants::colourTableSize);
        EXPECT_TRUE(isNear(table().at(0), c.first));
        EXPECT_TRUE(isNear(table().at(imageconstants::topLevelColour), c.last));
        if (c.inner != 0) {
            EXPECT_TRUE(isNear(table().at(innerLevel), c.inner));
        }
        // No tolerance here: the code colours are expected exactly as the palette names them, not
        // as samples of a gradient.
        EXPECT_EQ(table().at(imageconstants::noDataColour), c.codes[0]);
        EXPECT_EQ(table().at(imageconstants::secondCodeColour), c.codes[1]);
        EXPECT_EQ(table().at(imageconstants::belowThresholdColour), c.codes[2]);
    }
}

// The position counts only when the samples are signed and the scale is not absolute; either of
// the other two settings gives the plain ramp.
TEST_F(HViewPaletteTest, thePositionMovesTheGradientOfSignedDataOnly)
{
    insert(blackToWhite(QStringLiteral("Grey ramp")));
    struct Case
    {
        const char *what;
        int rectified;
        bool absoluteScale;
        double position;
        int first;
        // At 0.366 of the width the plain ramp gives 0.366 * 255 = 93. Spread from the middle, the
        // distance is |0.366 - 0.5| * 2 = 0.268, which gives 68. At position 50 the level lies
        // within the black middle half, 0.25 to 0.75, which gives 0.
        int inner;
        int last;
    };
    // Signed data spread the palette from the middle of the scale outwards:
    // white, black at the middle, white. At position 50 the window moves up
    // by half the scale, so the black spans the middle half and the ends are
    // cut to mid grey.
    const Case cases[] = {
        {"rectified", 1, false, 100.0, 0, 93, 255},
        {"rectified, another position", 1, false, 50.0, 0, 93, 255},
        {"signed with an absolute scale", 0, true, 50.0, 0, 93, 255},
        {"signed at the neutral position", 0, false, 100.0, 255, 68, 255},
        {"signed at position 50", 0, false, 50.0, 127, 0, 127},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are written straight into the view, which asks for no new table by itself.
        // The second and third case share name, range and position, so without the force flag
        // below the third would still show the table of the second.
        view->dataMapping().rectified = c.rectified;
        view->geometry().absoluteScale = c.absoluteScale;
        view->setPalette(QStringLiteral("Grey ramp"), 0.0, 100.0, c.position, true);
        ASSERT_EQ(table().size(), imageconstants::colourTableSize);
        EXPECT_TRUE(isGrey(table().at(0), c.first));
        EXPECT_TRUE(isGrey(table().at(innerLevel), c.inner));
        EXPECT_TRUE(isGrey(table().at(imageconstants::topLevelColour), c.last));
    }
}

TEST_F(HViewPaletteTest, theTableIsBuiltAgainOnlyForANewNameRangeOrPositionOrWhenForced)
{
    insert(blackToWhite(QStringLiteral("Grey ramp")));
    insert(blackToWhite(QStringLiteral("Other ramp")));
    // Not forced: the view does not show this palette yet, so the new name is enough to build.
    view->setPalette(QStringLiteral("Grey ramp"), 0.0, 100.0, 100.0, false);
    ASSERT_EQ(table().size(), imageconstants::colourTableSize) << "the first call builds";
    ASSERT_TRUE(isGrey(table().at(0), 0));

    struct Case
    {
        const char *what;
        QString name;
        double start;
        double end;
        double position;
        bool force;
        bool rebuilt;
    };
    // The order matters, since each case is compared with the call before it and changes one
    // thing: the new range end keeps the start 0.5, and the new position keeps both. A range moved
    // by 1e-12 counts as the same.
    const Case cases[] = {
        {"the same call", QStringLiteral("Grey ramp"), 0.0, 100.0, 100.0, false, false},
        {"the range within the tolerance", QStringLiteral("Grey ramp"), 1e-12, 100.0 - 1e-12, 100.0, false, false},
        {"forced", QStringLiteral("Grey ramp"), 0.0, 100.0, 100.0, true, true},
        {"a new range start", QStringLiteral("Grey ramp"), 0.5, 100.0, 100.0, false, true},
        {"a new range end", QStringLiteral("Grey ramp"), 0.5, 99.0, 100.0, false, true},
        {"a new position", QStringLiteral("Grey ramp"), 0.5, 99.0, 60.0, false, true},
        {"a new name", QStringLiteral("Other ramp"), 0.5, 99.0, 60.0, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A marked entry shows whether the table was built again.
        view->geometry().palette.colorTable[0] = qRgb(1, 2, 3);
        view->setPalette(c.name, c.start, c.end, c.position, c.force);
        // Compared exactly, because the mark (1, 2, 3) is near enough to the ramp's black to pass
        // isNear().
        EXPECT_EQ(table().at(0) != qRgb(1, 2, 3), c.rebuilt);
        EXPECT_EQ(view->geometry().palette.paletteName, c.name);
        // The view keeps the position even for rectified samples, whose gradient it does not move,
        // and a new one still causes a build.
        EXPECT_EQ(view->palettePosition(), c.position);
    }
}

TEST_F(HViewPaletteTest, theOptionsApplyTheirPaletteAndRangeAndFallBackToTheDefaultPalette)
{
    insert(blackToWhite(QStringLiteral("Grey ramp")));
    {
        ParamLocker locker;
        option(dataviewoptionkeys::highThresholdBase)->setValueFromVariant(100.0);
        option(dataviewoptionkeys::lowThresholdBase)->setValueFromVariant(50.0);
    }
    struct Case
    {
        const char *what;
        QString optionName;
        QString applied;
    };
    // The second case starts from the loaded palette of the first, so the fallback has to replace
    // a palette that is already shown.
    const Case cases[] = {
        {"a loaded palette", QStringLiteral("Grey ramp"), QStringLiteral("Grey ramp")},
        {"a palette not loaded", QStringLiteral("Nowhere"), PaletteRegistry::defaultPaletteName()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            ParamLocker locker;
            option(dataviewoptionkeys::palette)->setValueFromVariant(c.optionName);
            // Raises the flag that the call below has to take down again. The cast is unchecked
            // and relies on flag 6 being a BoolLeaf.
            static_cast<hmi::param::BoolLeaf *>(view->changeFlag(6))->setValue(true);
        }
        view->applyPaletteOptions();
        if (c.applied != c.optionName) {
            EXPECT_TRUE(tookLoggedError(QStringLiteral("name palette \"%1\", which is not loaded").arg(c.optionName)));
        }
        // Held to the end of the pass, since the option and the flag are read under it.
        ParamLocker locker;
        EXPECT_EQ(option(dataviewoptionkeys::palette)->variantValue().toString(), c.applied) << "written back";
        EXPECT_EQ(view->geometry().palette.paletteName, c.applied);
        // The low threshold becomes the start of the range and the high one its end.
        EXPECT_EQ(view->geometry().paletteRangeStart, 50.0);
        EXPECT_EQ(view->geometry().paletteRangeEnd, 100.0);
        EXPECT_EQ(table().size(), imageconstants::colourTableSize);
        EXPECT_FALSE(view->changeFlag(6)->variantValue().toBool()) << "the change is taken";
    }
    // Rectified samples below half the scale keep the palette's first colour.
    EXPECT_TRUE(isNear(table().at(innerLevel), paletteRegistry().defaultPalette().colorPoints.first().second.rgb()));
}

TEST_F(HViewPaletteTest, optionsThatCannotBeReadLeaveTheTableAsItWas)
{
    // A first call that succeeds, so that there is a table to keep; the mark set afterwards would
    // be lost in a new build.
    view->applyPaletteOptions();
    ASSERT_EQ(table().size(), imageconstants::colourTableSize);
    view->geometry().palette.colorTable[0] = qRgb(1, 2, 3);
    {
        ParamLocker locker;
        // Takes the view's structure out of the file while the view itself lives on, which leaves
        // it no options to read.
        ViewList *views = file->liveDataSource()->views();
        views->remove(views->child(view->viewKey()));
    }
    // The view's layers, left without their view, say so.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("reads no scan")));
    view->applyPaletteOptions();
    EXPECT_TRUE(tookLoggedError(
        QStringLiteral("The palette of view %1 of file %2 was not applied").arg(view->viewKey(), fileKey)));
    EXPECT_EQ(table().size(), imageconstants::colourTableSize);
    EXPECT_EQ(table().at(0), qRgb(1, 2, 3));
    // Ended here and not in TearDown, so that the error its end logs can still be checked.
    view.reset();
    EXPECT_TRUE(tookLoggedError(QStringLiteral("stays in file")));
}

} // namespace hviewpalettetest
