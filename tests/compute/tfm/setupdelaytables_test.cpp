// The delay and reconstruction tables of a TFM set-up: the product's models
// against the test's own times (straight rays in contact, a least-time
// search along the face of a planar wedge), the window opening of each
// transmitter, the cancel flag between models, and the path codes the
// models are made from.

#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/delaytables.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "config/tfm/propagationpath.h"
#include "config/tfm/tfmsetup.h"
#include "config/tfm/transmitreceivepairs.h"

#include "tfmtestelements.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Velocity is in mm/µs and the scale in samples per µs, so one sample is 0.02 µs, or 0.118 mm of
// path at this velocity.
constexpr double kPartVelocity = 5.9;
constexpr double kSampleScale = 50.0;

// A box of 4 columns and 3 rows under the elements.
const TfmBox kBox(-2.0, 2.0, 5.0, 8.0, 1.0, 1.0);

// A unique_ptr cannot be copied, so the list is filled by a move and not from a braced list.
PathDelayModel::Models modelsOf(std::unique_ptr<TfmDelayModel> model)
{
    PathDelayModel::Models models;
    models.push_back(std::move(model));
    return models;
}

TfmSetup setupOf(const TfmElementSet &elements, const QVector<int> &offsets, PathDelayModel::Models models)
{
    // There has to be one pair list per model. The list {0, 1} does not narrow the delay table:
    // the test that calls this compares a column for every pair of the set.
    QVector<QVector<int>> pairLists;
    for (std::size_t i = 0; i < models.size(); ++i)
        pairLists.append({0, 1});
    return TfmSetup(kBox, elements, offsets, models, pairLists);
}

// The element's straight way to the point, in µs.
double straightTime(const QPointF &element, const QPointF &point)
{
    return QLineF(element, point).length() / kPartVelocity;
}

// The least time from an element in the wedge (z < 0) through the face z = 0
// to a point of the part, searched over the face in steps of 1 µm.
double leastTimeThroughWedge(const QPointF &element, const QPointF &point, double wedgeVelocity)
{
    // Of all crossings of the face, the ray takes the one of least time. Near that minimum the
    // time is flat, so a crossing half a step off costs far less than a sample. The search spans
    // the same -10 to 10 mm that the wedge model is given.
    double least = std::numeric_limits<double>::infinity();
    for (double x = -10.0; x <= 10.0; x += 0.001) {
        const QPointF crossing(x, 0.0);
        least = std::min(least, QLineF(element, crossing).length() / wedgeVelocity + straightTime(crossing, point));
    }
    return least;
}

