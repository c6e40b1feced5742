// The readings that cursors publish in their file's list of derived nodes:
// their own readings and the distances between compatible cursors, on real
// layers whose points lie on the beams of the view's scan.
#include "testcursor.h"

#include "document/filenode.h"

#include "config/layers/absdifferencereading.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/coordinatereadings.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"

#include "param/core/paramlist.h"
#include "param/units/unavailabletext.h"

#include "common/loggederrors.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

using hmi::param::ParamLocker;

class HViewCursorMeasurementsTest : public BeamScanCursorTest
{
protected:
    static constexpr int gateKind = 5;

    void SetUp() override
    {
        BeamScanCursorTest::SetUp();
        // The creator captures a pointer to the journal and not the fixture. It stays in the
        // registry after this method returns, so the journal must outlive the registration;
        // TearDown ends it while the fixture still exists.
        QStringList *journal = &this->journal;
        HViewCursorManager::registerKind(gateKind, [journal](HView *on, int layerId, const AxisPair &axes) {
            // Gates get a two-point layer here, which their pair measurements need. The test with
            // a plain layer replaces this creator for one cursor to see what happens without it.
            return new TestCursor(on, layerId, axes, gateKind, true, false, journal, HViewCursor::LayerClass::twoPoint);
        });
    }

    void TearDown() override
    {
        HViewCursorManager::registerKind(gateKind, nullptr);
        BeamScanCursorTest::TearDown();
    }

    hmi::param::ParamList *derivedList() { return file->excludedList(); }

    // The names come in list order, and the tests compare whole lists, so a change in the order of
    // creation shows up as a failure too.
    QStringList derivedNames()
    {
        ParamLocker locker;
        QStringList names;
        for (hmi::param::Param *node : derivedList()->children())
            names << node->objectName();
        return names;
    }

    // The node must exist, because the result of the look-up is used at once.
    double derivedValue(const QString &name)
    {
        ParamLocker locker;
        return derivedList()->child(name)->variantValue().toDouble();
    }

    // Two point cursors on axes of the kinds, their points placed apart.
    void addPlacedPair(int firstAxis, int secondAxis)
    {
        // The axes are set before the cursors are added, since a cursor takes its axes when it is
        // made. The kinds given here decide which distances the pair publishes.
        manager().setCursorsAxes(
            AxisPair(Axis(TenWayChoice(firstAxis)), Axis(TenWayChoice(secondAxis)), false, false, false));
        addCursors({selectableKind, selectableKind});
        ParamLocker locker;
        manager().cursorAt(0)->layer()->point(0)->setCoordinates(2.4, 0.0, 5.0);
        manager().cursorAt(1)->layer()->point(0)->setCoordinates(4.2, 0.0, 12.0);
    }

    // The distance between the two cursors' points along a reading.
    double expectedDistance(hmi::param::Param *(*reading)(CursorMeasurements &))
    {
        ParamLocker locker;
        const double a = reading(*manager().cursorAt(0)->layer()->point(0))->variantValue().toDouble();
        const double b = reading(*manager().cursorAt(1)->layer()->point(0))->variantValue().toDouble();
        return std::fabs(a - b);
    }
};

// This and the four functions after it share one signature, so that their addresses can stand in a
// table of readings beside the node names.
hmi::param::Param *xOf(CursorMeasurements &point)
{
    return point.dataCoordinates()->first();
}
hmi::param::Param *zOf(CursorMeasurements &point)
{
    return point.dataCoordinates()->third();
}
hmi::param::Param *depthOf(CursorMeasurements &point)
{
    return point.depth();
}
hmi::param::Param *pathOf(CursorMeasurements &point)
{
    return point.ultrasoundPosition();
}
hmi::param::Param *lawOf(CursorMeasurements &point)
{
    return point.beamIndex();
}

