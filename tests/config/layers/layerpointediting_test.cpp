// The point edit scope of a layer: gates and boxes keep their span while
// they move, their points are put back in order when an edit closes, every
// point is clamped into the layer's axes, and the follow-source switch
// refreshes the points without marking the layer moved.

#include "layerfixture.h"

#include "config/layers/axispair.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layereditscope.h"
#include "config/layers/layerflagparamb.h"
#include "config/views/layermembernode.h"

#include "param/core/paramexception.h"

#include "common/loggederrors.h"

#include <limits>

namespace {

using hmi::param::ParamLocker;

// An axis over one of the view positions of a point, with limits.
class PositionAxis : public LayerAxis
{
public:
    // No check is made that lower is not above upper. With lower 5 and upper 3, clampValue would
    // set 4 to 5 and then 5 to 3 on a second call, so pass them in order.
    PositionAxis(bool scanAxis, double lower, double upper)
        : m_scanAxis(scanAxis)
        , m_lower(lower)
        , m_upper(upper)
    {
    }

    // AxisPair takes its axes by reference and keeps copies made here, so a temporary axis may be
    // handed to it. Three plain values make up the state, and the implicit copy constructor is
    // enough.
    LayerAxis *clone() const override { return new PositionAxis(*this); }
    int kind() const override { return m_scanAxis ? 1 : 0; }
    double value(CursorMeasurements &point) const override
    {
        return m_scanAxis ? point.record().scanPosition : point.record().indexPosition;
    }
    void setValue(CursorMeasurements &point, double value) const override
    {
        // The record holds both coordinates and setPosition takes them together, index first and
        // scan second. The coordinate this axis does not cover is read back and passed unchanged,
        // or moving along one axis would disturb the other.
        if (m_scanAxis)
            point.setPosition(point.record().indexPosition, value);
        else
            point.setPosition(value, point.record().scanPosition);
    }
    void clampValue(CursorMeasurements &point) const override
    {
        // A value on a limit counts as inside and causes no write. With limits 0 and 20, 25
        // becomes 20 and -4 becomes 0, while 20 itself stays untouched.
        const double v = value(point);
        if (v < m_lower)
            setValue(point, m_lower);
        else if (v > m_upper)
            setValue(point, m_upper);
    }

private:
    bool m_scanAxis;
    double m_lower;
    double m_upper;
};

class LayerPointEditingTest : public LayerTest
{
protected:
    // Upper limit of both position axes. The 10 by 10 boxes of the tests fit below it with room to
    // move, and a corner sent to (30, 25) must come back as (20, 20).
    static constexpr double kLimit = 20.0;

    // A layer of the kind with the given number of points, on two position
    // axes limited to [0, kLimit], that follows no source.
    template <typename Layer = LayerProperties>
    Layer *addEditedLayer(int kind, int points)
    {
        ParamLocker locker;
        // The layer has to be constructed between takeSnapshot and commitStructure, as its
        // constructor adds it to the list that is being changed.
        layers->takeSnapshot();
        // The first flag becomes the layer's snap switch, so these layers snap to data. Index
        // comes first and scan second, the same order as in setPosition.
        const AxisPair axes(PositionAxis(false, 0.0, kLimit), PositionAxis(true, 0.0, kLimit), true, false, false);
        auto *layer = new Layer(layers, QStringLiteral("layer%1").arg(layers->childCount()), -1, kind, axes,
                                QStringLiteral("view1"));
        layers->commitStructure();
        // Switched off before the points are added, so that a later change of the view's data
        // position leaves them where a test puts them. Tests about following switch it on again
        // themselves.
        layer->followSource()->setValue(false);
        resizePoints(layer, points);
        return layer;
    }

    // Places the points by their positions without any rule.
    static void placeBox(LayerProperties *layer, const double (&corners)[4][2])
    {
        ParamLocker locker;
        // The -1 scope keeps setPosition from opening a move of its own. Without it, placing
        // corner 0 would carry other corners along, and the result would depend on the order of
        // the writes.
        LayerEditScope raw(*layer, -1);
        for (int i = 0; i < 4; ++i)
            layer->point(i)->setPosition(corners[i][0], corners[i][1]);
    }

    // Tests also call this while they hold a ParamLocker, for instance inside an open edit scope,
    // so the lock has to allow nesting in one thread.
    static double pathOf(LayerProperties *layer, int index)
    {
        ParamLocker locker;
        return layer->point(index)->ultrasoundPosition()->value();
    }

