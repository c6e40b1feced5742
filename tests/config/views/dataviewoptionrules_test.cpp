// The rules that tie the options of a 2D data view together: the ruler and
// grid choices that set their toggles, the first frame that stays within the
// file, the palette that follows the choice between amplitude and depth, and
// the choices that the palette and line-colour options offer.

#include "config/preferencesbase.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/palettesubscription.h"

#include "param/catalogue/palettenames.h"
#include "param/catalogue/viewoptioncolorleaf.h"
#include "param/core/xmlsnapshot.h"

#include "viewcollectionfixture.h"

#include <QColor>
#include <QCoreApplication>
#include <QDomDocument>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;
namespace keys = dataviewoptionkeys;

QString ruleKey(const char *text)
{
    return QString::fromLatin1(text);
}

// A parent under which nothing can be edited.
class DisabledHolder : public Param
{
public:
    using Param::Param;
    bool isEnabled(const Param *) const override { return false; }
};

class DataViewOptionRulesTest : public ViewCollectionTest
{
protected:
    Leaf *member(Param *options, const char *name) const
    {
        auto *leaf = qobject_cast<Leaf *>(options->findChild(ruleKey(name)));
        EXPECT_NE(leaf, nullptr) << name;
        return leaf;
    }

    bool flag(Param *options, const char *name) const { return member(options, name)->variantValue().toBool(); }
};

TEST_F(DataViewOptionRulesTest, choosingARulerSetsTheTogglesOfItsMaskAndClearsTheOthers)
{
    const struct
    {
        int rulers;
        bool a, b, c, d; // rulerFlagA to rulerFlagD
    } cases[] = {
        {1, false, false, true, false},  {2, false, false, false, true}, {4, true, false, false, false},
        {5, false, true, false, false},  {9, true, true, true, true},    {11, true, false, false, true},
        {0, false, false, false, false},
    };
    ParamLocker locker;
    DataViewOptions *options = appendDataView(QStringLiteral("view"))->options();
    auto *rulers = dynamic_cast<RulersOption *>(member(options, keys::rulers));
    ASSERT_NE(rulers, nullptr);
    // From every toggle set, so that each case shows what it clears.
    for (const auto &c : cases) {
        for (const char *toggle : {keys::rulerFlagA, keys::rulerFlagB, keys::rulerFlagC, keys::rulerFlagD})
            member(options, toggle)->setVariant(true);
        EXPECT_TRUE(rulers->setValue(TwelveWayChoice(c.rulers)));
        EXPECT_EQ(flag(options, keys::rulerFlagA), c.a) << c.rulers;
        EXPECT_EQ(flag(options, keys::rulerFlagB), c.b) << c.rulers;
        EXPECT_EQ(flag(options, keys::rulerFlagC), c.c) << c.rulers;
        EXPECT_EQ(flag(options, keys::rulerFlagD), c.d) << c.rulers;
        EXPECT_EQ(rulers->integerValue(), c.rulers) << "the choice computed from the toggles";
    }
}

TEST_F(DataViewOptionRulesTest, choosingAGridSetsItsTogglesAndTheCombinationWithoutAChoiceKeepsTheLast)
{
    const struct
    {
        int grids;
        bool a, b, c; // gridFlagA to gridFlagC
    } cases[] = {
        {4, false, false, true}, {1, false, true, false},  {2, true, false, false},
        {3, true, true, false},  {0, false, false, false},
    };
    ParamLocker locker;
    DataViewOptions *options = appendDataView(QStringLiteral("view"))->options();
    auto *grids = dynamic_cast<GridsOption *>(member(options, keys::grids));
    ASSERT_NE(grids, nullptr);
    for (const auto &c : cases) {
        EXPECT_TRUE(grids->setValue(FiveWayChoiceB(c.grids)));
        EXPECT_EQ(flag(options, keys::gridFlagA), c.a) << c.grids;
        EXPECT_EQ(flag(options, keys::gridFlagB), c.b) << c.grids;
        EXPECT_EQ(flag(options, keys::gridFlagC), c.c) << c.grids;
        EXPECT_EQ(grids->integerValue(), c.grids);
    }
    grids->setValue(FiveWayChoiceB(3));
    ASSERT_EQ(grids->integerValue(), 3);
    member(options, keys::gridFlagC)->setVariant(true);
    EXPECT_EQ(grids->integerValue(), 3) << "all three toggles name no choice";
}

