// The probe position group: its members, the raw positions set together and
// shown in the user's units, the axis positions on the grid of the file's
// encoder axes and the frame at them, and the range queries.

#include "config/views/layermembernode.h"

#include "config/views/entrya028.h"
#include "param/catalogue/viewlayerentries.h"

#include "param/core/paramsys.h"
#include "param/units/unitsystemleaf.h"
#include "support/unitname.h"

#include "../encoders/encodersfixture.h"
#include "common/loggederrors.h"
#include "common/testleaves.h"

namespace {

using hmi::param::ParamLocker;

// Runs a position group against two encoder axes of known shape, so that the expected numbers can
// be worked out by hand. A test writes the raw positions, usually as a pair through
// PairNode::setValues, then reads the axis positions derived from them and the frame placed at
// those positions. A ParamLocker scope forms one transaction, checked when the outermost lock is
// released, so tests that need committed values write outside a lock or close its scope first.
class LayerMemberNodeTest : public EncodersFixture
{
protected:
    void SetUp() override
    {
        EncodersFixture::SetUp();
        setSetup(2);
        // Scan positions lie at 0, 2, 4 and so on up to 20, index positions at 0, 5, 10, 15 and
        // 20; the different steps show when the two axes are mixed up.
        shapeAxis(*encoders->scanAxis(), 0.0, 2.0, 20.0);
        shapeAxis(*encoders->indexAxis(), 0.0, 5.0, 20.0);
        ParamLocker locker;
        // As in a file: beside the configuration root, under the file's node.
        group = new LayerMemberNode(file, QStringLiteral("position"));
    }