    static int sampleOf(LayerProperties *layer, int index)
    {
        ParamLocker locker;
        return layer->point(index)->record().sampleIndex;
    }

    // A gate whose start and end lie at the samples.
    LayerProperties *addGate(int start, int end)
    {
        LayerProperties *gate = addEditedLayer(LayerProperties::gateKind, 2);
        ParamLocker locker;
        // Raw, so the two samples may be given in any order and the new gate starts out unmarked.
        // Both points lie on beam 0, the second argument of setIndexes.
        LayerEditScope raw(*gate, -1);
        gate->point(0)->setIndexes(start, 0);
        gate->point(1)->setIndexes(end, 0);
        return gate;
    }

    // The ultrasound position of a sample of the fixture's scan.
    double pathAt(int sample) const { return SourceScan(*scan).startValue() + sample * kRange / kSamples; }
};

TEST_F(LayerPointEditingTest, aPairOfAxesOwnsCopiesOfItsAxes)
{
    const PositionAxis index(false, 0.0, 1.0);
    const PositionAxis scanAxis(true, 0.0, 1.0);
    const AxisPair pair(index, scanAxis, true, false, true);
    AxisPair copy(pair);
    EXPECT_NE(copy.first(), pair.first());
    EXPECT_NE(copy.second(), pair.second());
    EXPECT_EQ(copy.axis(1)->kind(), 0);
    EXPECT_EQ(copy.axis(2)->kind(), 1);
    // Sides are numbered from 1, and an out-of-range side does not fail: it yields the second
    // axis.
    EXPECT_EQ(copy.axis(0), copy.second()) << "every side but 1 is the second";
    EXPECT_TRUE(copy.option1());
    EXPECT_FALSE(copy.option2());
    EXPECT_TRUE(copy.option3());
    AxisPair assigned;
    EXPECT_EQ(assigned.first(), nullptr);
    assigned = pair;
    EXPECT_NE(assigned.first(), pair.first());
    EXPECT_EQ(assigned.first()->kind(), 0);
    EXPECT_TRUE(assigned.option3());
    // Assigning a pair that has flags but no axes must also drop the axes held so far, not just
    // replace the flags.
    assigned = AxisPair(false, true, false);
    EXPECT_EQ(assigned.first(), nullptr);
    EXPECT_TRUE(assigned.option2());
}

TEST_F(LayerPointEditingTest, aLayerTakesItsSnapSwitchFromTheFirstOptionOfItsAxes)
{
    for (bool snap : {true, false}) {
        LayerProperties *layer = addLayer(QStringLiteral("layer%1").arg(snap), 1, QStringLiteral("view1"), -1, snap);
        ParamLocker locker;
        EXPECT_EQ(layer->snapToData()->value(), snap);
        EXPECT_EQ(layer->axes().option1(), snap);
    }
}

TEST_F(LayerPointEditingTest, aGateMovedByItsStartKeepsItsWidth)
{
    LayerProperties *gate = addGate(50, 100);
    const double width = pathOf(gate, 1) - pathOf(gate, 0);
    {
        ParamLocker locker;
        // Side 0 asks for a move, in which the end follows the start; side 1 in the tests below
        // edits one point and leaves the others in place.
        LayerEditScope move(*gate, 0);
        // 200 samples span a range of 40, so one sample is 0.2 long and a shift of 5.0 is 25
        // samples: 50 becomes 75, and the end goes from 100 to 125.
        gate->point(0)->ultrasoundPosition()->setValue(pathOf(gate, 0) + 5.0);
    }
    EXPECT_EQ(sampleOf(gate, 0), 75);
    EXPECT_EQ(sampleOf(gate, 1), 125);
    EXPECT_NEAR(pathOf(gate, 1) - pathOf(gate, 0), width, 1e-9);
    // The position setter of the start opens the same move by itself.
    {
        ParamLocker locker;
        gate->point(0)->ultrasoundPosition()->setValue(pathAt(20));
    }
    // The gate is still 50 samples wide, so a start at sample 20 puts the end at 70.
    EXPECT_EQ(sampleOf(gate, 0), 20);
    EXPECT_EQ(sampleOf(gate, 1), 70);
}

TEST_F(LayerPointEditingTest, anEditedGateIsPutBackInOrderWhenTheOutermostScopeCloses)
{
    // When the two ends cross, the start wins and the end is pulled to it: start 150 with end 100
    // gives 150 and 150, and end 20 with start 50 gives 50 and 50.
    const struct
    {
        const char *what;
        int edited;
        int editedTo;
        int start, end;
    } cases[] = {
        {"start dragged past the end", 0, 150, 150, 150},
        {"end dragged before the start", 1, 20, 50, 50},
        {"end dragged further", 1, 180, 50, 180},
    };
    for (const auto &c : cases) {
        LayerProperties *gate = addGate(50, 100);
        {
            ParamLocker locker;
            // The nested scope raises the edit depth to two, so closing it leaves one level open.
            // Ordering and marking wait for the depth to reach zero, which lets a caller group
            // several edits.
            LayerEditScope outer(*gate, 1);
            {
                LayerEditScope inner(*gate, 1);
                gate->point(c.edited)->ultrasoundPosition()->setValue(pathAt(c.editedTo));
            }
            EXPECT_EQ(sampleOf(gate, c.edited), c.editedTo) << c.what << ": the inner scope orders nothing";
            EXPECT_FALSE(gate->movedLeaf()->value()) << c.what;
        }
        EXPECT_EQ(sampleOf(gate, 0), c.start) << c.what;
        EXPECT_EQ(sampleOf(gate, 1), c.end) << c.what;
        ParamLocker locker;
        EXPECT_TRUE(gate->movedLeaf()->value()) << c.what;
        EXPECT_EQ(gate->editDepth(), 0u) << c.what;
    }
}

TEST_F(LayerPointEditingTest, aRawEditNeitherOrdersNorMarksTheLayer)
{
    LayerProperties *gate = addGate(50, 100);
    {
        ParamLocker locker;
        LayerEditScope raw(*gate, -1);
        gate->point(1)->ultrasoundPosition()->setValue(pathAt(20));
    }
    // The end now lies before the start, at 20 against 50, and stays there: a raw scope leaves
    // order to its caller.
    EXPECT_EQ(sampleOf(gate, 1), 20);
    ParamLocker locker;
    EXPECT_FALSE(gate->movedLeaf()->value());
}

TEST_F(LayerPointEditingTest, aPathThatChangesNothingLeavesTheGateAlone)
{
    const struct
    {
        const char *what;
        int start;
        bool locked;
        int point;
        double offset; // from the point's current path
    } cases[] = {
        {"the current path", 50, false, 1, 0.0},
        {"a step back from the axis start", 0, false, 0, -1.0},
        {"a point of a locked layer", 50, true, 1, 5.0},
    };
    for (const auto &c : cases) {
        LayerProperties *gate = addGate(c.start, 100);
        ParamLocker locker;
        // Locked after addGate has placed the points. The gate is new in each pass, so the lock
        // does not reach the next case.
        gate->locked()->setValue(c.locked);
        const int sample = sampleOf(gate, c.point);
        // The return value tells whether anything changed. For the gate that starts at sample 0, a
        // path 1.0 lower lies five samples before the first one, so it is held at sample 0 and
        // counts as no change.
        EXPECT_FALSE(gate->point(c.point)->ultrasoundPosition()->setValue(pathOf(gate, c.point) + c.offset)) << c.what;
        EXPECT_EQ(sampleOf(gate, c.point), sample) << c.what;
        EXPECT_FALSE(gate->movedLeaf()->value()) << c.what;
    }
}

TEST_F(LayerPointEditingTest, aRectangleBoxKeepsItsCornersInOrderAndInsideTheAxes)
{
    constexpr int kBox = 6;
    // Pairs are index, then scan. Corner 0 is low in both and corner 3 high in both; corner 1
    // shares the low index with corner 0, and corner 2 shares the low scan position with it.
    const double square[4][2] = {{0.0, 0.0}, {0.0, 10.0}, {10.0, 0.0}, {10.0, 10.0}};
    const struct
    {
        const char *what;
        int corner;
        double x, y;
        double corners[4][2];
    } cases[] = {
        {"corner 0 right of corner 2", 0, 15.0, 2.0, {{10.0, 2.0}, {0.0, 10.0}, {10.0, 0.0}, {10.0, 10.0}}},
        {"corner 0 above corner 1", 0, 3.0, 12.0, {{3.0, 10.0}, {0.0, 10.0}, {10.0, 0.0}, {10.0, 10.0}}},
        {"corner 3 left of corner 1", 3, -4.0, 10.0, {{0.0, 0.0}, {0.0, 10.0}, {10.0, 0.0}, {0.0, 10.0}}},
        {"corner 3 below corner 2", 3, 10.0, -1.0, {{0.0, 0.0}, {0.0, 10.0}, {10.0, 0.0}, {10.0, 0.0}}},
        {"corner 3 beyond the axes", 3, 30.0, 25.0, {{0.0, 0.0}, {0.0, 10.0}, {10.0, 0.0}, {kLimit, kLimit}}},
        // Corner 1 has no rule of its own; corner 3 is compared with it.
        {"corner 1 right of corner 3", 1, 12.0, 5.0, {{0.0, 0.0}, {12.0, 5.0}, {10.0, 0.0}, {12.0, 10.0}}},
    };
    // Corner 0 may not pass corner 2 in index or corner 1 in scan; corner 3 may not fall below
    // corner 1 in index or corner 2 in scan. The offending coordinate alone is corrected: (15, 2)
    // becomes (10, 2).
    for (const auto &c : cases) {
        LayerProperties *box = addEditedLayer(kBox, 4);
        placeBox(box, square);
        {
            ParamLocker locker;
            // An edit, not a move: the other corners must stay put, so that the dragged one is
            // compared with the square as it was placed.
            LayerEditScope edit(*box, 1);
            box->point(c.corner)->setPosition(c.x, c.y);
        }
        ParamLocker locker;
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(box->point(i)->record().indexPosition, c.corners[i][0]) << c.what << ", corner " << i;
            EXPECT_DOUBLE_EQ(box->point(i)->record().scanPosition, c.corners[i][1]) << c.what << ", corner " << i;
        }
    }
}