TEST_F(DataViewOptionRulesTest, aChoiceIsAcceptedOnlyWhereItsTogglesCanBeSet)
{
    ParamLocker locker;
    DataViewOptions *options = appendDataView(QStringLiteral("view"))->options();
    auto *rulers = dynamic_cast<RulersOption *>(member(options, keys::rulers));
    auto *grids = dynamic_cast<GridsOption *>(member(options, keys::grids));
    for (int value = 0; value <= 11; ++value)
        EXPECT_TRUE(rulers->accept(TwelveWayChoice(value))) << value;
    for (int value = 0; value <= 4; ++value)
        EXPECT_TRUE(grids->accept(FiveWayChoiceB(value))) << value;
    EXPECT_TRUE(rulers->isEnabled());
    EXPECT_TRUE(grids->isEnabled());

    auto *holder = new DisabledHolder(root(), QStringLiteral("disabled"));
    auto *locked = new DataViewOptions(holder, QStringLiteral("options"));
    auto *lockedRulers = dynamic_cast<RulersOption *>(member(locked, keys::rulers));
    auto *lockedGrids = dynamic_cast<GridsOption *>(member(locked, keys::grids));
    EXPECT_FALSE(lockedRulers->isEnabled());
    EXPECT_FALSE(lockedGrids->isEnabled());
    EXPECT_TRUE(lockedRulers->accept(TwelveWayChoice(0))) << "no ruler needs no toggle";
    EXPECT_FALSE(lockedRulers->accept(TwelveWayChoice(4))) << "the first toggle cannot be set";
    member(locked, keys::rulerFlagA)->setVariant(true);
    EXPECT_TRUE(lockedRulers->accept(TwelveWayChoice(4))) << "a toggle already set";
    EXPECT_FALSE(lockedRulers->accept(TwelveWayChoice(6))) << "the second toggle of the mask cannot be set";
    EXPECT_TRUE(lockedGrids->accept(FiveWayChoiceB(0)));
    for (int value = 1; value <= 4; ++value)
        EXPECT_FALSE(lockedGrids->accept(FiveWayChoiceB(value))) << value;
}

TEST_F(DataViewOptionRulesTest, theFirstFrameStaysWhereTheVisibleFramesStillFit)
{
    ParamLocker locker;
    DataViewParams *view = appendDataView(QStringLiteral("view"));
    DataViewOptions *options = view->options();
    Leaf *start = member(options, keys::frameStart);
    auto *frameStart = dynamic_cast<Parameter::FrameStart *>(start);
    ASSERT_NE(frameStart, nullptr);
    start->setVariant(900u);
    EXPECT_EQ(start->integerValue(), 900) << "a view that knows no frames yet keeps what it is given";
    view->setFrameCount(1000);
    EXPECT_EQ(frameStart->maximum(), 0u) << "the zoom scale shows all 1000 frames";
    EXPECT_EQ(start->integerValue(), 0);
    member(options, keys::zoom)->setVariant(2.0 * keys::zoomScale);
    EXPECT_EQ(frameStart->maximum(), 500u);
    start->setVariant(400u);
    EXPECT_EQ(start->integerValue(), 400);
    view->setFrameCount(100);
    EXPECT_EQ(frameStart->maximum(), 50u);
    EXPECT_EQ(start->integerValue(), 50) << "the file of fewer frames";
}

TEST_F(DataViewOptionRulesTest, aFirstFrameReadBeyondTheFileTakesTheDefault)
{
    const struct
    {
        unsigned frames;
        const char *stored;
        int expected;
    } cases[] = {{100, "900", 0}, {1000, "900", 900}, {0, "900", 900}, {100, "0", 0}};
    int index = 0;
    for (const auto &c : cases) {
        DataViewParams *view = appendDataView(QStringLiteral("view%1").arg(index++));
        ParamLocker locker;
        view->setFrameCount(c.frames);
        member(view->options(), keys::zoom)->setVariant(100.0);
        QDomDocument document;
        QDomElement element = document.createElement(ruleKey(keys::frameStart));
        element.setAttribute(QStringLiteral("value"), QLatin1String(c.stored));
        member(view->options(), keys::frameStart)->readXml(element);
        EXPECT_EQ(member(view->options(), keys::frameStart)->integerValue(), c.expected) << c.frames << " frames";
    }
}

// The preferences of the program in place of the fixture's plain node, and
// stand-ins for the palette synchroniser that count what they are asked.
class PaletteSwitchTest : public DataViewOptionRulesTest
{
protected:
    void SetUp() override
    {
        DataViewOptionRulesTest::SetUp();
        ParamLocker locker;
        delete prefs;
        prefs = nullptr;
        preferences = new PreferencesBase(root(), QStringLiteral("prefs"));
        for (const QString &name : loadedPalettes()) {
            if (!hmi::param::registeredPaletteNames().contains(name))
                registered << name;
            hmi::param::registerPaletteName(name);
        }
        unwatched = watched = 0;
        PaletteSubscription::install([](DataViewParams *) { ++unwatched; }, [](DataViewParams *) { ++watched; });
    }