TEST(SetupDelayTablesTest, theTablesAreTheTestsOwnTimesInSamplesLoweredByEachTransmittersOpening)
{
    // From an element to a point, µs.
    using Times = std::function<double(const QPointF &element, const QPointF &point)>;
    const double wedgeVelocity = 2.33;
    const TfmElementSet contact = tfm_test::fullSet({{-1.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}});
    const TfmElementSet onWedge = tfm_test::fullSet({{-1.0, -4.0}, {0.0, -4.5}, {1.0, -5.0}});
    // Clearing bit 1 takes the middle element out of the pairs but keeps its place in the
    // numbering, so the outer elements still have indices 0 and 2.
    TfmElementSet::ActiveSet withoutMiddle = tfm_test::allActive();
    withoutMiddle.reset(1);
    const TfmElementSet outerOnly(tfm_test::elementsAt({{-1.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}}), withoutMiddle);
    const struct
    {
        const char *what;
        // The cases hold references, so the element sets have to be declared before them and
        // outlive the loop.
        const TfmElementSet &elements;
        bool throughWedge;
        Times times;
        // Looked up by the transmitter's element index, not by the number of its group. With the
        // middle element inactive the second group belongs to element 2 and takes 5; a lookup by
        // group number would take 9, which is 4 samples off and beyond the tolerance.
        QVector<int> offsets; // one per element
    } cases[] = {
        {"contact", contact, false, straightTime, {0, 0, 0}},
        {"contact, the middle transmitter opens 3 samples late", contact, false, straightTime, {0, 3, 0}},
        // The middle element's offset belongs to no group.
        {"contact, the middle element inactive", outerOnly, false, straightTime, {2, 9, 5}},
        {"planar wedge",
         onWedge,
         true,
         [&](const QPointF &e, const QPointF &p) { return leastTimeThroughWedge(e, p, wedgeVelocity); },
         {4, 0, 7}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const TfmSetup setup =
            setupOf(c.elements, c.offsets,
                    modelsOf(makeDelayModel(c.throughWedge, PathLegs({kPartVelocity, kPartVelocity}, wedgeVelocity),
                                            0.0, -10.0, 10.0, kSampleScale, &c.elements)));
        const DelayTable table = delayTableForModel(*setup.models().front(), setup, nullptr);
        const QVector<TfmGridPoint> points = kBox.allPoints();
        const TfmPairGroups groups = buildTransmitReceivePairs(c.elements);
        // The sizes are asserted first because the loops below index the table by point and pair
        // number.
        ASSERT_EQ(table.rows(), points.size());
        ASSERT_EQ(table.cols(), int(countTransmitReceivePairs(c.elements)));
        for (const TfmPairGroup &group : groups) {
            for (const TfmPairRecord &pair : group) {
                const int opening = c.offsets.at(pair.transmitter.index);
                for (int p = 0; p < points.size(); ++p) {
                    const QPointF &point = points.at(p).position;
                    // The way back takes as long as the way there, so one function of element and
                    // point serves both transmitter and receiver.
                    const double time =
                        c.times(pair.transmitter.position, point) + c.times(pair.receiver.position, point);
                    // Straight down 5 mm and back in contact takes 10 / 5.9 = 1.695 µs, or 84.7
                    // samples, cut to 84; an opening of 3 makes it 81. The time is cut before the
                    // opening comes off, because cutting a negative difference would round it the
                    // other way.
                    const int expected = int(std::trunc(time * kSampleScale)) - opening;
                    // One sample of tolerance covers a time that falls next to a whole sample,
                    // where a tiny difference changes the cut value. The openings of 3 and more
                    // are still told apart from none.
                    EXPECT_NEAR(table(p, pair.pairIndex), expected, 1.0)
                        << "pair " << pair.pairIndex << " at (" << point.x() << ", " << point.y() << ")";
                }
            }
        }
    }
}

// An entry of -1 means no path and has to stay -1 whatever the offset. Other entries have the
// offset subtracted and the result held to 16 bits without wrapping: 32760 + 20 = 32780 becomes
// 32767, and 0 - 40000 becomes -32768.
TEST(SetupDelayTablesTest, anOffsetLeavesMissingPathsMissingAndHoldsTheSixteenBitRange)
{
    const TfmElementSet elements = tfm_test::fullSet({{0.0, 0.0}, {1.0, 0.0}});
    // Pairs (0,0) (0,1) | (1,0) (1,1), the second group lowered.
    const struct
    {
        const char *what;
        qint16 entry;
        int offset;
        qint16 lowered;
    } cases[] = {
        {"no path under a raising offset", -1, -5, -1},  {"no path under a lowering offset", -1, 5, -1},
        {"lowered below the recording", 2, 5, -3},       {"raised past the largest delay", 32760, -20, 32767},
        {"lowered past the smallest", 0, 40000, -32768},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DelayTable table = DelayTable::Constant(2, 4, c.entry);
        // The first group's offset is 0, so its two columns have to keep their entry while only
        // the last two change.
        subtractGroupOffsets({0, c.offset}, elements, table, nullptr);
        EXPECT_EQ(table.leftCols(2), DelayTable::Constant(2, 2, c.entry));
        EXPECT_EQ(table.rightCols(2), DelayTable::Constant(2, 2, c.lowered));
    }
    DelayTable table = DelayTable::Zero(2, 4);
    // A flag already set on entry leaves the table as it was, with no exception, so the caller has
    // to look at the flag to learn that nothing was subtracted.
    std::atomic<bool> cancel(true);
    subtractGroupOffsets({3, 3}, elements, table, &cancel);
    EXPECT_EQ(table, DelayTable::Zero(2, 4)) << "cancelled before the first group";
    // Two elements need two offsets and, with both active, four columns; a mismatch in either is
    // refused.
    EXPECT_THROW(subtractGroupOffsets({3}, elements, table, nullptr), std::invalid_argument);
    DelayTable wrongColumns = DelayTable::Zero(2, 3);
    EXPECT_THROW(subtractGroupOffsets({3, 3}, elements, wrongColumns, nullptr), std::invalid_argument);
}

TEST(SetupDelayTablesTest, theReconstructionTablesFollowTheModelsUntilCancelled)
{
    const TfmElementSet elements = tfm_test::fullSet({{-1.0, 0.0}, {1.0, 0.0}});
    PathDelayModel::Models models;
    models.push_back(
        makeDelayModel(false, PathLegs({kPartVelocity, kPartVelocity}), 0.0, 0.0, 0.0, kSampleScale, &elements));
    // Only the velocity differs from the first model. Straight down 5 mm and back is 84 samples at
    // 5.9 and 156 at 3.2, so swapped tables would show.
    models.push_back(makeDelayModel(false, PathLegs({3.2, 3.2}), 0.0, 0.0, 0.0, kSampleScale, &elements));
    // The two pair lists differ, so a table that was given the other model's list would fail the
    // comparison below.
    const TfmSetup setup(kBox, elements, {0, 0}, models, {{0, 3}, {1, 2}});

    const std::vector<ReconstructionTable> tables = buildReconstructionTables(setup, nullptr);
    ASSERT_EQ(tables.size(), 2u);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tables[i].rows(), quint32(kBox.rowCount()));
        EXPECT_EQ(tables[i].columns(), quint32(kBox.columnCount()));
        EXPECT_EQ(tables[i].pairs(), setup.pairLists().at(int(i)));
        EXPECT_EQ(tables[i].delays(), delayTableForModel(*setup.models().at(i), setup, nullptr));
    }
    // The shear velocity reaches the points later.
    EXPECT_GT(tables[1].delays()(0, 0), tables[0].delays()(0, 0));

    std::atomic<bool> cancel(true);
    // Cancelling shortens the result instead of throwing. Fewer tables than models means an
    // incomplete set, which the caller must not take for the whole set-up.
    EXPECT_EQ(computeDelayTables(setup, &cancel).size(), 1u) << "the first model sees the flag, the second never";
    EXPECT_EQ(buildReconstructionTables(setup, &cancel).size(), 1u);

    // Two models with one pair list, and two elements with no offsets, are both refused: an empty
    // offset list does not stand for zeros.
    const TfmSetup withoutPairLists(kBox, elements, {0, 0}, models, {{0, 3}});
    EXPECT_THROW(buildReconstructionTables(withoutPairLists, nullptr), std::invalid_argument);
    const TfmSetup withoutOffsets(kBox, elements, {}, models, {{0, 3}, {1, 2}});
    EXPECT_THROW(buildReconstructionTables(withoutOffsets, nullptr), std::invalid_argument);
}

