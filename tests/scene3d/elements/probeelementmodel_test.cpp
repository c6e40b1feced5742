/*
 * Checks how a model turns a probe from the parameter tree into element faces and then marks those
 * elements as transmitting or receiving. The fixture builds a probe from a set of grid numbers,
 * the model loads it by probe and file name, and the corners are compared with a separate
 * calculation from the same numbers. After a load, ranges of elements are marked; marks add up
 * until the element states are reset, which is why tests reset before giving a new beam. Failed
 * loads, a model never loaded and faces without area are covered as well.
 */
#include "scene3d/elements/probeelementmodel.h"

#include "config/registeredtypes.h"
#include "config/wedge/wedgeparams.h"

#include "common/loggederrors.h"

#include "../openprobefixture.h"

#include <cmath>

namespace {

constexpr float kTolerance = 1e-5f;

// Corner c of element i of a grid, from the probe's numbers: corner 0 at
// the low x and the far z, then around the face.
struct GridNumbers
{
    // Names ending in 1 run along x and those ending in 2 in depth. Pitch is the step between the
    // starts of neighbouring elements, so size 0.5 with pitch 0.6 leaves a gap of 0.1; the offsets
    // are where the first element starts.
    double size1, size2, pitch1, pitch2, offset1, offset2;
    int along, rows;

    // Elements are numbered along a row first. In the grid of 3 by 2, element 4 is column 1, row
    // 1: x0 = 0.3 + 0.6 = 0.9 and z0 = 0.7 + 11 = 11.7. Its corner 0 is then (0.9, 0, -21.7) and
    // its corner 2 is (1.4, 0, -11.7). Depth is summed as a positive number and negated only in
    // the result.
    Vec3f corner(int i, int c) const
    {
        const int column = i % along;
        const int row = i / along;
        const double x0 = offset1 + column * pitch1;
        const double z0 = offset2 + row * pitch2;
        const double x = (c == 1 || c == 2) ? x0 + size1 : x0;
        const double z = (c == 0 || c == 1) ? z0 + size2 : z0;
        return Vec3f(float(x), 0.0f, float(-z));
    }
};

// The limit itself does not pass. At depths around 20 neighbouring floats are about 2e-6 apart, so
// the tolerance allows only a few steps of rounding.
bool near(const Vec3f &a, const Vec3f &b)
{
    return (a - b).norm() < kTolerance;
}

class ProbeElementModelTest : public OpenProbeTest
{
protected:
    // A probe of the numbers; false when the tree refuses one of them.
    bool makeGrid(const QString &type, const GridNumbers &numbers)
    {
        // The probe must exist before its numbers can be set. The chain stops at the first number
        // refused, leaving the later ones at their previous values, so callers assert the result
        // before loading.
        makeProbe(type);
        return set("nbElementsDim1", numbers.along) && set("nbElementsDim2", numbers.rows)
            && set("elementSizeDim1", numbers.size1) && set("elementSizeDim2", numbers.size2)
            && set("elementPitchDim1", numbers.pitch1) && set("elementPitchDim2", numbers.pitch2)
            && set("elementOffsetDim1", numbers.offset1) && set("elementOffsetDim2", numbers.offset2);
    }

    // GoogleTest builds a new fixture for each test, so every test starts with an empty model.
    ProbeElementModel model;
};

} // namespace

TEST_F(ProbeElementModelTest, GridCornersNormalAndOrderFollowTheProbe)
{
    struct Case
    {
        QString type;
        GridNumbers numbers;
    };
    // One model loads all three in turn, going from 6 elements to 8 and then to 2, so a load has
    // to replace the previous list and not add to it.
    const Case cases[] = {
        {ProbeVariantBeta::typeName(), {0.5, 10.0, 0.6, 11.0, 0.3, 0.7, 3, 2}},
        {ProbeVariantAlpha::typeName(), {0.4, 8.0, 0.5, 9.0, 1.0, 2.0, 8, 1}},
        {ProbeVariantAlpha::typeName(), {0.4, 8.0, 0.5, 9.0, 0.0, 0.0, 2, 1}},
    };
    for (const Case &c : cases) {
        const GridNumbers &g = c.numbers;
        SCOPED_TRACE(QString(QString::number(g.along) + QStringLiteral("x") + QString::number(g.rows)).toStdString());
        ASSERT_TRUE(makeGrid(c.type, g));
        ASSERT_TRUE(model.loadProbeElements(probe()->objectName(), fileId()));
        ASSERT_EQ(model.elements().size(), g.along * g.rows);
        for (int i = 0; i < model.elements().size(); ++i) {
            for (int k = 0; k < 4; ++k)
                EXPECT_TRUE(near(model.elements()[i].corners[size_t(k)], g.corner(i, k)))
                    << "element " << i << " corner " << k;
        }
        // The face looks up, away from the part.
        EXPECT_TRUE(near(model.elementNormal(), Vec3f(0.0f, ProbeElementModel::kNormalLength, 0.0f)));
        // Rows run away from the viewer (z falls), columns along x.
        EXPECT_EQ(model.firstDepthNotBelowLast(), true);
        // Each grid has at least two columns, so the last element has the greater x. With a single
        // row the first and last depths are equal, which still counts as not below in the check
        // before.
        EXPECT_EQ(model.firstXNotBelowLast(), false);
        EXPECT_TRUE(model.rowMajor());
        EXPECT_EQ(model.rowCount(), g.rows);
        EXPECT_DOUBLE_EQ(model.marginDim1(), g.offset1);
        EXPECT_DOUBLE_EQ(model.marginDim2(), g.offset2);
    }
}