TEST_F(LayerPointEditingTest, aMovedBoxCarriesItsSpanToItsFarCorners)
{
    LayerProperties *box = addEditedLayer(6, 4);
    const double square[4][2] = {{0.0, 0.0}, {0.0, 10.0}, {10.0, 0.0}, {10.0, 10.0}};
    placeBox(box, square);
    {
        ParamLocker locker;
        // Moving corner 0 opens the move itself.
        box->point(0)->setPosition(4.0, 3.0);
    }
    ParamLocker locker;
    EXPECT_DOUBLE_EQ(box->spanFirst(), 10.0);
    EXPECT_DOUBLE_EQ(box->spanSecond(), 10.0);
    // The far corners are the new corner 0 plus the span: index 4 + 10 = 14 for corner 2, scan 3 +
    // 10 = 13 for corner 1. Both stay below kLimit, so clamping does not alter them.
    EXPECT_NEAR(box->point(2)->record().indexPosition, 14.0, 1e-6);
    EXPECT_NEAR(box->point(1)->record().scanPosition, 13.0, 1e-6);
    EXPECT_TRUE(box->movedLeaf()->value());
}

TEST_F(LayerPointEditingTest, aBoxWithoutItsFourCornersCannotBeMoved)
{
    for (int kind : {6, 7}) {
        LayerProperties *box = addEditedLayer(kind, 2);
        ParamLocker locker;
        EXPECT_THROW({ LayerEditScope move(*box, 0); }, hmi::param::ParamException) << kind;
        // A constructor that throws gets no destructor call, so the scope itself must leave the
        // depth at zero before it throws. A depth left behind would make later edits look nested,
        // and they would neither be ordered nor mark the layer.
        EXPECT_EQ(box->editDepth(), 0u) << kind;
    }
}