TEST(SetupDelayTablesTest, aModeGivesTheLettersVelocitiesAndModelOfItsPath)
{
    const double vL = 5.9;
    const double vT = 3.2;
    const TfmElementSet elements = tfm_test::fullSet({{0.0, 0.0}});
    const struct
    {
        PropagationMode mode;
        std::string code;
        // One velocity per letter of the code, in order: L gives vL and T gives vT, so LTT is 5.9,
        // 3.2, 3.2. The values are passed on without arithmetic, so they can be compared exactly.
        std::vector<double> legs;
    } cases[] = {
        {PropagationMode(1), "TT", {vT, vT}},
        {PropagationMode(7), "LTT", {vL, vT, vT}},
        // Longer than their labels tell.
        {PropagationMode(13), "LLTTL", {vL, vL, vT, vT, vL}},
        {PropagationMode(14), "LLTTLL", {vL, vL, vT, vT, vL, vL}},
        {PropagationMode(15), "LLLTTLL", {vL, vL, vL, vT, vT, vL, vL}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode.value());
        EXPECT_EQ(modePathCode(c.mode), c.code);
        EXPECT_EQ(legVelocities(c.mode, vL, vT), c.legs);
        // The way through the wedge is not counted as a leg: the count equals the letters of the
        // code with and without it.
        for (const bool throughWedge : {false, true}) {
            const auto model =
                makeDelayModel(throughWedge, makePathLegs(c.mode, vL, vT), 10.0, -10.0, 10.0, kSampleScale, &elements);
            ASSERT_TRUE(model);
            EXPECT_EQ(model->legCount(), int(c.code.size()));
        }
    }
    // Mode 16 is a known mode with a code but no legs, so only asking for its velocities throws.
    // Mode 17 has no code at all and is refused earlier, with another exception type.
    EXPECT_EQ(modePathCode(PropagationMode(16)), "None");
    EXPECT_THROW(legVelocities(PropagationMode(16), vL, vT), std::out_of_range);
    // Caught by hand because the message is checked too: it has to name the refused mode.
    try {
        modePathCode(PropagationMode(17));
        ADD_FAILURE() << "mode 17 gave a path";
    } catch (const std::invalid_argument &refusal) {
        EXPECT_NE(std::string(refusal.what()).find("17"), std::string::npos) << refusal.what();
    }
}

} // namespace
