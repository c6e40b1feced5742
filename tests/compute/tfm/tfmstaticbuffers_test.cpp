// The reconstruction tables a TFM job keeps for the next: reused for a
// set-up equal in every input, rebuilt for any change of one, and kept not
// at all after a cancelled or failed build.

#include "compute/tfm/delaymodelfactory.h"
#include "compute/tfm/tfmdelaymodel.h"
#include "compute/tfm/tfmstaticbuffers.h"

#include "tfmtestelements.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

// Builds small TFM set-ups that differ in one chosen input and checks when the buffers hand back
// the tables they hold, when they build anew and when they hold nothing. Each set-up starts from
// the same defaults, so a test overrides one field and calls setup() to get a set-up unequal to
// the default in that input alone. Reuse is told by the address of the first table's delays,
// equality of set-ups by holds(), and equality of table size by holdsTablesShaped(). What the
// buffers hold depends on the last tablesFor() or clear(), so the order of calls within a test
// matters.
struct SetupInputs
{
    TfmBox box{-2.0, 2.0, 5.0, 8.0, 0.5, 0.5};
    TfmElementSet elements = tfm_test::fullSet({{-1.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}});
    QVector<int> offsets{0, 0, 0};
    double velocity = 5.9;
    // One list per delay model: setup() makes a single model, so there is a single list here.
    QVector<QVector<int>> pairLists{{0, 4, 8}};

    TfmSetup setup() const
    {
        PathDelayModel::Models models;
        models.push_back(makeDelayModel(false, PathLegs({velocity, velocity}), 0.0, 0.0, 0.0, 50.0, &elements));
        return TfmSetup(box, elements, offsets, models, pairLists);
    }
};

// The address stands for the table's identity and is only compared, never read through; null means
// that no table was built.
const qint16 *firstDelayOf(const std::vector<ReconstructionTable> &tables)
{
    return tables.empty() ? nullptr : tables.front().delays().data();
}

TEST(TfmStaticBuffersTest, theTablesAreReusedOnlyForASetupEqualInEveryInput)
{
    TfmStaticBuffers buffers;
    const TfmSetup kept = SetupInputs().setup();
    const qint16 *built = firstDelayOf(buffers.tablesFor(kept, nullptr));
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(buffers.holds(SetupInputs().setup()));
    EXPECT_EQ(firstDelayOf(buffers.tablesFor(SetupInputs().setup(), nullptr)), built) << "built again";

    SetupInputs xStep;
    // Halving the x step doubles the columns from 8 to 16, so this case changes the table's size
    // as well: 96 points instead of 48.
    xStep.box = TfmBox(-2.0, 2.0, 5.0, 8.0, 0.25, 0.5);
    SetupInputs velocity;
    velocity.velocity = 5.8;
    SetupInputs otherProbe;
    otherProbe.elements = tfm_test::fullSet({{-1.0, 0.0}, {0.0, 0.0}, {1.5, 0.0}});
    SetupInputs opening;
    opening.offsets = {0, 2, 0};
    SetupInputs pairs;
    pairs.pairLists = {{0, 1}};
    const struct
    {
        const char *what;
        SetupInputs inputs;
    } changes[] = {
        {"the x step", xStep},         {"the velocity", velocity}, {"another probe's elements", otherProbe},
        {"a window opening", opening}, {"the pairs", pairs},
    };
    for (const auto &c : changes) {
        SCOPED_TRACE(c.what);
        // The previous case left its own tables behind; without this call the last check, that the
        // kept set-up is gone, would prove nothing.
        buffers.tablesFor(kept, nullptr);
        const TfmSetup changed = c.inputs.setup();
        EXPECT_FALSE(buffers.holds(changed));
        const std::vector<ReconstructionTable> &tables = buffers.tablesFor(changed, nullptr);
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables.front().pixelCount(), Eigen::Index(changed.box().rowCount() * changed.box().columnCount()));
        EXPECT_EQ(tables.front().pairs(), changed.pairLists().front());
        EXPECT_TRUE(buffers.holds(changed));
        EXPECT_FALSE(buffers.holds(kept));
    }
}

TEST(TfmStaticBuffersTest, aCancelledOrFailedBuildKeepsNothing)
{
    TfmStaticBuffers buffers;
    const TfmSetup setup = SetupInputs().setup();
    // Set before the build starts, so the build ends with an empty result rather than an
    // exception.
    std::atomic<bool> cancel(true);
    EXPECT_TRUE(buffers.tablesFor(setup, &cancel).empty());
    EXPECT_FALSE(buffers.holds(setup));
    cancel = false;
    // This also gives the failing build below some tables to lose.
    EXPECT_EQ(buffers.tablesFor(setup, &cancel).size(), 1u);
    EXPECT_TRUE(buffers.holds(setup));

    SetupInputs withoutPairs;
    // One model is left with no pair list. The set-up itself can still be made, as the last check
    // does; it is tablesFor() that throws.
    withoutPairs.pairLists = {};
    EXPECT_THROW(buffers.tablesFor(withoutPairs.setup(), nullptr), std::invalid_argument);
    EXPECT_FALSE(buffers.holds(setup)) << "the old tables are released before a build";
    EXPECT_FALSE(buffers.holds(withoutPairs.setup()));
}

// A job of the kept tables' shape needs no memory for tables beyond what
// they hold: it reuses them, or builds tables of the same size once they
// are gone. Any other shape needs its own.
TEST(TfmStaticBuffersTest, theKeptTablesShapeIsTheirBoxPointsPairsAndModels)
{
    TfmStaticBuffers buffers;
    // The box is 4 wide and 3 high at steps of 0.5, giving 8 x 6 points. Three elements make 3 x 3
    // = 9 pairs, although the set-up's pair list names only three.
    const TfmTableShape kept{8 * 6, 9, 1};
    EXPECT_FALSE(buffers.holdsTablesShaped(kept)) << "nothing is kept yet";
    buffers.tablesFor(SetupInputs().setup(), nullptr);
    const struct
    {
        const char *what;
        TfmTableShape shape;
        bool held;
    } cases[] = {
        {"8 x 6 points, 9 pairs, one model", kept, true},
        {"a point more", {8 * 6 + 1, 9, 1}, false},
        {"a pair fewer", {8 * 6, 8, 1}, false},
        {"a second model", {8 * 6, 9, 2}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(buffers.holdsTablesShaped(c.shape), c.held);
    }
    SetupInputs velocity;
    velocity.velocity = 5.8;
    // Velocity changes the delays but not their number, so holds() would refuse this set-up while
    // its shape still matches.
    EXPECT_EQ(tfmTableShapeOf(velocity.setup()), kept) << "another velocity, tables of the same size";
    buffers.clear();
    EXPECT_FALSE(buffers.holdsTablesShaped(kept));
}

} // namespace