TEST_F(HViewCursorMeasurementsTest, twoPointCursorsPublishTheirDistancesAlongTheirAxesWhicheverBuildsThem)
{
    // pairNodes and readings run in parallel: the node at index i must equal the distance along
    // the reading at index i.
    struct Case
    {
        const char *what;
        int firstAxis;
        int secondAxis;
        QStringList pairNodes;
        QList<hmi::param::Param *(*)(CursorMeasurements &)> readings;
    };
    // Axis kinds 0 and 2 give a third node, the depth distance, besides one for each axis. Kinds 3
    // and 4 give only their own two.
    const Case cases[] = {
        {"x and z", 0, 2, {"C1-C2_dx", "C1-C2_dz", "C1-C2_dd"}, {xOf, zOf, depthOf}},
        {"focal law and path", 3, 4, {"C1-C2_dl", "C1-C2_dp"}, {lawOf, pathOf}},
    };
    for (const Case &c : cases) {
        for (int builder : {0, 1}) {
            SCOPED_TRACE(
                QStringLiteral("%1, built by cursor %2").arg(QLatin1String(c.what)).arg(builder + 1).toStdString());
            // Starting from an empty manager lets each round name its cursors C1 and C2 again,
            // which the expected node names rely on.
            manager().deleteAllCursors();
            addPlacedPair(c.firstAxis, c.secondAxis);
            HViewCursor *cursor = manager().cursorAt(builder);
            cursor->rebuildDerivedNodes();
            cursor->rebuildDerivedNodes();
            // Only the builder's own readings depend on who builds. The pair's nodes are called
            // C1-C2 also when cursor 2 builds them, so the two cursors do not publish the same
            // distance under two names.
            const QString own = builder == 0 ? QStringLiteral("C1") : QStringLiteral("C2");
            const QStringList ownNodes{own + "_amplitude", own + "_z", own + "_depth", own + "_path", own + "_x"};
            EXPECT_EQ(derivedNames(), ownNodes + c.pairNodes) << "one set after two rebuilds";
            for (int i = 0; i < c.pairNodes.size(); ++i) {
                const double expected = expectedDistance(c.readings.at(i));
                EXPECT_DOUBLE_EQ(derivedValue(c.pairNodes.at(i)), expected) << qPrintable(c.pairNodes.at(i));
            }
            if (c.firstAxis == 0) {
                // Without this the comparison above could pass with both points in the same place,
                // as 0 equal to 0.
                EXPECT_GT(derivedValue(QStringLiteral("C1-C2_dx")), 0.0);
                ParamLocker locker;
                EXPECT_NE(dynamic_cast<AxisDifferenceReading *>(derivedList()->child("C1-C2_dd")), nullptr);
            } else {
                ParamLocker locker;
                EXPECT_NE(dynamic_cast<FocalLawDifferenceReading *>(derivedList()->child("C1-C2_dl")), nullptr)
                    << "the focal law is an integer node";
            }
        }
    }
}

TEST_F(HViewCursorMeasurementsTest, deletingACursorTakesItsPairsNodesInOneStructureChange)
{
    addPlacedPair(0, 2);
    HViewCursor *builder = manager().cursorAt(0);
    // Five own readings and three distances make the eight nodes. Only cursor 0 has built, so the
    // cursor deleted below owns none by building.
    builder->rebuildDerivedNodes();
    ASSERT_EQ(derivedNames().size(), 8);
    // The spy starts after the build and counts only the deletion. Three pair nodes go, but the
    // list may announce it just once.
    QSignalSpy changes(derivedList(), &hmi::param::Param::nodeChanged);
    manager().deleteCursorById(manager().cursorAt(1)->id());
    EXPECT_EQ(derivedNames(), (QStringList{"C1_amplitude", "C1_z", "C1_depth", "C1_path", "C1_x"}));
    EXPECT_EQ(changes.count(), 1);

    {
        ParamLocker locker;
        // The node is taken out behind the cursor's back. The deletion that follows must cope with
        // a node it once made and no longer finds.
        derivedList()->remove(derivedList()->child(QStringLiteral("C1_z")));
    }
    manager().deleteAllCursors();
    EXPECT_TRUE(derivedNames().isEmpty()) << "a node removed elsewhere is skipped";
}