    LayerMemberNode *group = nullptr;
};

TEST_F(LayerMemberNodeTest, theGroupBuildsItsFiveMembersInOrderAtZero)
{
    ParamLocker locker;
    const char *const keys[] = {"rawScanPosition", "rawIndexPosition", "scanAxisPosition", "indexAxisPosition",
                                "positionFrame"};
    // An assertion and not an expectation, so that the loop never indexes keys beyond its five
    // names.
    ASSERT_EQ(group->childCount(), int(std::size(keys)));
    for (int i = 0; i < group->childCount(); ++i)
        EXPECT_EQ(group->childAt(i)->objectName(), QLatin1String(keys[i])) << "position " << i + 1;
    EXPECT_EQ(group->rawScanPosition()->valueLeaf()->parentParam(), group->rawScanPosition());
    EXPECT_EQ(group->rawIndexPosition()->valueLeaf()->objectName(),
              QStringLiteral("rawIndexPosition") + QLatin1String(LayerMemberNode::PositionHolder::valueSuffix));
    EXPECT_EQ(group->rawScanPosition()->value(), 0.0);
    EXPECT_EQ(group->rawIndexPosition()->value(), 0.0);
    EXPECT_FALSE(group->scanAxisPosition()->isIndexAxis());
    EXPECT_TRUE(group->indexAxisPosition()->isIndexAxis());
}

TEST_F(LayerMemberNodeTest, theAxisPositionsAndTheFrameAreTheirCatalogueRows)
{
    ParamLocker locker;
    EXPECT_EQ(group->scanAxisPosition()->elementTypeName(), QStringLiteral("Parameter::EntryA028"));
    EXPECT_EQ(Parameter::EntryA028::typePath(),
              hmi::param::Param::typePath() + QStringLiteral("[Parameter::EntryA028]"));
    EXPECT_EQ(group->positionFrame()->elementTypeName(), QStringLiteral("Parameter::EntryA027"));
    EXPECT_EQ(Parameter::EntryA027::typePath().count(QLatin1Char('[')), 3) << "after the root: two frame levels, row";
}

TEST_F(LayerMemberNodeTest, bothRawPositionsAreSetInOneTransaction)
{
    QList<quint64> transactions;
    for (LayerMemberNode::PositionHolder *holder : {group->rawScanPosition(), group->rawIndexPosition()}) {
        // Notes the number of the transaction that is current when a value leaf reports its
        // change; two separate writes would leave two different numbers.
        QObject::connect(holder->valueLeaf(), &hmi::param::Param::nodeChanged, group,
                         [&transactions] { transactions.append(hmi::param::ParamSys::currentTransaction()); });
    }
    // Both values differ from the initial 0, so both leaves have a change to report.
    PairNode::setValues(*group, 12.5, 3.0);
    EXPECT_EQ(group->rawScanPosition()->value(), 12.5);
    EXPECT_EQ(group->rawIndexPosition()->value(), 3.0);
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_EQ(transactions.at(0), transactions.at(1));
}

// The raw positions are millimetres; their display children show them in the
// user's units and convert what is written to them back, and a change of the
// unit system reaches them.
TEST_F(LayerMemberNodeTest, theRawPositionsAreShownAndTakenInTheUnitsOfThePreference)
{
    struct Case
    {
        const char *system;
        int choice;
        double scanShown;  // of a stored 50.8 mm
        double indexShown; // of a stored -12.7 mm
        double written;    // to the scan position's display child
        double stored;     // scan position afterwards, mm
        Unit::Code unit;
    };
    // One inch is 25.4 mm: 50.8 mm shows as 2 and -12.7 mm as -0.5, and a written -1.5 is stored
    // as -38.1.
    const Case cases[] = {
        {"metric", 0, 50.8, -12.7, 10.0, 10.0, Unit::Millimetre},
        {"imperial", 1, 2.0, -0.5, -1.5, -38.1, Unit::Inch},
        {"metric again", 0, 50.8, -12.7, 7.5, 7.5, Unit::Millimetre},
    };
    ParamLocker locker;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.system);
        // Starts the round from the same stored values, since the round before ended by writing
        // through the display child.
        PairNode::setValues(*group, 50.8, -12.7);
        // Clears the dirty mark that setting the positions leaves; otherwise the check at the end
        // of the round would pass whatever the display edit did.
        group->positionFrame()->updateIfNeeded();
        prefs->unitSystem()->setValue(TwoWayChoiceY(c.choice));
        hmi::param::Leaf *scanShown = group->rawScanPosition()->displayLeaf();
        hmi::param::Leaf *indexShown = group->rawIndexPosition()->displayLeaf();
        ASSERT_NE(scanShown, group->rawScanPosition()->valueLeaf()) << "a child of its own shows the value";
        EXPECT_EQ(scanShown->parentParam(), group->rawScanPosition()->valueLeaf());
        EXPECT_DOUBLE_EQ(scanShown->variantValue().toDouble(), c.scanShown);
        EXPECT_DOUBLE_EQ(indexShown->variantValue().toDouble(), c.indexShown);
        EXPECT_EQ(scanShown->unitCode(), int(c.unit));
        EXPECT_EQ(indexShown->unitCode(), int(c.unit));
        EXPECT_DOUBLE_EQ(group->rawScanPosition()->value(), 50.8) << "what is stored never follows the units";

        EXPECT_TRUE(scanShown->setValueFromVariant(c.written));
        EXPECT_DOUBLE_EQ(group->rawScanPosition()->value(), c.stored);
        EXPECT_DOUBLE_EQ(scanShown->variantValue().toDouble(), c.written);
        EXPECT_TRUE(group->positionFrame()->isDirty()) << "an edit in display units moves the frame";
    }
}

TEST_F(LayerMemberNodeTest, aTransactionThatFailsValidationKeepsTheCommittedPositions)
{
    PairNode::setValues(*group, 4.0, 5.0);
    {
        ParamLocker locker;
        auto *guard = new testing_leaves::IntLeaf(root(), QStringLiteral("guard"), 0);
        guard->setRange(0, 1);
        PairNode::setValues(*group, 8.0, 10.0);
        // Out of the range 0 to 1, so the whole transaction is refused when the lock is released,
        // and the two positions, acceptable in themselves, go back with it.
        guard->setValue(2);
    }
    EXPECT_EQ(group->rawScanPosition()->value(), 4.0);
    EXPECT_EQ(group->rawIndexPosition()->value(), 5.0);
    ParamLocker locker;
    // The derived position follows the restored 4, which is on the grid, and not the 8 that was
    // written for a while.
    EXPECT_DOUBLE_EQ(group->scanAxisPosition()->value(), 4.0);
}