TEST_F(ProbeElementModelTest, ElementFourOfATwoByThreeGridIsCentredByPitchAndOffset)
{
    ASSERT_TRUE(makeGrid(ProbeVariantBeta::typeName(), {0.5, 10.0, 0.6, 11.0, 0.3, 0.7, 3, 2}));
    ASSERT_TRUE(model.loadProbeElements(probe()->objectName(), fileId()));
    ASSERT_EQ(model.elements().size(), 6);
    const auto &corners = model.elements()[4].corners;
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the face.
    const Vec3f centre = (corners[0] + corners[2]) * 0.5f;
    // Row 1, column 1: 0.3 + 0.25 + 0.6 along, 0.7 + 5 + 11 across.
    EXPECT_TRUE(near(centre, Vec3f(1.15f, 0.0f, -16.7f)));
}

TEST_F(ProbeElementModelTest, LoadMakesElementZeroTheTransmitterAndCopiesTheWedgeAngle)
{
    ASSERT_TRUE(makeGrid(ProbeVariantAlpha::typeName(), {0.4, 8.0, 0.5, 9.0, 1.0, 2.0, 8, 1}));
    double angle = 0.0;
    {
        // The lock covers only the write and the reading back; it is released with the block,
        // before the model loads from the same tree.
        hmi::param::ParamLocker locker;
        probe()->wedge()->cutAngle()->setValue(20.0);
        angle = probe()->wedge()->cutAngle()->value();
    }
    // Makes sure the tree took the angle unchanged, so that a failure further down points at the
    // model and not at the input.
    ASSERT_DOUBLE_EQ(angle, 20.0);
    ASSERT_TRUE(model.loadProbeElements(probe()->objectName(), fileId()));
    EXPECT_DOUBLE_EQ(model.wedgeAngle(), 20.0);
    EXPECT_EQ(model.firstIndex(), 0);
    EXPECT_EQ(model.lastIndex(), 0);
    for (int i = 0; i < model.elements().size(); ++i) {
        const ProbeElement &e = model.elements()[i];
        EXPECT_EQ(e.active, i == 0) << i;
        EXPECT_EQ(e.tx, i == 0) << i;
        EXPECT_FALSE(e.rx) << i;
    }
    // A second load after a beam on element 0 marks it again.
    model.resetElementStates();
    ASSERT_TRUE(model.loadProbeElements(probe()->objectName(), fileId()));
    EXPECT_TRUE(model.elements()[0].tx);
}

