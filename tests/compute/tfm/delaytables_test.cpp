// The delay tables of a model: a row per point, a column per pair in the
// pairs' one order, entries truncated and held at the largest delay, in
// every block of points; a cancel flag that ends the call early; the
// models' comparison and copies; the pairs that reach every point.

#include "compute/tfm/contactdelaymodels.h"
#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/delaytable.h"
#include "compute/tfm/paircoverage.h"
#include "compute/tfm/wedgedelaymodels.h"
#include "config/tfm/transmitreceivepairs.h"

#include "tfmtestelements.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <typeinfo>
#include <vector>

namespace {

// Three elements 2 mm apart; from (0, 3) they lie 3, sqrt(13) and 5 mm away,
// from (4, 3) the other way round. At 1 mm/µs and 10 samples per µs a pair's
// delay is ten times the sum of its two distances.
const std::initializer_list<QPointF> kThreeElements = {{0.0, 0.0}, {2.0, 0.0}, {4.0, 0.0}};
// The two points mirror each other about the middle element at x = 2, so over a symmetric set of
// pairs the second row of a table is the first read backwards. That gives a quick check of the
// expected rows below.
const QVector<TfmGridPoint> kTwoPoints = {{0, 0, {0.0, 3.0}, 2}, {1, 0, {4.0, 3.0}, 2}};

// The model keeps the address of the element set it is given, so the caller's set has to outlive
// the model returned here.
std::unique_ptr<TfmDelayModel> directContactModel(const TfmElementSet &elements, double scale = 10.0)
{
    // With both velocities at 1 a travel time in µs equals the distance in mm. The zeros are the
    // thickness and the two ends of the face, which the direct contact path does not use.
    return makeDelayModel(false, PathLegs({1.0, 1.0}), 0.0, 0.0, 0.0, scale, &elements);
}

// Copying into nested vectors lets one EXPECT_EQ compare shape and entries together. A table
// without rows becomes an empty vector, so its column count is lost and has to be checked on the
// table itself.
std::vector<std::vector<int>> rowsOf(const DelayTable &table)
{
    std::vector<std::vector<int>> rows;
    for (Eigen::Index r = 0; r < table.rows(); ++r) {
        auto &row = rows.emplace_back();
        for (Eigen::Index c = 0; c < table.cols(); ++c)
            row.push_back(table(r, c));
    }
    return rows;
}

// Worked entry: at (0, 3) the pair (0,1) has 3 + sqrt(13) = 6.606 mm, times 10 is 66.06, stored as
// 66. The pair (1,1) has 7.21 mm and is stored as 72.
TEST(DelayTablesTest, theColumnsFollowThePairsOfTheActiveElements)
{
    TfmElementSet::ActiveSet withoutMiddle = tfm_test::allActive();
    withoutMiddle.reset(1);
    const struct
    {
        const char *what;
        TfmElementSet::ActiveSet active;
        // The largest difference of element indices that may still form a pair: 0 leaves each
        // element with itself, 1 adds its direct neighbours. Inactive elements keep their index,
        // so removing the middle one does not bring the outer two closer.
        int distance;
        // When false, both the active set and the distance are ignored: the third case has an
        // inactive element and distance 0, yet expects all 3 x 3 = 9 columns.
        bool activePairsOnly;
        std::vector<std::vector<int>> rows;
    } cases[] = {
        // (0,0) (0,1) (1,0) (1,1) (1,2) (2,1) (2,2)
        {"neighbours", tfm_test::allActive(), 1, true, {{60, 66, 66, 72, 86, 86, 100}, {100, 86, 86, 72, 66, 66, 60}}},
        // (0,0) (2,2): the outer elements are too far apart to pair.
        {"middle inactive", withoutMiddle, 1, true, {{60, 100}, {100, 60}}},
        {"middle inactive, all pairs",
         withoutMiddle,
         0,
         false,
         {{60, 66, 80, 66, 72, 86, 80, 86, 100}, {100, 86, 80, 86, 72, 66, 80, 66, 60}}},
        // (0,0) (0,2) (2,0) (2,2)
        {"outer elements, any distance", withoutMiddle, 2, true, {{60, 80, 80, 100}, {100, 80, 80, 60}}},
        // (0,0) (1,1) (2,2)
        {"each element with itself alone", tfm_test::allActive(), 0, true, {{60, 72, 100}, {100, 72, 60}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const TfmElementSet elements(tfm_test::elementsAt(kThreeElements), c.active, c.distance);
        // The model is a temporary that is gone after this statement, while the table is owned by
        // the caller and is still read on the next line.
        const auto table = directContactModel(elements)->computeDelays(kTwoPoints, nullptr, c.activePairsOnly);
        EXPECT_EQ(rowsOf(*table), c.rows);
    }
}

TEST(DelayTablesTest, anEntryIsTruncatedAndHeldAtTheLargestDelay)
{
    // 2 µs from the element at (0, 0) to (0, 1) and back at 1 mm/µs.
    const TfmElementSet elements = tfm_test::fullSet({QPointF(0.0, 0.0)});
    const QVector<TfmGridPoint> point = {{0, 0, {0.0, 1.0}, 1}};
    // An entry is 2 µs times the scale, cut towards zero: 6.45 gives 12.9 and 12, -1.45 gives -2.9
    // and -2 rather than -3. Beyond the 16-bit range it stays at the limit instead of wrapping: a
    // scale of 1e6 gives 2 000 000, held at 32767. The scales 16383.5 and -16384 land exactly on
    // the two limits.
    const struct
    {
        double scale;
        int entry;
    } cases[] = {{6.45, 12}, {6.5, 13},  {0.49, 0},   {16383.0, 32766},   {16383.5, 32767}, {1e6, 32767},
                 {1.45, 2},  {-0.25, 0}, {-1.45, -2}, {-16384.0, -32768}, {-1e6, -32768}};
    for (const auto &c : cases) {
        const auto table = directContactModel(elements, c.scale)->computeDelays(point, nullptr, true);
        EXPECT_EQ((*table)(0, 0), c.entry) << c.scale;
    }
}

// Elements 0.6 mm apart on a 36-degree wedge face, 8 mm and more above the
// part, and a grid of points below them.
QVector<TfmElement> wedgeElements(int count)
{
    QVector<TfmElement> elements;
    const double c = std::cos(36.0 * M_PI / 180.0);
    const double s = std::sin(36.0 * M_PI / 180.0);
    for (int i = 0; i < count; ++i) {
        // Depth is positive into the part, so an element climbing the wedge gets a more negative
        // second coordinate. Each step of 0.6 mm moves about 0.49 mm along x and 0.35 mm up.
        const QPointF position(0.6 * i * c, -8.0 - 0.6 * i * s);
        // The running number is also the element's index, which must equal its place in the list
        // because times are looked up by index.
        elements.append(TfmElement{position, position + QPointF(0.1, 0.0), i, i});
    }
    return elements;
}

// Points are listed row by row, starting at x = -5 and 1 mm deep. A table has its rows in the
// order of this list.
QVector<TfmGridPoint> gridPoints(int columns, int rows, double pitch)
{
    QVector<TfmGridPoint> points;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            points.append({row, column, {-5.0 + pitch * column, 1.0 + pitch * row}, rows});
    return points;
}

TEST(DelayTablesTest, everyEntryOfEveryBlockIsThatOfItsPointsTimes)
{
    // Two and a half blocks of points, some of whose legs cross beyond the
    // narrowed face: each entry is the sum of its pair's two times, or the
    // no-path entry, wherever its point falls in the blocks.
    const TfmElementSet elements(wedgeElements(7), tfm_test::allActive(), 3);
    // The grid reaches from x = -5 to 22.3 and down to 22.7 mm, well past both ends of the face
    // from -2 to 9, so that some legs find no crossing.
    const QVector<TfmGridPoint> points = gridPoints(40, 32, 0.7);
    // The half block matters: it makes the last block a partial one, so its handling is tested
    // too. If the block size changes, the grid has to change with it.
    ASSERT_EQ(points.size(), 2 * TfmDelayModel::blockPoints + TfmDelayModel::blockPoints / 2);
    const auto model = makeDelayModel(true, PathLegs({5.9, 3.24}), 0.0, -2.0, 9.0, 20.0, &elements);
    const auto table = model->computeDelays(points, nullptr, true);
    // Seven elements with a distance of up to 3 give 7 + 2 x (6 + 5 + 4) = 37 ordered pairs, one
    // column each.
    const TfmPairGroups groups = buildTransmitReceivePairs(elements);
    ASSERT_EQ(table->rows(), points.size());
    ASSERT_EQ(table->cols(), Eigen::Index(countTransmitReceivePairs(elements)));
    int missed = 0;
    int reachedCount = 0;
    for (int p = 0; p < points.size(); ++p) {
        // The times of a single point serve as the reference, since they are asked for without any
        // table or block of points.
        const QVector<ElementTimes> times = model->elementTravelTimes(points.at(p).position);
        for (const TfmPairGroup &group : groups) {
            for (const TfmPairRecord &pair : group) {
                const double transmit = times.at(pair.transmitter.index).transmit;
                const double receive = times.at(pair.receiver.index).receive;
                // A negative time means that the element has no path to the point. One missing
                // direction is enough to leave the whole pair without a delay.
                const bool reached = transmit >= 0.0 && receive >= 0.0;
                (reached ? reachedCount : missed) += 1;
                // The two times are added before scaling and truncated once. Truncating each of
                // them separately could come out one sample lower.
                const int expected = reached ? int((transmit + receive) * 20.0) : -1;
                ASSERT_EQ((*table)(p, pair.pairIndex), expected) << "point " << p << " pair " << pair.pairIndex;
            }
        }
    }
    // These two checks keep the loop above from passing on one kind of entry alone: both missed
    // and reached pairs must occur, and the reached ones must prevail.
    EXPECT_GT(missed, 0) << "the face must be narrow enough to miss some legs";
    EXPECT_GT(reachedCount, missed);
}

// Measures elapsed time, not processor time, so work spread over several threads counts once. The
// steady clock is not affected by changes of the system time.
double secondsOf(const std::function<void()> &call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(DelayTablesTest, aSetCancelFlagEndsTheCallEarly)
{
    // 64 elements over 64 blocks of points through a wedge: long enough
    // that what a cancelled call skips shows against the whole call.
    const TfmElementSet elements(wedgeElements(64), tfm_test::allActive(), 8);
    const QVector<TfmGridPoint> points = gridPoints(256, 128, 0.2);
    const auto model = makeDelayModel(true, PathLegs({5.9, 3.24}), 0.0, -10.0, 60.0, 20.0, &elements);
    // Without this call the start of the threads would be counted in the whole call and loosen the
    // limits derived from it.
    model->computeDelays(gridPoints(16, 16, 0.3), nullptr, true); // starts the threads
    std::atomic<bool> cancel{false};
    // The reference run is given the flag too, still unset, so it does the same checks as the
    // cancelled runs.
    const double whole = secondsOf([&] { model->computeDelays(points, &cancel, true); });

    cancel = true;
    std::unique_ptr<DelayTable> cancelled;
    const double before = secondsOf([&] { cancelled = model->computeDelays(points, &cancel, true); });
    EXPECT_LT(before, whole / 10.0) << "whole call " << whole << " s";
    // A cancelled call still returns a table of full height. Its entries are not checked, as most
    // of the work was skipped.
    EXPECT_EQ(cancelled->rows(), points.size());

    // Set from another thread a twentieth of the way into the call.
    cancel = false;
    // Holds the canceller back until the timed call begins. Otherwise the time to create the
    // thread would eat into its delay and the flag could be set before the call.
    std::atomic<bool> started{false};
    std::thread canceller([&] {
        while (!started.load())
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::duration<double>(whole / 20.0));
        cancel = true;
    });
    const double during = secondsOf([&] {
        started = true;
        model->computeDelays(points, &cancel, true);
    });
    // The thread refers to local variables of this test and must end before they do. Destroying a
    // thread that was not joined would also terminate the program.
    canceller.join();
    // The flag comes after about 5 % of the whole call, so the limit of half leaves ample room for
    // blocks already under way and for a late wake-up.
    EXPECT_LT(during, whole / 2.0) << "whole call " << whole << " s";
}

TEST(DelayTablesTest, noPointGivesATableWithoutRowsButWithAllItsColumns)
{
    const TfmElementSet elements = tfm_test::fullSet(kThreeElements);
    const auto table = directContactModel(elements)->computeDelays({}, nullptr, true);
    EXPECT_EQ(table->rows(), 0);
    // The columns depend on the elements alone: three elements that all pair with each other give
    // 3 x 3.
    EXPECT_EQ(table->cols(), 9);
}

TEST(DelayTablesTest, anElementWhoseIndexIsNotItsPlaceIsRefused)
{
    QVector<TfmElement> records = tfm_test::elementsAt(kThreeElements);
    // The third record sits at place 2 but claims index 5, past the end of a list of three. The
    // mismatch must raise an exception instead of reading another element's times or beyond the
    // list.
    records[2].index = 5;
    const TfmElementSet elements(records, tfm_test::allActive());
    EXPECT_THROW(directContactModel(elements)->computeDelays(kTwoPoints, nullptr, true), std::out_of_range);
}

TEST(DelayTablesTest, theFactoryMakesAModelPerLegCountAndPlace)
{
    const TfmElementSet elements = tfm_test::fullSet(kThreeElements);
    const struct
    {
        int legs;
        bool wedge;
        // A type_info cannot be copied, but it lives as long as the program, so a reference to it
        // can be kept.
        const std::type_info &type;
    } cases[] = {
        {2, false, typeid(ContactDelayModel2)}, {3, false, typeid(ContactDelayModel3)},
        {4, false, typeid(ContactDelayModel4)}, {5, false, typeid(ContactDelayModel5)},
        {6, false, typeid(ContactDelayModel6)}, {7, false, typeid(ContactDelayModel7)},
        {2, true, typeid(WedgeDelayModel2)},    {3, true, typeid(WedgeDelayModel3)},
        {4, true, typeid(WedgeDelayModel4)},    {5, true, typeid(WedgeDelayModel5)},
        {6, true, typeid(WedgeDelayModel6)},    {7, true, typeid(WedgeDelayModel7)},
    };
    for (const auto &c : cases) {
        const auto model = makeDelayModel(c.wedge, PathLegs(std::vector<double>(std::size_t(c.legs), 5.9)), 20.0, -1.0,
                                          1.0, 100.0, &elements);
        ASSERT_TRUE(model) << c.legs;
        // Dereferencing the pointer makes typeid report the class of the object made, not the
        // declared base class.
        EXPECT_EQ(typeid(*model), c.type) << c.legs;
        EXPECT_EQ(model->legCount(), c.legs);
        EXPECT_EQ(model->params().hasRange, c.wedge);
        // All cases pass a thickness of 20, but the two-leg models store 0 because their path
        // never meets the back wall.
        EXPECT_EQ(model->params().thickness, c.legs == 2 ? 0.0 : 20.0);
    }
    // For a leg count outside 2 to 7 the factory returns null and does not throw, unlike
    // makePathShape, so callers have to test the result.
    for (int legs : {0, 1, 8})
        EXPECT_FALSE(makeDelayModel(false, PathLegs(std::vector<double>(std::size_t(legs), 5.9)), 20.0, -1.0, 1.0,
                                    100.0, &elements))
            << legs;
}

TEST(DelayTablesTest, modelsAreEqualByClassParametersElementContentAndScale)
{
    const TfmElementSet elements = tfm_test::fullSet(kThreeElements);
    const TfmElementSet sameContent = tfm_test::fullSet(kThreeElements);
    const TfmElementSet moved = tfm_test::fullSet({{0.0, 0.0}, {2.0, 0.0}, {4.5, 0.0}});
    const auto base = makeDelayModel(true, PathLegs({5.9, 3.2, 3.2}), 10.0, -5.0, 5.0, 100.0, &elements);
    // Each unequal case changes a single argument of the base model, so a failure names the
    // property that the comparison overlooks. The second case has equal elements at another
    // address and shows that contents are compared, not pointers.
    const struct
    {
        const char *what;
        std::unique_ptr<TfmDelayModel> other;
        bool equal;
    } cases[] = {
        {"the same", makeDelayModel(true, PathLegs({5.9, 3.2, 3.2}), 10.0, -5.0, 5.0, 100.0, &elements), true},
        {"equal elements elsewhere",
         makeDelayModel(true, PathLegs({5.9, 3.2, 3.2}), 10.0, -5.0, 5.0, 100.0, &sameContent), true},
        {"moved element", makeDelayModel(true, PathLegs({5.9, 3.2, 3.2}), 10.0, -5.0, 5.0, 100.0, &moved), false},
        {"in contact", makeDelayModel(false, PathLegs({5.9, 3.2, 3.2}), 10.0, -5.0, 5.0, 100.0, &elements), false},
        {"other thickness", makeDelayModel(true, PathLegs({5.9, 3.2, 3.2}), 11.0, -5.0, 5.0, 100.0, &elements), false},
        {"other face", makeDelayModel(true, PathLegs({5.9, 3.2, 3.2}), 10.0, -5.0, 6.0, 100.0, &elements), false},
        {"other velocity", makeDelayModel(true, PathLegs({5.9, 3.2, 3.3}), 10.0, -5.0, 5.0, 100.0, &elements), false},
        {"other wedge", makeDelayModel(true, PathLegs({5.9, 3.2, 3.2}, 2.7), 10.0, -5.0, 5.0, 100.0, &elements), false},
        {"other scale", makeDelayModel(true, PathLegs({5.9, 3.2, 3.2}), 10.0, -5.0, 5.0, 50.0, &elements), false},
        {"other legs", makeDelayModel(true, PathLegs({5.9, 3.2, 3.2, 3.2}), 10.0, -5.0, 5.0, 100.0, &elements), false},
    };
    for (const auto &c : cases) {
        // Asked both ways round, since a comparison that checks only one side's class could be
        // asymmetric.
        EXPECT_EQ(base->equals(c.other.get()), c.equal) << c.what;
        EXPECT_EQ(c.other->equals(base.get()), c.equal) << c.what;
    }
    EXPECT_FALSE(base->equals(nullptr));
}

TEST(DelayTablesTest, theDirectPathKeepsNoThicknessToCompare)
{
    const TfmElementSet elements = tfm_test::fullSet(kThreeElements);
    const auto thin = makeDelayModel(false, PathLegs({5.9, 5.9}), 10.0, 0.0, 0.0, 100.0, &elements);
    const auto thick = makeDelayModel(false, PathLegs({5.9, 5.9}), 30.0, 0.0, 0.0, 100.0, &elements);
    // Were the passed thickness kept, 10 and 30 would make two models with identical delays
    // compare as different.
    EXPECT_TRUE(thin->equals(thick.get()));
}

TEST(DelayTablesTest, aCloneIsOfTheSameClassAndComputesTheSameTable)
{
    const TfmElementSet elements = tfm_test::fullSet(kThreeElements);
    const auto model = makeDelayModel(false, PathLegs({1.0, 2.0, 1.5}), 4.0, 0.0, 0.0, 10.0, &elements);
    const std::unique_ptr<PathDelayModel> copy = model->clone();
    ASSERT_EQ(typeid(*copy), typeid(ContactDelayModel3));
    EXPECT_TRUE(copy->equals(model.get()));
    // clone() returns the base class, which has to be cast to reach computeDelays. The reference
    // form of the cast throws if the class is wrong, so no null check is needed.
    const auto &delays = dynamic_cast<const TfmDelayModel &>(*copy);
    EXPECT_EQ(rowsOf(*delays.computeDelays(kTwoPoints, nullptr, true)),
              rowsOf(*model->computeDelays(kTwoPoints, nullptr, true)));

    // For other elements: the same model over the moved ones.
    const TfmElementSet moved = tfm_test::fullSet({{1.0, 0.0}, {3.0, 0.0}, {5.0, 0.0}});
    const std::unique_ptr<PathDelayModel> movedModel = model->cloneFor(&moved);
    const auto &movedCopy = dynamic_cast<const TfmDelayModel &>(*movedModel);
    // The copy points to the new set itself, so that set has to outlive it. Only the elements
    // change; the parameters are carried over.
    EXPECT_EQ(movedCopy.elements(), &moved);
    EXPECT_EQ(movedCopy.params(), model->params());
    EXPECT_FALSE(movedCopy.equals(model.get()));
}

TEST(PairCoverageTest, thePairsWithoutANegativeEntryReachEveryPoint)
{
    DelayTable table(2, 4);
    // Filled row by row: 1, -1, 4, 7 and 2, 3, 5, -2. Columns 1 and 3 each have one negative
    // entry, which is enough to drop the pair, and -2 counts just like -1.
    table << 1, -1, 4, 7, 2, 3, 5, -2;
    const TfmPairGroups groups = {{TfmPairRecord({}, {}, 0), TfmPairRecord({}, {}, 1)},
                                  {TfmPairRecord({}, {}, 2), TfmPairRecord({}, {}, 3)}};
    const PairCoverage coverage = pairCoverage(table, groups);
    EXPECT_EQ(coverage.pairs, QVector<int>({0, 2}));
    // The value is the percentage of pairs that do not reach every point, here 2 of 4.
    EXPECT_DOUBLE_EQ(coverage.value, 50.0);
    // A pair index outside the table's columns, above or below, counts as not reaching and is not
    // an error.
    EXPECT_FALSE(pairReachesAllPoints(table, TfmPairRecord({}, {}, 4)));
    EXPECT_FALSE(pairReachesAllPoints(table, TfmPairRecord({}, {}, -1)));
}

TEST(PairCoverageTest, theValueRunsFromNothingMissingToEverythingMissing)
{
    const TfmPairGroups groups = {{TfmPairRecord({}, {}, 0), TfmPairRecord({}, {}, 1), TfmPairRecord({}, {}, 2)}};
    DelayTable reached(1, 3);
    // A delay of 0 counts as reached; only negative entries mean a missing path.
    reached << 0, 5, 9;
    DelayTable missed(1, 3);
    missed << -1, -1, -1;
    // With no rows there is no negative entry to find, yet the expected result is that no pair
    // reaches: an empty table counts as 100 % missing, not as fully covered.
    const DelayTable empty(0, 3);
    const std::vector<const DelayTable *> tables = {&reached, &missed, &empty};
    // One coverage per table, in the order of the tables, all judged against the same pair groups.
    const QVector<PairCoverage> coverages = pairCoverageOfTables(tables, groups);
    ASSERT_EQ(coverages.size(), 3);
    EXPECT_EQ(coverages.at(0).pairs, QVector<int>({0, 1, 2}));
    EXPECT_DOUBLE_EQ(coverages.at(0).value, 0.0);
    EXPECT_TRUE(coverages.at(1).pairs.isEmpty());
    EXPECT_DOUBLE_EQ(coverages.at(1).value, 100.0);
    EXPECT_TRUE(coverages.at(2).pairs.isEmpty());
    EXPECT_DOUBLE_EQ(coverages.at(2).value, 100.0);
}

} // namespace
