// The circular ruler's label group on the data file of the view tests: its
// labels follow the scan's beams at the ruler's radius, in the theme's
// background colour, and the group is empty while the view's circularRuler
// option is off, with a radius of 0 and for a view that is not open.
#include "views/scene/beamlabelgroup.h"
#include "views/scene/beamlabelplacer.h"
#include "views/scene/scenelabelitem.h"

#include "views/viewdatafile.h"

#include "document/live/livedatasource.h"

#include "config/layers/sourcescan.h"
#include "config/preferencesbase.h"
#include "config/scan/kindtaggednode.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QtMath>

#include <cmath>

namespace beamlabelgrouptest {

// Fixture that adds a view to the inherited file's live data source and puts a label group keyed
// to that view into a scene. Changing an option, the radius or the keys is one step and
// rebuildOverlayLineItems() another; the tests call the rebuild after their changes and before
// they read labels().
class BeamLabelGroupTest : public ViewDataFileTest
{
protected:
    void SetUp() override
    {
        // Must run first: file, scanKey and fileKey, used below, are inherited.
        ViewDataFileTest::SetUp();
        hmi::param::ParamLocker locker;
        view = static_cast<DataViewParams *>(file->liveDataSource()->views()->append(DataViewParams::typeName()));
        view->setScanKey(scanKey);
        group = new BeamLabelGroup;
        // The scene takes ownership of the group and deletes it with itself, so the fixture has no
        // TearDown for it.
        scene.addItem(group);
        group->setKeys({fileKey, scanKey, view->objectName()});
    }

    void setCircularRuler(bool on)
    {
        hmi::param::ParamLocker locker;
        auto *option =
            static_cast<hmi::param::Leaf *>(view->options()->child(QLatin1String(dataviewoptionkeys::circularRuler)));
        option->setValueFromVariant(on);
    }

    // The cast is unchecked, so the group may hold no children but SceneLabelItems. childItems()
    // sorts by stacking order, which for equal Z values is insertion order; the check of the
    // previous() chain depends on that.
    QList<SceneLabelItem *> labels() const
    {
        QList<SceneLabelItem *> found;
        for (QGraphicsItem *child : group->childItems())
            found << static_cast<SceneLabelItem *>(child);
        return found;
    }

    DataViewParams *view = nullptr;
    QGraphicsScene scene;
    BeamLabelGroup *group = nullptr;
};

TEST_F(BeamLabelGroupTest, labelsTheBeamAnglesOfTheScanAtTheRulerRadiusAlongTheBeams)
{
    constexpr double kRadius = 10.0;
    BeamProfile profile;
    QVector<SourceScan::Beam> beams;
    {
        // The lock covers just this block: profile and beams are filled here and used after it is
        // released, and setCircularRuler() takes its own.
        hmi::param::ParamLocker locker;
        ASSERT_EQ(scan()->scanKind(), 0) << "the view data file's scan spreads its beams over angles";
        const SourceScan source(*scan());
        profile = source.geometryTableProfile();
        beams = source.beams();
    }
    // Also keeps first() below from being called on an empty profile.
    ASSERT_EQ(profile.size(), viewdatafile::kBeams);
    setCircularRuler(true);
    group->setRulerRadius(kRadius);
    group->rebuildOverlayLineItems();

    const QList<SceneLabelItem *> found = labels();
    ASSERT_FALSE(found.isEmpty());
    // The ruler radius as a fraction of the beam's length, counted from the near point: with a
    // length of 40, radius 10 gives 0.25. The first beam's length stands for all beams.
    const double t = kRadius / (profile.first().farPoint - profile.first().nearPoint).norm();
    QRgb background = 0;
    {
        hmi::param::ParamLocker locker;
        // The cast gives null for a missing child as well as for one of another type.
        auto *prefs = dynamic_cast<PreferencesBase *>(hmi::param::ParamSys::rootNode()->child(QStringLiteral("prefs")));
        ASSERT_NE(prefs, nullptr);
        background = prefs->uiPalette()->backgroundRgb();
    }
    for (SceneLabelItem *label : found) {
        ASSERT_TRUE(label->text().endsWith(BeamLabelPlacer::valueSuffix())) << qPrintable(label->text());
        const double degrees = label->text().chopped(1).toDouble();
        // fmod keeps the sign, so -15 gives -0.0, which still equals 0.0; 12 would give 2.
        EXPECT_EQ(std::fmod(degrees, 5.0), 0.0) << qPrintable(label->text());
        // The label sits on the beam of its angle.
        int beam = 0;
        // Finds the beam nearest in angle, converting radians to degrees; on a tie the lower index
        // stays.
        for (int b = 1; b < beams.size(); ++b)
            if (std::abs(qRadiansToDegrees(beams.at(b).angle) - degrees)
                < std::abs(qRadiansToDegrees(beams.at(beam).angle) - degrees))
                beam = b;
        // One index serves both lists, so they must hold the beams in the same order.
        const ProfileSegment &segment = profile.at(beam);
        const Point3D at = segment.nearPoint + (segment.farPoint - segment.nearPoint) * t;
        EXPECT_NEAR(label->pos().x(), at.x(), 1e-6) << qPrintable(label->text());
        // The scene's y axis shows the point's z.
        EXPECT_NEAR(label->pos().y(), at.z(), 1e-6) << qPrintable(label->text());
        // The mask drops the alpha byte, so only red, green and blue are compared.
        EXPECT_EQ(label->pen().color().rgb() & 0xFFFFFF, background & 0xFFFFFF);
    }
    // One chain, in order.
    for (int i = 1; i < found.size(); ++i)
        EXPECT_EQ(found.at(i)->previous(), found.at(i - 1));

    // A rebuild replaces the labels.
    group->rebuildOverlayLineItems();
    // Labels left over from the first build would raise the count.
    EXPECT_EQ(labels().size(), found.size());
}

TEST_F(BeamLabelGroupTest, isEmptyWithTheRulerOffARadiusOfZeroOrNoView)
{
    setCircularRuler(true);
    group->setRulerRadius(10.0);
    group->rebuildOverlayLineItems();
    // Shows that labels exist at first, so that the empty group below is due to the radius.
    ASSERT_FALSE(labels().isEmpty());

    group->setRulerRadius(0.0);
    group->rebuildOverlayLineItems();
    EXPECT_TRUE(labels().isEmpty()) << "radius 0";

    // The radius is valid again, leaving the option as the sole reason for an empty group.
    group->setRulerRadius(10.0);
    setCircularRuler(false);
    group->rebuildOverlayLineItems();
    EXPECT_TRUE(labels().isEmpty()) << "option off";

    setCircularRuler(true);
    group->setKeys({fileKey, scanKey, QStringLiteral("no such view")});
    group->rebuildOverlayLineItems();
    EXPECT_TRUE(labels().isEmpty()) << "no view";
}

} // namespace beamlabelgrouptest