TEST_F(LayerPointEditingTest, anAngularBoxKeepsItsFirstBeamAndShortestPathFirst)
{
    constexpr int kAngularBox = 7;
    LayerProperties *box = addEditedLayer(kAngularBox, 4);
    const struct
    {
        int sample, beam;
    } corners[4] = {{40, 1}, {120, 1}, {40, 2}, {120, 2}};
    {
        ParamLocker locker;
        LayerEditScope raw(*box, -1);
        for (int i = 0; i < 4; ++i)
            box->point(i)->setIndexes(corners[i].sample, corners[i].beam);
    }
    {
        ParamLocker locker;
        LayerEditScope edit(*box, 1);
        // Both points are driven past their neighbours, to the last and the first of the four
        // beams, so sample and beam need correcting at both corners.
        box->point(0)->setIndexes(150, 3);
        box->point(3)->setIndexes(10, 0);
    }
    ParamLocker locker;
    // Point 3 is ordered first, against points 2 and 1 as they were.
    EXPECT_EQ(box->point(3)->record().sampleIndex, 40);
    // Point 3 takes at least the sample of point 2 and the beam of point 1, so (10, 0) becomes
    // (40, 1). Point 0 takes at most the sample of point 1 and the beam of point 2, so (150, 3)
    // becomes (120, 2).
    EXPECT_EQ(box->point(3)->record().beamIndex, 1);
    EXPECT_EQ(box->point(0)->record().sampleIndex, 120);
    EXPECT_EQ(box->point(0)->record().beamIndex, 2);
}

