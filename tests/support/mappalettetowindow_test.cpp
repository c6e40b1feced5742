/*
 * Checks the gradient stops that mapPaletteToWindow gives for the scale from 0 to 1 when a palette
 * is laid over the window from a to b. Each table row is one run of the test, and both lists of
 * stops are compared as text. In a unipolar row the palette spans the window itself, and what lies
 * outside the scale is cut off. In a bipolar row the palette runs outwards from the middle of the
 * scale to both ends.
 */
#include "support/mappalettetowindow.h"

#include "common/qtprinters.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QGradientStops>
#include <QStringList>

namespace {

QColor grey(int level, int alpha = 255)
{
    return QColor(level, level, level, alpha);
}

const QColor kRed(Qt::red);
const QColor kGreen(Qt::green);
const QColor kBlue(Qt::blue);
// Here the grey at a part t of the way is 255 * t, so cut colours are easy to work out: a quarter
// gives 63.75, truncated to 63, and a half gives 127.
const QGradientStops kBlackToWhite = {{0.0, grey(0)}, {1.0, grey(255)}};
// The bipolar rows use this palette only from its stop at 0.5 on, so green is their middle colour
// and blue their outer one.
const QGradientStops kRedGreenBlue = {{0.0, kRed}, {0.5, kGreen}, {1.0, kBlue}};

// Position and colour of every stop, so that a failure shows the lists.
QString describe(const QGradientStops &stops)
{
    // 17 significant digits tell any two doubles apart, so comparing the texts is as strict as
    // comparing the positions. HexArgb adds the alpha, which name() leaves out by default.
    QStringList parts;
    for (const QGradientStop &stop : stops)
        parts << QStringLiteral("%1 %2").arg(stop.first, 0, 'g', 17).arg(stop.second.name(QColor::HexArgb));
    return parts.join(QStringLiteral(", "));
}

struct WindowCase
{
    // Also becomes part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    QGradientStops palette;
    // Where the window starts and ends. Both may lie outside 0 to 1, and b is greater than a in
    // all rows.
    double a;
    double b;
    // When set, a and b apply to the distance from the middle of the scale, which is 0 at position
    // 0.5 and 1 at both ends.
    bool bipolar;
    QGradientStops expected;
};

// GoogleTest finds this function by the type of its argument and prints the name instead of the
// bytes of the struct.
void PrintTo(const WindowCase &c, std::ostream *os)
{
    *os << c.name;
}

class PaletteWindow : public testing::TestWithParam<WindowCase>
{
};

} // namespace

TEST_P(PaletteWindow, givesTheStopsOfTheWholeScale)
{
    const WindowCase &c = GetParam();
    EXPECT_EQ(describe(mapPaletteToWindow(c.palette, c.a, c.b, c.bipolar)), describe(c.expected));
}

// Unipolar window -1 to 3: position 0 is a quarter of the way in, grey 63, and position 1 half,
// grey 127. Bipolar window -1 to 1: the middle, at distance 0, is halfway in, grey 127, and the
// ends, at distance 1, reach 255. With 0 to 2 the ends get only halfway, and the first stop
// appears twice at 0.5, once for each side. Distances up to 1 never reach a window from 1.5, so
// the middle colour fills the scale.
INSTANTIATE_TEST_SUITE_P(
    Table, PaletteWindow,
    testing::Values(WindowCase{"unipolarFullWindowIsThePalette", kBlackToWhite, 0.0, 1.0, false, kBlackToWhite},
                    WindowCase{"unipolarNarrowWindowSqueezesTheStops",
                               kRedGreenBlue,
                               0.25,
                               0.75,
                               false,
                               {{0.25, kRed}, {0.5, kGreen}, {0.75, kBlue}}},
                    // Cut colours are interpolated, truncated and opaque; copied stops
                    // keep their alpha.
                    WindowCase{"unipolarLowerHalfBelowTheScaleIsCut",
                               {{0.0, grey(0, 100)}, {1.0, grey(255, 200)}},
                               -1.0,
                               1.0,
                               false,
                               {{0.0, grey(127)}, {1.0, grey(255, 200)}}},
                    WindowCase{"unipolarWindowBeyondBothEndsIsCutAtBoth",
                               kBlackToWhite,
                               -1.0,
                               3.0,
                               false,
                               {{0.0, grey(63)}, {1.0, grey(127)}}},
                    WindowCase{"unipolarWindowAboveTheScaleLeavesTheLastColour",
                               kBlackToWhite,
                               2.0,
                               3.0,
                               false,
                               {{0.0, grey(255)}, {1.0, grey(255)}}},
                    WindowCase{"bipolarPaletteIsMirroredAboutTheMiddle",
                               {{0.0, kRed}, {1.0, kBlue}},
                               0.0,
                               1.0,
                               true,
                               {{0.0, kBlue}, {0.5, kRed}, {0.5, kRed}, {1.0, kBlue}}},
                    WindowCase{"bipolarSymmetricPaletteUsesItsUpperHalf",
                               {{0.0, kBlue}, {0.25, kGreen}, {0.5, kRed}, {1.0, kBlue}},
                               0.0,
                               1.0,
                               true,
                               {{0.0, kBlue}, {0.5, kRed}, {0.5, kRed}, {1.0, kBlue}}},
                    WindowCase{"bipolarWindowFromMinusOneCutsAtTheCentre",
                               kBlackToWhite,
                               -1.0,
                               1.0,
                               true,
                               {{0.0, grey(255)}, {0.5, grey(127)}, {1.0, grey(255)}}},
                    WindowCase{"bipolarWindowBeyondTheScaleCutsBothEnds",
                               kBlackToWhite,
                               0.0,
                               2.0,
                               true,
                               {{0.0, grey(127)}, {0.5, grey(0)}, {0.5, grey(0)}, {1.0, grey(127)}}},
                    WindowCase{"bipolarWindowAboveTheScaleLeavesTheMiddleColour",
                               kRedGreenBlue,
                               1.5,
                               2.0,
                               true,
                               {{0.0, kGreen}, {1.0, kGreen}}},
                    WindowCase{"bipolarWindowBelowTheScaleLeavesTheLastColour",
                               kRedGreenBlue,
                               -3.0,
                               -2.0,
                               true,
                               {{0.0, kBlue}, {1.0, kBlue}}},
                    WindowCase{"emptyPaletteGivesNoStops", {}, 0.0, 1.0, false, {}},
                    WindowCase{
                        "paletteOfOneStopPaintsItsColour", {{0.3, kRed}}, 0.0, 1.0, true, {{0.0, kRed}, {1.0, kRed}}}),
    [](const testing::TestParamInfo<WindowCase> &info) { return std::string(info.param.name); });