TEST_F(ProbeElementModelTest, ProbeWithoutWedgeIsDrawnFlatWithoutError)
{
    ASSERT_TRUE(makeGrid(ProbeVariantAlpha::typeName(), {0.4, 8.0, 0.5, 9.0, 1.0, 2.0, 8, 1}));
    // The probe is complete before its wedge is taken away, so the wedge is the only thing absent
    // when the model loads.
    removeWedge();
    ASSERT_TRUE(model.loadProbeElements(probe()->objectName(), fileId()));
    EXPECT_EQ(model.elements().size(), 8);
    EXPECT_DOUBLE_EQ(model.wedgeAngle(), 0.0);
    EXPECT_TRUE(model.elements()[0].tx);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

TEST_F(ProbeElementModelTest, SingleElementProbeIsActiveAndShownAsCylinder)
{
    // No grid numbers are set here: this probe type has one element as it is made.
    makeProbe(ProbeVariantGamma::typeName());
    ASSERT_TRUE(model.loadProbeElements(probe()->objectName(), fileId()));
    ASSERT_EQ(model.elements().size(), 1);
    EXPECT_TRUE(model.elements()[0].active);
    EXPECT_TRUE(model.elements()[0].tx);
    EXPECT_TRUE(model.isSingleElementDisplay());
    makeProbe(ProbeVariantAlpha::typeName());
    // The same model now loads a probe of another type, and the cylinder display must not linger
    // from the earlier load.
    ASSERT_TRUE(model.loadProbeElements(probe()->objectName(), fileId()));
    EXPECT_FALSE(model.isSingleElementDisplay());
}

TEST_F(ProbeElementModelTest, UnknownFileOrProbeLogsOneLineAndKeepsTheElements)
{
    ASSERT_TRUE(makeGrid(ProbeVariantAlpha::typeName(), {0.4, 8.0, 0.5, 9.0, 1.0, 2.0, 8, 1}));
    ASSERT_TRUE(model.loadProbeElements(probe()->objectName(), fileId()));
    // Each pair has one wrong name and one that exists, so both lookups are made to fail
    // separately.
    const QString names[][2] = {{probe()->objectName(), QStringLiteral("noFile")},
                                {QStringLiteral("noProbe"), fileId()}};
    for (const auto &name : names) {
        SCOPED_TRACE(QString(name[0] + QLatin1Char('/') + name[1]).toStdString());
        EXPECT_FALSE(model.loadProbeElements(name[0], name[1]));
        // Taking the errors also clears them for the next round, which again expects exactly one
        // line.
        const QStringList errors = takeLoggedErrors();
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().contains(name[0]) && errors.first().contains(name[1]))
            << errors.first().toStdString();
        EXPECT_EQ(model.elements().size(), 8);
        // The failing path must release the parameter lock too, or later writers would find the
        // tree still locked.
        EXPECT_FALSE(hmi::param::ParamSys::isLocked());
    }
}

