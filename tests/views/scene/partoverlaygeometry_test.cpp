// The part overlay's geometry read from an open file: the part's thickness,
// the view's nbSkips and the first weld give the legs and the weld outline;
// without the view one leg is drawn; and the trigger rises when what the
// geometry is built from changes, also on the members of a weld that
// replaced the first one.
#include "views/scene/partoverlaygeometry.h"
#include "views/scene/weldplacement.h"

#include "views/framework/changeflagleaf.h"
#include "views/framework/testview.h"

#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/part/quadgroups.h"
#include "config/part/weldlist.h"
#include "config/part/weldtypeleaf.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <gtest/gtest.h>

namespace partoverlaygeometrytest {

// A weld that answers a type of angled bevels without being of their class,
// as no weld of the program does: the outline cannot be read from it.
class MismatchedWeld : public QuadGroupBase
{
public:
    MismatchedWeld(hmi::param::Param *parent, const QString &name)
        : QuadGroupBase(parent, name)
    {
        refreshWeldType();
    }
    int weldType() const override { return AlphaXWeldType; }
};

constexpr double kT = 20.0;
const QRectF kScene(-10.0, -5.0, 120.0, 100.0);
const WeldPlacement kPlacement{50.0, false, true};

class PartOverlayGeometryTest : public OpenFileTest
{
protected:
    void SetUp() override
    {
        OpenFileTest::SetUp();
        hmi::param::ParamLocker locker;
        view = static_cast<DataViewParams *>(file->liveDataSource()->views()->append(DataViewParams::typeName()));
        part()->thickness()->setValue(kT);
        geometry.setSceneRect(kScene);
        geometry.setKeys({fileKey, QString(), view->objectName()});
    }

    PartConfig *part() const { return file->configRoot()->part(); }

    void setOption(const char *key, const QVariant &value)
    {
        hmi::param::ParamLocker locker;
        static_cast<hmi::param::Leaf *>(view->options()->child(QLatin1String(key)))->setValueFromVariant(value);
    }

    void setWeldType(SevenWayChoiceD type)
    {
        hmi::param::ParamLocker locker;
        auto *weld = static_cast<QuadGroupBase *>(part()->firstWeld());
        if (weld->weldTypeLeaf()->value() != type) {
            ASSERT_TRUE(weld->weldTypeLeaf()->setValue(type));
        }
    }

    // Lowers the trigger as the owning item does once it has rebuilt.
    void lowerTrigger()
    {
        hmi::param::ParamLocker locker;
        geometry.trigger()->setValue(false);
    }

    bool triggerRaised() const
    {
        hmi::param::ParamLocker locker;
        return geometry.trigger()->value();
    }

    QVector<double> surfaceDepths() const
    {
        QVector<double> depths;
        for (const QLineF &line : geometry.lines())
            if (line.x1() == kScene.left() && line.x2() == kScene.right() && line.y1() == line.y2())
                depths << line.y1();
        return depths;
    }

    // The line that follows the surface line at the depth: the first
    // corner of that leg's weld outline.
    QLineF firstBevelBelow(double depth) const
    {
        const QVector<QLineF> &lines = geometry.lines();
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (lines.at(i).y1() == depth && lines.at(i).y2() == depth && lines.at(i).x1() == kScene.left())
                return lines.at(i + 1);
        return QLineF();
    }