    void TearDown() override
    {
        for (const QString &name : qAsConst(registered))
            hmi::param::unregisterPaletteName(name);
        PaletteSubscription::install(nullptr, nullptr);
        DataViewOptionRulesTest::TearDown();
    }

    // The preferred palettes of the two choices and the one the test sets.
    QStringList loadedPalettes() const
    {
        ParamLocker locker;
        return {preferences->defaultDepthPalette()->valueText(), preferences->defaultPalette()->valueText(),
                QStringLiteral("Weld")};
    }

    PreferencesBase *preferences = nullptr;
    QStringList registered;
    static int unwatched;
    static int watched;
};
int PaletteSwitchTest::unwatched = 0;
int PaletteSwitchTest::watched = 0;

TEST_F(PaletteSwitchTest, switchingBetweenAmplitudeAndDepthPicksThePreferredPaletteOfTheNewChoice)
{
    DataViewOptions *options = appendDataView(QStringLiteral("view"))->options();
    Leaf *shown = member(options, keys::depthAmplitude);
    Leaf *palette = member(options, keys::palette);
    QString depthPalette, amplitudePalette;
    {
        ParamLocker locker;
        depthPalette = preferences->defaultDepthPalette()->valueText();
        amplitudePalette = preferences->defaultPalette()->valueText();
        ASSERT_NE(depthPalette, amplitudePalette);
        shown->setValueFromVariant(1u);
        EXPECT_EQ(palette->valueText(), depthPalette);
    }
    EXPECT_EQ(unwatched, 1) << "no relay while the view sets its own palette";
    EXPECT_EQ(watched, 0) << "the relay waits until the change is out";
    QCoreApplication::processEvents();
    EXPECT_EQ(watched, 1);
    {
        ParamLocker locker;
        palette->setValueText(QStringLiteral("Weld"));
    }
    {
        ParamLocker locker;
        EXPECT_FALSE(shown->setValueFromVariant(1u));
        EXPECT_EQ(palette->valueText(), QStringLiteral("Weld")) << "the same choice touches nothing";
        EXPECT_EQ(unwatched, 1);
        shown->setValueFromVariant(0u);
        EXPECT_EQ(palette->valueText(), amplitudePalette);
    }
    {
        ParamLocker locker;
        palette->setValueText(QStringLiteral("Weld"));
        shown->setValueFromVariant(1u);
        EXPECT_EQ(palette->valueText(), QStringLiteral("Weld")) << "a palette set in the same transaction stays";
    }
    hmi::param::unregisterPaletteName(amplitudePalette);
    {
        ParamLocker locker;
        shown->setValueFromVariant(0u);
        EXPECT_EQ(palette->valueText(), QStringLiteral("Weld")) << "a preferred palette that is not loaded";
    }
}

TEST_F(PaletteSwitchTest, thePaletteOffersThePreferredPalettesAndTheLineColoursTheColourNames)
{
    ParamLocker locker;
    DataViewOptions *options = appendDataView(QStringLiteral("view"))->options();
    EXPECT_EQ(member(options, keys::palette)->allowedValues(true), preferences->defaultPalette()->allowedValues(true));
    const struct
    {
        const char *colour;
        const QString &typePath;
    } colours[] = {{keys::curLineColor, Parameter::CurLineColor::typePath()},
                   {keys::minLineColor, Parameter::MinLineColor::typePath()},
                   {keys::maxLineColor, Parameter::MaxLineColor::typePath()},
                   {keys::avgLineColor, Parameter::AvgLineColor::typePath()}};
    for (const auto &row : colours) {
        const char *colour = row.colour;
        const hmi::param::NamedValueList choices = member(options, colour)->allowedValues(true);
        ASSERT_EQ(choices.size(), QColor::colorNames().size() + 1) << colour;
        EXPECT_EQ(choices.first().first, ruleKey(keys::noColour));
        EXPECT_EQ(choices.first().second.toString(), ruleKey(keys::noColour));
        EXPECT_EQ(choices.at(3).first, QColor::colorNames().at(2));
        EXPECT_EQ(choices.at(3).second.toString(), QColor::colorNames().at(2));
        EXPECT_TRUE(row.typePath.startsWith(hmi::param::ViewOptionColorLeaf::typePath())) << colour;
        EXPECT_NE(row.typePath, hmi::param::ViewOptionColorLeaf::typePath()) << colour;
    }
    EXPECT_TRUE(hmi::param::ViewOptionColorLeaf::typePath().startsWith(
        hmi::param::ViewOptionLeaf<hmi::param::TextKind>::typePath()));
    EXPECT_NE(hmi::param::ViewOptionColorLeaf::typePath(),
              hmi::param::ViewOptionLeaf<hmi::param::TextKind>::typePath());
}

} // namespace