TEST_F(HViewCursorMeasurementsTest, twoGatesGiveNineNodesNamedAfterThePairOnce)
{
    addCursors({gateKind, gateKind});
    {
        ParamLocker locker;
        // The first gate is named G2 and the second G1, against their order in the manager. The
        // expected prefix G1-G2 shows that the names decide the order and not the index.
        manager().cursorAt(0)->layer()->shortText()->setValueText(QStringLiteral("G2"));
        manager().cursorAt(1)->layer()->shortText()->setValueText(QStringLiteral("G1"));
    }
    manager().cursorAt(0)->createPairMeasurements();
    // The second gate builds the same pair again, and the list must still hold one set. One
    // amplitude and four readings for each of the two points make nine.
    manager().cursorAt(1)->createPairMeasurements();
    const QStringList expected{"G1-G2_amplitude", "G1-G2_z1",     "G1-G2_depth1", "G1-G2_path1", "G1-G2_x1",
                               "G1-G2_z2",        "G1-G2_depth2", "G1-G2_path2",  "G1-G2_x2"};
    EXPECT_EQ(derivedNames(), expected);
}

TEST_F(HViewCursorMeasurementsTest, aPlainLayerOfTheGateKindCostsItsOwnPairOnlyWithOneErrorLine)
{
    QStringList *journal = &this->journal;
    // Registering the kind again replaces its creator. The first gate is made with a plain layer,
    // then the two-point creator returns for the other two, which leaves one unfit gate among two
    // good ones of the same kind.
    HViewCursorManager::registerKind(gateKind, [journal](HView *on, int layerId, const AxisPair &axes) {
        return new TestCursor(on, layerId, axes, gateKind, true, false, journal, HViewCursor::LayerClass::plain);
    });
    addCursors({gateKind});
    HViewCursorManager::registerKind(gateKind, [journal](HView *on, int layerId, const AxisPair &axes) {
        return new TestCursor(on, layerId, axes, gateKind, true, false, journal, HViewCursor::LayerClass::twoPoint);
    });
    addCursors({gateKind, gateKind});
    {
        ParamLocker locker;
        manager().cursorAt(0)->layer()->shortText()->setValueText(QStringLiteral("P"));
        manager().cursorAt(1)->layer()->shortText()->setValueText(QStringLiteral("G1"));
        manager().cursorAt(2)->layer()->shortText()->setValueText(QStringLiteral("G2"));
    }
    const QString plain = manager().cursorAt(0)->id();
    // Each good gate meets the plain one and the other good one. The first pair fails with a
    // single error that names the plain cursor's id, and the second pair is still made. Taking the
    // errors empties the log for the next round.
    for (int index : {1, 2}) {
        manager().cursorAt(index)->createPairMeasurements();
        const QStringList errors = takeLoggedErrors();
        ASSERT_EQ(errors.size(), 1) << qPrintable(errors.join(QLatin1Char('\n')));
        EXPECT_TRUE(errors.first().contains(plain)) << qPrintable(errors.first());
    }
    const QStringList expected{"G1-G2_amplitude", "G1-G2_z1",     "G1-G2_depth1", "G1-G2_path1", "G1-G2_x1",
                               "G1-G2_z2",        "G1-G2_depth2", "G1-G2_path2",  "G1-G2_x2"};
    EXPECT_EQ(derivedNames(), expected);
}