    DataViewParams *view = nullptr;
    PartOverlayGeometry geometry;
};

TEST_F(PartOverlayGeometryTest, drawsASurfaceForEveryLegAndTheWeldMirroredInEverySecond)
{
    setOption(dataviewoptionkeys::nbSkips, 3);
    setWeldType(AlphaWeldType);
    double rootGap = 0.0;
    {
        hmi::param::ParamLocker locker;
        rootGap = static_cast<QuadGroupAlpha *>(part()->firstWeld())->rootGap()->value();
    }
    ASSERT_TRUE(geometry.build(kPlacement));

    EXPECT_EQ(surfaceDepths(), (QVector<double>{0.0, kT, 2 * kT, 3 * kT}));
    EXPECT_EQ(geometry.lines().first(), QLineF(50.0, kScene.top(), 50.0, kScene.bottom())) << "centre line";
    // The first leg's top-left bevel starts on the top surface, the second
    // leg's on that leg's bottom, the third's on its top again.
    const double starts[] = {0.0, 2 * kT, 2 * kT};
    for (int leg = 0; leg < 3; ++leg) {
        const QLineF bevel = firstBevelBelow(leg * kT);
        EXPECT_DOUBLE_EQ(bevel.y1(), starts[leg]) << "leg " << leg;
        EXPECT_DOUBLE_EQ(bevel.x2(), 50.0 - rootGap / 2) << "leg " << leg;
        EXPECT_LT(bevel.x1(), bevel.x2()) << "leg " << leg;
    }
    EXPECT_TRUE(geometry.arcs().isEmpty());
    EXPECT_EQ(geometry.pen().style(), Qt::DashLine);
    EXPECT_EQ(geometry.pen().color().rgb() & 0xFFFFFF, 0x0080FFu);
}

TEST_F(PartOverlayGeometryTest, aPartWithoutWeldGetsSurfaceLinesOnly)
{
    setOption(dataviewoptionkeys::nbSkips, 2);
    setWeldType(NoBevelWeldType);
    ASSERT_TRUE(geometry.build(kPlacement));
    EXPECT_EQ(surfaceDepths(), (QVector<double>{0.0, kT, 2 * kT}));
    EXPECT_EQ(geometry.lines().size(), 3) << "no centre line";
}

TEST_F(PartOverlayGeometryTest, curvedBevelsAreDrawnWithArcs)
{
    setOption(dataviewoptionkeys::nbSkips, 1);
    setWeldType(BetaWWeldType);
    {
        hmi::param::ParamLocker locker;
        static_cast<QuadGroupBeta *>(part()->firstWeld())->bevel(BevelSide::TopLeft)->radius()->setValue(4.0);
    }
    ASSERT_TRUE(geometry.build(kPlacement));
    EXPECT_EQ(geometry.arcs().size(), 4);
    EXPECT_EQ(geometry.arcs().first().rect.width(), 8.0);
}

TEST_F(PartOverlayGeometryTest, withoutItsViewDrawsOneLegAndWithoutItsFileNothing)
{
    setOption(dataviewoptionkeys::nbSkips, 3);
    geometry.setKeys({fileKey, QString(), QStringLiteral("no such view")});
    ASSERT_TRUE(geometry.build(kPlacement));
    EXPECT_EQ(surfaceDepths(), (QVector<double>{0.0, kT}));

    geometry.setKeys({QStringLiteral("no such file"), QString(), view->objectName()});
    EXPECT_FALSE(geometry.build(kPlacement));
    EXPECT_TRUE(geometry.lines().isEmpty());
}

TEST_F(PartOverlayGeometryTest, aWeldOfNoKnownClassLeavesTheSurfacesAndFails)
{
    setOption(dataviewoptionkeys::nbSkips, 2);
    {
        hmi::param::ParamLocker locker;
        WeldList *welds = part()->weldList();
        const QString name = welds->childAt(0)->objectName();
        welds->remove(welds->childAt(0));
        new MismatchedWeld(welds, name);
        ASSERT_EQ(part()->firstWeldType(), int(AlphaXWeldType));
    }
    EXPECT_FALSE(geometry.build(kPlacement));
    EXPECT_EQ(surfaceDepths(), (QVector<double>{0.0, kT, 2 * kT}));
    EXPECT_EQ(geometry.lines().size(), 3);
}

TEST_F(PartOverlayGeometryTest, theTriggerRisesOnTheInputsAndFollowsAReplacedWeld)
{
    setWeldType(AlphaWeldType);
    geometry.setKeys(geometry.keys());
    lowerTrigger();
    setOption(dataviewoptionkeys::nbSkips, 4);
    EXPECT_TRUE(triggerRaised()) << "nbSkips";

    lowerTrigger();
    {
        hmi::param::ParamLocker locker;
        part()->thickness()->setValue(kT + 5.0);
    }
    EXPECT_TRUE(triggerRaised()) << "thickness";

    lowerTrigger();
    {
        hmi::param::ParamLocker locker;
        static_cast<QuadGroupAlpha *>(part()->firstWeld())->bevel(BevelSide::BottomRight)->angle()->setValue(20.0);
    }
    EXPECT_TRUE(triggerRaised()) << "bevel angle";

    // Another type replaces the weld; a build follows the new one.
    setWeldType(BetaXWeldType);
    EXPECT_TRUE(triggerRaised()) << "weld type";
    geometry.build(kPlacement);
    lowerTrigger();
    {
        hmi::param::ParamLocker locker;
        static_cast<QuadGroupBeta *>(part()->firstWeld())->bevel(BevelSide::TopLeft)->offset()->setValue(1.5);
    }
    EXPECT_TRUE(triggerRaised()) << "member of the new weld";
}

} // namespace partoverlaygeometrytest
