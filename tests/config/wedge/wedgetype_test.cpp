// A wedge's type is chosen by writing it: another type replaces the wedge by
// a new one of that type under its name and in its place, which keeps the
// members of the same key; the type it has, a write under another
// transaction's lock and one to a wedge being destroyed change nothing.
#include "config/configroot.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/wedgetype.h"

#include "common/configfilefixture.h"
#include "common/loggedtext.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

constexpr int kWarningLevel = 3;

class WedgeTypeTest : public ConfigFileTest
{
protected:
    // The cast is unchecked and nothing in this class adds a probe, so each test relies on the
    // fixture's configuration having one at index 0.
    ProbeConfig *probe() const { return static_cast<ProbeConfig *>(config->probes()->childAt(0)); }
};

TEST_F(WedgeTypeTest, anotherTypeReplacesTheWedgeInItsPlaceAndTheTypeItHasChangesNothing)
{
    ParamLocker locker;
    PartGeometryBoundList *wedges = probe()->wedgeList();
    WedgeParams *wedge = probe()->wedge();
    const int first = int(wedge->type()->value());
    EXPECT_FALSE(wedge->type()->setValue(ThreeWayChoiceP(first)));
    EXPECT_EQ(probe()->wedge(), wedge) << "the same element stays";
    // Taken before the loop, because the wedge it is read from gets replaced there.
    const QString name = wedge->objectName();
    // The contact wedge has no velocity of its own: the wedges of the two
    // other types carry it from one to the other.
    const double velocity = 2.9;
    // Each write must be a real change to return true, so the wedge may not start as
    // AngledWedgeType. The velocity is carried on the steps from angled to second and back, and
    // not on the last one to NoWedgeType.
    for (int type : {AngledWedgeType, SecondWedgeType, AngledWedgeType, NoWedgeType}) {
        SCOPED_TRACE(type);
        WedgeParams *before = probe()->wedge();
        // Worked out before the write, while the wedge still in the list has the old type.
        const bool carried = int(before->type()->value()) != NoWedgeType && type != NoWedgeType;
        if (int(before->type()->value()) != NoWedgeType) {
            before->lwVelocity()->setValue(velocity);
            // If the velocity did not take 2.9 exactly, the comparison after the change would say
            // nothing about carrying, so the test stops here.
            ASSERT_EQ(before->lwVelocity()->value(), velocity);
        }
        EXPECT_TRUE(before->type()->setValue(ThreeWayChoiceP(type)));
        WedgeParams *made = probe()->wedge();
        EXPECT_NE(made, before);
        EXPECT_EQ(wedges->count(), 1);
        EXPECT_EQ(wedges->childAt(0), made) << "in the old wedge's place";
        EXPECT_EQ(made->objectName(), name);
        EXPECT_EQ(made->elementTypeName(), WedgeParams::typeNameForValue(type));
        EXPECT_EQ(int(made->type()->value()), type);
        if (carried) {
            EXPECT_EQ(made->lwVelocity()->value(), velocity) << "a member of the same key is kept";
        }
    }
    // Committed while the locker is still alive. The type is then read from the probe again,
    // because a rejected commit would not have to leave the last wedge in place.
    EXPECT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    EXPECT_EQ(int(probe()->wedge()->type()->value()), NoWedgeType) << "the configuration accepts the new wedge";
}

TEST_F(WedgeTypeTest, aRejectedTransactionBringsTheOldWedgeBack)
{
    WedgeParams *before = nullptr;
    int type = 0;
    {
        ParamLocker locker;
        before = probe()->wedge();
        type = int(before->type()->value());
        // The target depends on the current type so that it is a real change from any start: the
        // second type goes to the angled one, anything else to the second. Without a change the
        // rejection below would prove nothing.
        ASSERT_TRUE(
            before->type()->setValue(ThreeWayChoiceP(type == SecondWedgeType ? AngledWedgeType : SecondWedgeType)));
        hmi::param::ParamSys::rejectPendingChanges();
    }
    ParamLocker locker;
    EXPECT_EQ(probe()->wedge(), before);
    EXPECT_EQ(int(probe()->wedge()->type()->value()), type);
}

TEST_F(WedgeTypeTest, aWedgeLockedByAnotherTransactionOrBeingDestroyedKeepsItsType)
{
    WedgeParams *wedge = nullptr;
    {
        ParamLocker locker;
        wedge = probe()->wedge();
        // The wedge is claimed by the transaction of this block. The next block opens another one,
        // for which the wedge then counts as locked by someone else.
        wedge->setEditState(Param::LockedEdit);
        wedge->claimForCurrentTransaction();
    }
    {
        ParamLocker locker;
        ASSERT_TRUE(wedge->type()->isLockedByOtherTransaction());
        const int type = int(wedge->type()->value());
        EXPECT_FALSE(wedge->type()->setValue(ThreeWayChoiceP(type == SecondWedgeType ? NoWedgeType : SecondWedgeType)));
        EXPECT_EQ(probe()->wedge(), wedge);
        // Unlocked again, so that the refusal further down comes from the destruction and not from
        // this lock.
        wedge->setEditState(Param::UnlockedEdit);
    }
    ParamLocker locker;
    wedge->beginDestruction();
    const int type = int(wedge->type()->value());
    // Starts as true, so a false afterwards shows that the lambda ran and the write was refused.
    bool written = true;
    const std::string log = loggedText(kWarningLevel, [&] {
        written = wedge->type()->setValue(ThreeWayChoiceP(type == SecondWedgeType ? NoWedgeType : SecondWedgeType));
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(probe()->wedge(), wedge);
    EXPECT_NE(log.find("while the wedge is destroyed"), std::string::npos) << log;
    // The refusal is reported once for the one write.
    EXPECT_EQ(QString::fromStdString(log).count(QStringLiteral("cannot set the wedge type")), 1) << log;
}

} // namespace