TEST_F(HViewCursorMeasurementsTest, gatesAndCurvesPublishTheHeldPeaksSecondValue)
{
    struct Case
    {
        int kind;
        bool published;
    };
    for (const Case &c : {Case{gateKind, true}, Case{selectableKind, false}}) {
        SCOPED_TRACE(c.kind);
        manager().deleteAllCursors();
        addCursors({c.kind});
        HViewCursor *cursor = manager().cursorAt(0);
        cursor->rebuildDerivedNodes();
        // The lambda holds the lock only while it reads the name; derivedNames then takes its own.
        const QString name = [cursor] {
            ParamLocker locker;
            return cursor->layer()->shortText()->valueText();
        }();
        const QStringList names = derivedNames();
        ASSERT_GE(names.size(), 2);
        // The relative value belongs directly after the amplitude, at index 1. A kind that does
        // not publish it has another reading there, so the one comparison covers presence and
        // absence.
        EXPECT_EQ(names.at(1) == name + "_relative", c.published) << qPrintable(names.join(' '));
        if (!c.published)
            continue;
        {
            ParamLocker locker;
            // Nothing is rebuilt after this. The published node must show the new value by itself.
            cursor->layer()->heldPeak()->secondValue()->setValue(63.5);
        }
        EXPECT_DOUBLE_EQ(derivedValue(name + "_relative"), 63.5) << "the node follows the held peak";
        // What the Measurements page shows: the value, or the unavailable
        // text for a peak that no curve measures, never "nan".
        const auto shown = [&] {
            ParamLocker locker;
            return derivedList()->child(name + "_relative")->displayText();
        };
        EXPECT_TRUE(shown().startsWith(QStringLiteral("63.5"))) << qPrintable(shown());
        {
            ParamLocker locker;
            // NaN stands for a peak without a measurement. Both the derived node and the leaf it
            // follows must turn it into the unavailable text.
            cursor->layer()->heldPeak()->secondValue()->setValue(std::numeric_limits<double>::quiet_NaN());
        }
        EXPECT_EQ(shown(), hmi::param::unavailableValueText());
        {
            ParamLocker locker;
            EXPECT_EQ(cursor->layer()->heldPeak()->secondValue()->displayText(), hmi::param::unavailableValueText());
        }
    }
}

TEST_F(HViewCursorMeasurementsTest, anAxisKindBeyondThePlainAxisIsCriticalAndMakesNothing)
{
    // The cursors have valid axes and placed points, so the kind 9 passed below is the only thing
    // wrong with the call.
    addPlacedPair(0, 2);
    CursorMeasurements *p = nullptr;
    CursorMeasurements *q = nullptr;
    {
        ParamLocker locker;
        p = manager().cursorAt(0)->layer()->point(0);
        q = manager().cursorAt(1)->layer()->point(0);
    }
    manager().cursorAt(0)->createAxisDifference(9, p, q);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("axis kind 9, which does not exist")));
    EXPECT_TRUE(derivedNames().isEmpty());
}

} // namespace

namespace {

TEST_F(HViewCursorMeasurementsTest, aSinglePointSaysSoInItsOwnLabelsAndARebuildIsOneChangeOfTheList)
{
    struct Case
    {
        const char *what;
        int pointCount;
        bool marked;
    };
    const Case cases[] = {{"a single point", 1, true}, {"two corners", 2, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        manager().deleteAllCursors();
        // The cursor is built directly because the number of points varies. No test here reads its
        // journal, hence the null pointer.
        auto *cursor = new TestCursor(view.get(), -1, manager().cursorsAxes(), selectableKind, true, false, nullptr,
                                      HViewCursor::LayerClass::plain, c.pointCount);
        ASSERT_FALSE(manager().registerCursor(cursor).isEmpty());
        // The second cursor gives the rebuild a pair to measure. Without it the single change
        // counted below would cover only the cursor's own readings.
        addCursors({selectableKind});
        {
            ParamLocker locker;
            manager().cursorAt(1)->layer()->point(0)->setCoordinates(4.2, 0.0, 12.0);
        }
        QSignalSpy changes(derivedList(), &hmi::param::Param::nodeChanged);
        cursor->rebuildDerivedNodes();
        EXPECT_EQ(changes.count(), 1) << "own readings and pair distances in one change";
        ParamLocker locker;
        const QString name = cursor->layer()->shortText()->valueText();
        for (const QString &suffix : {QStringLiteral("_amplitude"), QStringLiteral("_z"), QStringLiteral("_x")}) {
            const QString label = static_cast<hmi::param::Leaf *>(derivedList()->child(name + suffix))->labelText();
            // The filled circle after the name marks a cursor with a single point; for a name of
            // C1 the label starts with "C1 ●". With two points the mark must be missing, and the
            // comparison with c.marked checks both ways.
            EXPECT_EQ(label.startsWith(name + QStringLiteral(" \u25CF")), c.marked) << qPrintable(label);
        }
    }
}

} // namespace