TEST_F(LayerPointEditingTest, theFollowSwitchRefreshesThePointsWithoutMarkingTheLayer)
{
    LayerProperties *layer = addEditedLayer(1, 1);
    for (bool movedBefore : {false, true}) {
        ParamLocker locker;
        // The data position takes scan first and index second, the reverse of setPosition: (4, 3)
        // reaches the point as index 3 and scan 4.
        PairNode::setValues(*view->dataPosition(), 4.0, 3.0);
        // Tried with both values, since a refresh must neither set the mark nor clear one left by
        // an earlier edit.
        layer->movedLeaf()->setValue(movedBefore);
        EXPECT_TRUE(layer->followSource()->setValue(true));
        EXPECT_DOUBLE_EQ(layer->point(0)->record().indexPosition, 3.0);
        EXPECT_DOUBLE_EQ(layer->point(0)->record().scanPosition, 4.0);
        EXPECT_EQ(layer->movedLeaf()->value(), movedBefore);
        EXPECT_FALSE(layer->followSource()->setValue(true)) << "an equal value refreshes nothing";
        // Turning the switch off also lets the next pass turn it on as a real change; setting an
        // equal value would return false.
        EXPECT_TRUE(layer->followSource()->setValue(false));
        PairNode::setValues(*view->dataPosition(), 6.0, 5.0);
        EXPECT_DOUBLE_EQ(layer->point(0)->record().indexPosition, 3.0) << "a point that does not follow stays";
    }
}

TEST_F(LayerPointEditingTest, aFollowingPointTakesEachNewPositionOfItsView)
{
    LayerProperties *layer = addEditedLayer(1, 1);
    ParamLocker locker;
    layer->followSource()->setValue(true);
    PairNode::setValues(*view->dataPosition(), 8.0, 7.0);
    EXPECT_DOUBLE_EQ(layer->point(0)->record().indexPosition, 7.0);
    EXPECT_DOUBLE_EQ(layer->point(0)->record().scanPosition, 8.0);
    // Positions taken from the view are not edits of the layer, so following leaves the mark
    // unset.
    EXPECT_FALSE(layer->movedLeaf()->value());
}

TEST_F(LayerPointEditingTest, thePositionSetterStampsOnlyARealChange)
{
    LayerProperties *layer = addEditedLayer(1, 1);
    ParamLocker locker;
    CursorMeasurements *point = layer->point(0);
    point->setPosition(2.0, 9.0);
    const auto stamp = point->modificationStamp();
    point->setPosition(2.0, 9.0);
    EXPECT_EQ(point->modificationStamp(), stamp);
    EXPECT_DOUBLE_EQ(point->indexPosition()->value(), 2.0);
    EXPECT_DOUBLE_EQ(point->scanPosition()->value(), 9.0);
    // One changed coordinate is enough for a new stamp, and stamps grow, so a reader can compare
    // them to notice a change.
    point->setPosition(2.0, 1.0);
    EXPECT_GT(point->modificationStamp(), stamp);
}

} // namespace

namespace {

TEST_F(LayerPointEditingTest, aBoxStillBeingBuiltFollowsItsViewWithoutThrowing)
{
    // Three corners of four: enough for the points to exist, too few for a move to open.
    LayerProperties *box = addEditedLayer(6, 3);
    ParamLocker locker;
    // Switching on refreshes the points at once, and the failed move of corner 0 is logged, not
    // thrown to the caller.
    box->followSource()->setValue(true);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("does not follow its view")));
    EXPECT_NO_THROW(PairNode::setValues(*view->dataPosition(), 8.0, 7.0));
    // The first corner cannot move the box without its fourth corner: one
    // error for each position of the view that it does not follow.
    const QStringList errors = takeLoggedErrors();
    // Setting the pair changes two coordinates, and the layer reacts to each one separately, hence
    // two errors from one call.
    EXPECT_EQ(errors.size(), 2);
    for (const QString &error : errors)
        EXPECT_TRUE(error.contains(QLatin1String("does not follow its view"))) << qPrintable(error);
    EXPECT_DOUBLE_EQ(box->point(0)->record().scanPosition, 0.0);
    // The failure stays with corner 0, which remains at 0, while corner 2 still takes the scan
    // position 8 of the view.
    EXPECT_DOUBLE_EQ(box->point(2)->record().scanPosition, 8.0);
    EXPECT_EQ(box->editDepth(), 0u);
}

} // namespace