TEST_F(LayerMemberNodeTest, theAxisPositionsFallOnTheEncoderGridAndPlaceTheFrame)
{
    // The nearest grid position is taken: 12.9 / 2 is 6.45, giving 6 steps or 12, while 8 / 5 is
    // 1.6, giving 2 steps or 10.
    PairNode::setValues(*group, 12.9, 8.0);
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(group->scanAxisPosition()->value(), 12.0);
    EXPECT_DOUBLE_EQ(group->indexAxisPosition()->value(), 10.0);
    group->positionFrame()->updateIfNeeded();
    const QVector3D origin = group->positionFrame()->matrix().map(QVector3D());
    EXPECT_FLOAT_EQ(origin.x(), 10.0f) << "the index position";
    EXPECT_FLOAT_EQ(origin.y(), 12.0f) << "the scan position";
    EXPECT_FLOAT_EQ(origin.z(), 0.0f);
}

TEST_F(LayerMemberNodeTest, aChangeOfTheScanAxisLeavesTheIndexPositionComputed)
{
    {
        ParamLocker locker;
        // The values are not needed; reading them computes the positions, so that a dirty mark
        // seen later can only come from the change of the axis.
        group->scanAxisPosition()->value();
        group->indexAxisPosition()->value();
        group->positionFrame()->updateIfNeeded();
    }
    // Committed outside a lock, so the change has gone through before the marks are read.
    ASSERT_TRUE(commit(encoders->scanAxis()->start(), 1.0));
    ParamLocker locker;
    EXPECT_TRUE(group->scanAxisPosition()->isDirty());
    EXPECT_TRUE(group->positionFrame()->isDirty());
    EXPECT_FALSE(group->indexAxisPosition()->isDirty());
    EXPECT_DOUBLE_EQ(group->scanAxisPosition()->value(), 1.0) << "raw 0 falls on the first position";
}

TEST_F(LayerMemberNodeTest, theRangeQueriesTellWhetherARawPositionIsOnItsAxis)
{
    // The end of an axis counts as inside, as scan 20 shows; 25 lies beyond the index axis and -3
    // before the scan axis.
    const struct
    {
        double scan;
        double index;
        bool scanInside;
        bool indexInside;
    } cases[] = {{0.0, 0.0, true, true}, {20.0, 25.0, true, false}, {-3.0, 5.0, false, true}};
    for (const auto &c : cases) {
        PairNode::setValues(*group, c.scan, c.index);
        EXPECT_EQ(group->scanPositionInRange(), c.scanInside) << c.scan;
        EXPECT_EQ(group->indexPositionInRange(), c.indexInside) << c.index;
    }
}

TEST_F(LayerMemberNodeTest, outsideAFileTheRawPositionsAreTheAxisPositionsAndNoneIsInRange)
{
    ParamLocker locker;
    // Made under the root and not the file, so the group finds no encoder axes and passes 12.9 and
    // 8 on without rounding.
    auto *stray = new LayerMemberNode(root(), QStringLiteral("stray"));
    PairNode::setValues(*stray, 12.9, 8.0);
    EXPECT_DOUBLE_EQ(stray->scanAxisPosition()->value(), 12.9);
    EXPECT_DOUBLE_EQ(stray->indexAxisPosition()->value(), 8.0);
    EXPECT_FALSE(stray->scanPositionInRange());
    const QStringList errors = takeLoggedErrors();
    // The calls above together log a single error, which names the group by its path.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(stray->path())) << errors.first().toStdString();
    delete stray;
}

} // namespace
