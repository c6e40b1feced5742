/*
 * Checks how the colours in a product profile reach a set of global palettes and the two gradient
 * colours. Each test writes its profile to a temporary folder, points the global profile folder at
 * it, loads the scheme and then reads the globals. Two parameterized groups compare palettes with
 * the ones they derive from, and disabled colours with those of the other groups. Palettes and
 * folder are shared by the whole process, so a test must load its own profile before reading them.
 */
#include "support/hexception.h"
#include "support/productcolorscheme.h"
#include "support/productprofile.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QColor>
#include <QFile>
#include <QPalette>
#include <QSet>
#include <QTemporaryDir>

#include <utility>

namespace {

// Loads the scheme from a current-product profile written by the test.
class ProductColorSchemeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The folder setting outlives the test, so it is kept here and put back in TearDown();
        // otherwise later tests would look in a folder that has been deleted.
        m_previousFolder = productProfileFolder();
    }
    void TearDown() override { setProductProfileFolder(m_previousFolder); }

    // Can be called again within a test, since WriteOnly truncates the old profile. A failed
    // assertion here leaves only this function and not the calling test.
    void load(const QByteArray &profile)
    {
        // Must come before productProfilePath(), whose result depends on the folder.
        setProductProfileFolder(m_dir.path());
        QFile file(productProfilePath(currentProductId()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(profile);
        // Flushes the buffered text, so that the loader finds the complete profile on disk.
        file.close();
        loadProductColorScheme();
    }

    // Deletes the folder when the fixture is destroyed, which is after TearDown().
    QTemporaryDir m_dir;
    QString m_previousFolder;
};

QColor colorOf(const QPalette &palette, QPalette::ColorGroup group, QPalette::ColorRole role)
{
    return palette.color(group, role);
}

using GroupRole = std::pair<int, int>;

// The (group, role) pairs in which two palettes differ.
QSet<GroupRole> differences(const QPalette &a, const QPalette &b)
{
    QSet<GroupRole> found;
    for (int group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            // Compares whole brushes, so a different style or texture counts as well as a
            // different colour.
            if (a.brush(g, r) != b.brush(g, r))
                found.insert({group, role});
        }
    return found;
}

// Crosses the roles with the same three groups that differences() visits, so the two sets can be
// compared directly.
QSet<GroupRole> inEveryGroup(std::initializer_list<QPalette::ColorRole> roles)
{
    QSet<GroupRole> pairs;
    for (int group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : roles)
            pairs.insert({group, role});
    return pairs;
}

struct DerivedCase
{
    const char *what;
    // A pointer, because parameters are made before any test body runs: a palette copied then
    // would not have the colours loaded later.
    const QPalette *derived;
    const QPalette *base;
    // The complete set of differences: one that is missing fails the test just as an extra one
    // does.
    QSet<GroupRole> differing;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside that of the fixture.
class DerivedPalette : public ProductColorSchemeTest, public testing::WithParamInterface<DerivedCase>
{
};

struct DisabledCase
{
    const char *what;
    const QPalette *palette;
    QPalette::ColorRole role;
    // Expected in both the Active and the Inactive group.
    QColor enabled;
    QColor disabled;
};

class DisabledRole : public ProductColorSchemeTest, public testing::WithParamInterface<DisabledCase>
{
};

const QColor kGrey120(120, 120, 120);
const QColor kGrey90(90, 90, 90);

} // namespace

TEST_F(ProductColorSchemeTest, profileWithoutColourKeysGivesTheDefaults)
{
    // Has neither a colors nor a gradient section, so every colour must come from the built-in
    // defaults.
    load("uiName=Quillon+\n");
    const QColor accent = colorOf(darkAccentPalette, QPalette::Active, QPalette::WindowText);
    const QColor surfaceA = colorOf(schemePaletteA, QPalette::Active, QPalette::Button);
    const QColor surface = colorOf(schemePaletteC, QPalette::Active, QPalette::Button);
    const QColor surfaceHighlight = colorOf(schemePaletteD, QPalette::Active, QPalette::Button);
    for (const QColor &c : {accent, surfaceA, surface, activeFrameGradientStartColor(), activeFrameGradientEndColor()})
        EXPECT_TRUE(c.isValid());
    // The checks fix how the defaults relate, not their values: accent text equals surface A, and
    // the normal surface equals both the highlighted surface and the start of the gradient.
    EXPECT_EQ(accent, surfaceA);
    EXPECT_EQ(surface, surfaceHighlight);
    EXPECT_EQ(surface, activeFrameGradientStartColor());
    EXPECT_NE(activeFrameGradientStartColor(), activeFrameGradientEndColor());
}

TEST_F(ProductColorSchemeTest, profileColoursReachTheirPalettesAndTheGradient)
{
    // Each key gets a grey of its own, 1 to 9, so two keys mixed up in the loader would show as a
    // wrong number.
    load("[colors]\n"
         "accentText=#010101\nsurfaceA=#020202\nshadowA=#030303\nsurfaceB=#040404\n"
         "shadowB=#050505\nsurfaceNormal=#060606\nsurfaceHighlight=#070707\n"
         "[gradient]\nstart=#080808\nfinalStop=#090909\n");
    auto grey = [](int v) { return QColor(v, v, v); };
    EXPECT_EQ(colorOf(darkAccentPalette, QPalette::Active, QPalette::WindowText), grey(1));
    EXPECT_EQ(colorOf(whiteAccentPalette, QPalette::Active, QPalette::WindowText), grey(1));
    // The accent colour serves as highlight in palette C, whereas palette D is highlighted with
    // its own surface colour, 7.
    EXPECT_EQ(colorOf(schemePaletteC, QPalette::Active, QPalette::Highlight), grey(1));
    EXPECT_EQ(colorOf(schemePaletteA, QPalette::Active, QPalette::Window), grey(2));
    // The shadow keys are looked up in the raised palettes, where they give the Dark role.
    EXPECT_EQ(colorOf(schemePaletteARaised, QPalette::Active, QPalette::Dark), grey(3));
    EXPECT_EQ(colorOf(schemePaletteB, QPalette::Active, QPalette::Window), grey(4));
    EXPECT_EQ(colorOf(schemePaletteBRaised, QPalette::Active, QPalette::Dark), grey(5));
    EXPECT_EQ(colorOf(schemePaletteC, QPalette::Active, QPalette::Window), grey(6));
    EXPECT_EQ(colorOf(schemePaletteD, QPalette::Active, QPalette::Window), grey(7));
    EXPECT_EQ(colorOf(schemePaletteD, QPalette::Active, QPalette::Highlight), grey(7));
    EXPECT_EQ(activeFrameGradientStartColor(), grey(8));
    EXPECT_EQ(activeFrameGradientEndColor(), grey(9));
}

TEST_F(ProductColorSchemeTest, valueThatIsNoColourNameGivesAnInvalidColour)
{
    // A key that is present but unreadable does not fall back to the default. "#12345" fails
    // because no hexadecimal colour form has five digits.
    for (const QByteArray &value : {QByteArray("purple-ish"), QByteArray("#12345"), QByteArray()}) {
        load("[gradient]\nstart=" + value + "\nfinalStop=SteelBlue\n");
        EXPECT_FALSE(activeFrameGradientStartColor().isValid()) << value.toStdString();
        // Colour names are matched regardless of case, and a bad start colour does not keep the
        // final one from being read.
        EXPECT_EQ(activeFrameGradientEndColor(), QColor(70, 130, 180));
    }
}

TEST_F(ProductColorSchemeTest, missingProfileFailsAndLeavesTheSchemeAsItWas)
{
    load("[gradient]\nstart=#112233\n");
    // A copy, which keeps the colours of the first load whatever happens to the global palette
    // afterwards.
    const QPalette before = schemePaletteA;

    QTemporaryDir empty;
    // The folder is valid but holds no profile, so the load fails on a file that does not exist.
    setProductProfileFolder(empty.path());
    try {
        loadProductColorScheme();
        // Unlike FAIL(), this does not return, so the state checks below still run.
        ADD_FAILURE() << "no exception";
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
        // The path is worked out after the change of folder, so it names the file that could not
        // be found.
        EXPECT_TRUE(e.message().contains(productProfilePath(currentProductId())));
    }
    // The colours of the first load are still in place, so a failed load must not have assigned
    // some of them already.
    EXPECT_EQ(activeFrameGradientStartColor(), QColor(0x11, 0x22, 0x33));
    EXPECT_TRUE(differences(schemePaletteA, before).isEmpty());
}

TEST_F(ProductColorSchemeTest, schemePaletteHighlightDependsOnTheGroup)
{
    load("[colors]\nsurfaceA=#336699\n");
    // Only the Active group takes its highlight from the profile. Inactive stays yellow and
    // Disabled black, whatever surfaceA is.
    EXPECT_EQ(colorOf(schemePaletteA, QPalette::Active, QPalette::Highlight), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(colorOf(schemePaletteA, QPalette::Inactive, QPalette::Highlight), QColor(255, 240, 0));
    EXPECT_EQ(colorOf(schemePaletteA, QPalette::Disabled, QPalette::Highlight), QColor(0, 0, 0));
}

TEST_P(DerivedPalette, differsFromItsBaseOnlyInItsOwnRoles)
{
    // Loaded before the pointers are followed, so both palettes come from the same profile.
    load("uiName=Quillon+\n");
    EXPECT_EQ(differences(*GetParam().derived, *GetParam().base), GetParam().differing) << GetParam().what;
}

// The accent palettes differ in a single pair, so their inactive and disabled window text is still
// that of the base. The raised palettes change their edge roles in all three groups, and light
// grey also its midlight and text.
INSTANTIATE_TEST_SUITE_P(
    Palettes, DerivedPalette,
    testing::Values(
        DerivedCase{"dark accent", &darkAccentPalette, &darkPalette, {{QPalette::Active, QPalette::WindowText}}},
        DerivedCase{"white accent", &whiteAccentPalette, &whitePalette, {{QPalette::Active, QPalette::WindowText}}},
        DerivedCase{"charcoal raised", &charcoalRaisedPalette, &charcoalPalette,
                    inEveryGroup({QPalette::Light, QPalette::Dark})},
        DerivedCase{"light grey raised", &lightGreyRaisedPalette, &lightGreyPalette,
                    // The toolkit derives the placeholder text from Text.
                    inEveryGroup({QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Text,
                                  QPalette::PlaceholderText})},
        DerivedCase{"scheme A raised", &schemePaletteARaised, &schemePaletteA,
                    inEveryGroup({QPalette::Light, QPalette::Dark})},
        DerivedCase{"scheme B raised", &schemePaletteBRaised, &schemePaletteB,
                    inEveryGroup({QPalette::Light, QPalette::Dark})}));

TEST_P(DisabledRole, isGreyedOverTheColourOfTheOtherGroups)
{
    load("uiName=Quillon+\n");
    // Bound after load(), so it reads the palette as this profile has set it.
    const QPalette &palette = *GetParam().palette;
    EXPECT_EQ(palette.color(QPalette::Active, GetParam().role), GetParam().enabled) << GetParam().what;
    EXPECT_EQ(palette.color(QPalette::Inactive, GetParam().role), GetParam().enabled) << GetParam().what;
    EXPECT_EQ(palette.color(QPalette::Disabled, GetParam().role), GetParam().disabled) << GetParam().what;
}

// One text role is sampled for each palette. The disabled shade belongs to the palette: 120 or 90
// grey, but a shade of red for the two red ones, so it cannot be checked with one common constant.
INSTANTIATE_TEST_SUITE_P(
    Palettes, DisabledRole,
    testing::Values(DisabledCase{"dark", &darkPalette, QPalette::Text, Qt::white, kGrey120},
                    DisabledCase{"charcoal", &charcoalPalette, QPalette::ButtonText, Qt::white, kGrey120},
                    DisabledCase{"light grey", &lightGreyPalette, QPalette::WindowText, Qt::black, kGrey90},
                    DisabledCase{"white", &whitePalette, QPalette::Text, Qt::black, kGrey120},
                    DisabledCase{"black window", &blackWindowPalette, QPalette::WindowText, Qt::black, kGrey120},
                    DisabledCase{"red", &redPalette, QPalette::ButtonText, Qt::black, QColor(200, 0, 0)},
                    DisabledCase{"light red", &lightRedPalette, QPalette::BrightText, Qt::black, QColor(255, 60, 60)},
                    DisabledCase{"scheme B", &schemePaletteB, QPalette::BrightText, Qt::black, kGrey90},
                    DisabledCase{"scheme D", &schemePaletteD, QPalette::WindowText, Qt::black, kGrey120}));