TEST_F(ProbeElementModelTest, RangesMarkTheirElementsByRole)
{
    ASSERT_TRUE(makeGrid(ProbeVariantAlpha::typeName(), {0.4, 8.0, 0.5, 9.0, 1.0, 2.0, 8, 1}));
    ASSERT_TRUE(model.loadProbeElements(probe()->objectName(), fileId()));
    struct Call
    {
        int first, last;
        bool isRx;
        // Indexed by the element's number and not by its place in the range: for the range 2 to 4,
        // the list {0, 0, 1, 2, 3} gives element 2 the value 1. Elements past the end of the list
        // keep 0, as elements 2 and 3 do with {1.5, 2.5}.
        QList<double> values;
    };
    struct Case
    {
        const char *name;
        QVector<Call> calls;
        QVector<int> tx, rx;
        // Values by element where one is set.
        QVector<double> txValues, rxValues;
        // The range of the last call is stored as given even when it marks nothing. The range 5 to
        // 9 over 8 elements is kept as 5 and 9, yet elements 5 to 7 stay unmarked: a range that
        // does not fit is refused whole, not clipped.
        int storedFirst, storedLast;
    };
    const QVector<double> none(8, 0.0);
    const Case cases[] = {
        {"reversed", {{2, 1, false, {}}}, {}, {}, none, none, 2, 1},
        {"beyond the list", {{5, 9, false, {}}}, {}, {}, none, none, 5, 9},
        {"negative", {{-1, 3, true, {}}}, {}, {}, none, none, -1, 3},
        {"values by element index",
         {{0, 3, true, {1.5, 2.5}}},
         {},
         {0, 1, 2, 3},
         none,
         {1.5, 2.5, 0, 0, 0, 0, 0, 0},
         0,
         3},
        {"transmit then receive on one aperture",
         {{2, 4, false, {0, 0, 1, 2, 3}}, {2, 4, true, {}}},
         {2, 3, 4},
         {2, 3, 4},
         {0, 0, 1, 2, 3, 0, 0, 0},
         none,
         2,
         4},
        {"two apertures add up", {{0, 1, false, {}}, {6, 7, true, {}}}, {0, 1}, {6, 7}, none, none, 6, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Marks add up between calls, so without this the elements of one case would still be lit
        // in the next.
        model.resetElementStates();
        for (const Call &call : c.calls)
            model.setElementRange(call.first, call.last, true, call.values, call.isRx);
        EXPECT_EQ(model.firstIndex(), c.storedFirst);
        EXPECT_EQ(model.lastIndex(), c.storedLast);
        for (int i = 0; i < 8; ++i) {
            const ProbeElement &e = model.elements()[i];
            EXPECT_EQ(e.tx, c.tx.contains(i)) << i;
            EXPECT_EQ(e.rx, c.rx.contains(i)) << i;
            EXPECT_EQ(e.active, c.tx.contains(i) || c.rx.contains(i)) << i;
            EXPECT_DOUBLE_EQ(e.txValue, c.txValues[i]) << i;
            EXPECT_DOUBLE_EQ(e.rxValue, c.rxValues[i]) << i;
        }
    }
}

TEST_F(ProbeElementModelTest, SameRangeAgainMarksAgainOnlyAfterAReset)
{
    ASSERT_TRUE(makeGrid(ProbeVariantAlpha::typeName(), {0.4, 8.0, 0.5, 9.0, 1.0, 2.0, 8, 1}));
    ASSERT_TRUE(model.loadProbeElements(probe()->objectName(), fileId()));
    model.resetElementStates();
    model.setElementRange(3, 5, true, {}, false);
    // Clears the marks while the next call repeats the stored range. A model that skipped a call
    // because its range had not changed would leave these elements dark.
    model.resetElementStates();
    // The scene's next update gives the same beam: its elements light again.
    model.setElementRange(3, 5, true, {}, false);
    EXPECT_TRUE(model.elements()[4].tx);
    // An inactive aperture given as shown later shows.
    model.resetElementStates();
    model.setElementRange(3, 5, false, {}, false);
    EXPECT_FALSE(model.elements()[4].active);
    // No reset this time: only the shown flag differs from the call before, and that alone must be
    // enough to light the range.
    model.setElementRange(3, 5, true, {}, false);
    EXPECT_TRUE(model.elements()[4].active);
}

TEST_F(ProbeElementModelTest, EmptyModelIgnoresRanges)
{
    // With no elements the range is not even stored and both indices stay at -1, unlike in a
    // loaded model, which stores a range that does not fit.
    model.setElementRange(0, 0, true, {}, false);
    EXPECT_EQ(model.firstIndex(), -1);
    EXPECT_EQ(model.lastIndex(), -1);
    EXPECT_FALSE(model.isValidElement(0));
}

TEST_F(ProbeElementModelTest, ValidElementsAreThoseOfTheList)
{
    ASSERT_TRUE(makeGrid(ProbeVariantAlpha::typeName(), {0.4, 8.0, 0.5, 9.0, 1.0, 2.0, 8, 1}));
    ASSERT_TRUE(model.loadProbeElements(probe()->objectName(), fileId()));
    const std::pair<int, bool> cases[] = {{-1, false}, {0, true}, {7, true}, {8, false}};
    for (const auto &c : cases)
        EXPECT_EQ(model.isValidElement(c.first), c.second) << c.first;
}

TEST(ProbeElementFaceNormalTest, NormalHasFixedLengthAndAFaceOfNoAreaLooksUp)
{
    const float n = ProbeElementModel::kNormalLength;
    struct Case
    {
        const char *name;
        // In the corner order of the grid: far side from low to high x, then back along the near
        // side. The normal's direction depends on this order, and reversing it would turn the face
        // downwards.
        std::array<Vec3f, 4> corners;
        Vec3f normal;
    };
    const Case cases[] = {
        {"flat face", {Vec3f(0, 0, -2), Vec3f(3, 0, -2), Vec3f(3, 0, 0), Vec3f(0, 0, 0)}, Vec3f(0, n, 0)},
        // Turned by 30 degrees about z: the normal turns with it.
        {"tilted face",
         {Vec3f(0, 0, -2), Vec3f(std::cos(0.5235988f), std::sin(0.5235988f), -2),
          Vec3f(std::cos(0.5235988f), std::sin(0.5235988f), 0), Vec3f(0, 0, 0)},
         Vec3f(-std::sin(0.5235988f) * n, std::cos(0.5235988f) * n, 0)},
        {"coincident corners", {Vec3f(1, 1, 1), Vec3f(1, 1, 1), Vec3f(1, 1, 1), Vec3f(1, 1, 1)}, Vec3f(0, n, 0)},
        {"corners on a line", {Vec3f(0, 0, 0), Vec3f(1, 0, 0), Vec3f(2, 0, 0), Vec3f(3, 0, 0)}, Vec3f(0, n, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProbeElement element;
        element.corners = c.corners;
        const Vec3f normal = ProbeElementModel::faceNormal(element);
        // A face without area has no direction to scale to the fixed length, and dividing by its
        // zero length would give NaN. The last two cases therefore expect the upward normal
        // instead.
        EXPECT_TRUE(normal.allFinite());
        EXPECT_TRUE(near(normal, c.normal)) << normal.transpose();
    }
}
