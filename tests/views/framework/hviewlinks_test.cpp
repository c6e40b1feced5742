// Linking layers of two views of one file: plain layers follow along the
// axes that the views share and the second x, a focal-law layer by its
// focal law, a box follows a gate whichever key comes first, and layers of
// one source, of other classes or of missing keys link nothing.
#include "../cursors/testcursor.h"
#include "common/loggederrors.h"

#include "document/live/livedatasource.h"

#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/linkableleaf.h"
#include "config/layers/tripleparam.h"

#include <QMap>

#include <algorithm>

using hmi::param::ParamLocker;
using LayerClass = HViewCursor::LayerClass;

namespace hviewlinkstest {

// A view of the tests' view type with the axes given.
class AxesView : public HView
{
public:
    // The fixed arguments are those that the tests' view type takes; the two kinds become side 1
    // and side 2 of the view, which decide what linkLayers can pair.
    AxesView(const QString &fileKey, const QString &scanKey, int firstKind, int secondKind)
        : HView(TestView::testViewType, fileKey, scanKey, new ViewContentDescriptor(true), false,
                Axis(TenWayChoice(firstKind)), Axis(TenWayChoice(secondKind)), QString(), TestView::stages())
    {
    }
    // The shutdown runs while the object is still whole: once the base destructor has begun,
    // virtual calls no longer reach a derived class.
    ~AxesView() override { shutdown(); }
};

// The linkable readings of a point, by the axis kind that each follows.
QMap<int, LinkableLeaf *> readingsOf(CursorMeasurements *point)
{
    // The cast is unchecked, so the readings at 0, 1 and 2 must be data coordinates.
    const auto coordinate = [point](int index) {
        return static_cast<DataCoordinateReading *>(point->dataCoordinates()->reading(index));
    };
    // Metal path has no entry of its own: a link along it shows up under ZAxisKind, whose reading
    // it shares. Being a QMap, the result is ordered by axis kind, which followedKinds relies on.
    return {{XAxisKind, coordinate(0)},
            {YAxisKind, coordinate(1)},
            {ZAxisKind, coordinate(2)},
            {FocalLawAxisKind, point->beamIndex()},
            {AmplitudeAxisKind, point->amplitude()},
            {SecondYAxisKind, point->scanPosition()},
            {SecondXAxisKind, point->indexStep()},
            {PlainAxisKind, point->scanStep()}};
}

// Whether the follower comes after the leader in their chain.
bool follows(const LinkableLeaf *follower, const LinkableLeaf *leader)
{
    // The walk starts at the predecessor, so a reading does not follow itself, and it goes on to
    // the head of the chain, so a leader several links away counts as well.
    for (const LinkableLeaf *at = follower->previousInChain(); at; at = at->previousInChain()) {
        if (at == leader)
            return true;
    }
    return false;
}

// The axis kinds along which the first point of the follower's layer
// follows the leader's first point.
QList<int> followedKinds(const QString &followerKey, const QString &leaderKey, hmi::param::ParamList *layers)
{
    // One lock covers both look-ups and the chain walks, so the links cannot change in between.
    // Both keys must name existing layers, for the children are cast and used without a check.
    ParamLocker locker;
    const auto follower = readingsOf(static_cast<LayerProperties *>(layers->child(followerKey))->point(0));
    const auto leader = readingsOf(static_cast<LayerProperties *>(layers->child(leaderKey))->point(0));
    QList<int> kinds;
    // Both maps hold the same keys, so the leader's reading is found for each kind. The kinds come
    // out in ascending order, and the expected lists are written in that order.
    for (auto it = follower.cbegin(); it != follower.cend(); ++it) {
        if (follows(it.value(), leader.value(it.key())))
            kinds.append(it.key());
    }
    return kinds;
}

// Registers layer kinds that build TestCursor objects of a chosen class and point count, so that a
// test settles by registration alone what linkLayers meets. The views are made in each test, after
// the kinds are known.
class HViewLinksTest : public BeamScanCursorTest
{
protected:
    static constexpr int plainKind = 1;
    static constexpr int focalLawKind = HView::angularCursorKind;
    static constexpr int gateKind = HView::gateCursorKind;
    static constexpr int boxKind = HView::rectangleBoxCursorKind;
    // The one plain kind here that may link to a layer of its own source.
    static constexpr int viewSpecificKind = FrameExtractorLayerKind;

    void SetUp() override
    {
        // The base opens the file first; the layer list fetched at the end comes from it.
        BeamScanCursorTest::SetUp();
        for (int kind : {plainKind, focalLawKind, viewSpecificKind})
            registerLayerKind(kind, LayerClass::plain, 1);
        // A gate has a start at index 0 and an end at index 1; a box has four points, of which the
        // tests pair index 0 with the gate's start and index 3 with its end.
        registerLayerKind(gateKind, LayerClass::twoPoint, 2);
        registerLayerKind(boxKind, LayerClass::region, 4);
        ParamLocker locker;
        layers = file->liveDataSource()->cursors();
    }

    void TearDown() override
    {
        // The views go while their layer kinds are still registered and the file is still open;
        // after that the kinds are cleared, so that no factory of this fixture is left for other
        // tests.
        first.reset();
        second.reset();
        for (int kind : {plainKind, focalLawKind, viewSpecificKind, gateKind, boxKind})
            HViewCursorManager::registerKind(kind, nullptr);
        BeamScanCursorTest::TearDown();
    }

    // Can be called again for a kind that SetUp has registered, as layersOfOtherClassesLinkNothing
    // does before it makes its views.
    void registerLayerKind(int kind, LayerClass layerClass, int points)
    {
        // The factory captures by value because it runs long after this call has returned, when a
        // view adds a layer.
        HViewCursorManager::registerKind(
            kind, [kind, layerClass, points](HView *on, int layerId, const AxisPair &axes) {
                return new TestCursor(on, layerId, axes, kind, true, false, nullptr, layerClass, points);
            });
    }

    // The box structures find no wedge on the probe of the test's file for
    // their readings' frames: that much is logged, and only that.
    static void takeWedgeErrors()
    {
        // An empty log passes too, as the loop then has nothing to check.
        for (const QString &error : takeLoggedErrors())
            EXPECT_TRUE(error.contains(QLatin1String("no wedge"))
                        || error.contains(QLatin1String("placed at the origin")))
                << qPrintable(error);
    }

    // Both views read the same file and the same scan as the base fixture's view, so they differ
    // in their axes alone. Views of an earlier round are replaced, and their recorded links go
    // with them.
    void makeViews(int first1, int first2, int second1, int second2)
    {
        first.reset(new AxesView(fileKey, view->scanKey(), first1, first2));
        second.reset(new AxesView(fileKey, view->scanKey(), second1, second2));
    }

    // The lock ends with the call, so the pointer holds only while the layer exists, and a caller
    // that walks chains from it takes the lock again.
    CursorMeasurements *pointOf(const QString &key, int index)
    {
        ParamLocker locker;
        return static_cast<LayerProperties *>(layers->child(key))->point(index);
    }

    std::unique_ptr<AxesView> first;
    std::unique_ptr<AxesView> second;
    // Borrowed from the file's data source, not owned; it must not be used after the base
    // TearDown.
    hmi::param::ParamList *layers = nullptr;
};

// Checks the outcome twice, in the chains of the readings and in the links that the first view
// records, since both must name the same axes.
TEST_F(HViewLinksTest, plainLayersFollowAlongTheSharedAxesAndTheSecondX)
{
    struct Case
    {
        const char *name;
        int firstAxes[2];
        int secondAxes[2];
        int followerKind;
        // In ascending order of kind, to match followedKinds and the sorted record.
        QList<int> expected;
    };
    // In the first row the views show 0 and 5 against 2 and 5: side 1 pairs x with z and is
    // followed as x, amplitude is shared, and the second x joins in as it does in all rows. The
    // last row has both axes in common, yet its focal-law layer follows neither x nor z.
    const Case cases[] = {
        {"x stands for z, amplitude for amplitude",
         {0, 5},
         {2, 5},
         plainKind,
         {XAxisKind, AmplitudeAxisKind, SecondXAxisKind}},
        {"the same axes", {0, 2}, {0, 2}, plainKind, {XAxisKind, ZAxisKind, SecondXAxisKind}},
        {"a metal path follows as depth", {4, 6}, {2, 1}, plainKind, {ZAxisKind, SecondXAxisKind}},
        {"no axis shared", {1, 3}, {0, 2}, plainKind, {SecondXAxisKind}},
        {"plain and second x", {8, 7}, {8, 0}, plainKind, {SecondXAxisKind, PlainAxisKind}},
        {"a focal-law layer by its focal law", {0, 2}, {0, 2}, focalLawKind, {FocalLawAxisKind, SecondXAxisKind}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        makeViews(c.firstAxes[0], c.firstAxes[1], c.secondAxes[0], c.secondAxes[1]);
        const QString follower = first->cursorManager().addCursor(c.followerKind, -1);
        const QString leader = second->cursorManager().addCursor(plainKind, -1);
        ASSERT_FALSE(follower.isEmpty());
        ASSERT_FALSE(leader.isEmpty());

        // The links name the leader by its layer id rather than by its key, so the id is read for
        // the comparison below.
        int leaderId = 0;
        {
            ParamLocker locker;
            leaderId = static_cast<LayerProperties *>(layers->child(leader))->layerId();
        }

        first->linkLayers(second.get(), follower, leader);
        EXPECT_EQ(followedKinds(follower, leader, layers), c.expected);
        QList<int> recorded;
        for (const HView::CoordinateLink &link : first->coordinateLinks()) {
            EXPECT_FALSE(link.skip);
            EXPECT_EQ(link.fileKey, fileKey);
            EXPECT_EQ(link.pointIndex, 0);
            EXPECT_EQ(link.layerId, leaderId);
            // A metal-path link is recorded under its own kind but sits in the z reading, so it is
            // counted as z here to compare with the same list.
            recorded.append(link.axisKind == MetalPathAxisKind ? ZAxisKind : link.axisKind);
        }
        // The order in which links are recorded is not part of the check.
        std::sort(recorded.begin(), recorded.end());
        EXPECT_EQ(recorded, c.expected);
        // The record belongs to the view that linkLayers is called on; the leader's view keeps
        // none.
        EXPECT_TRUE(second->coordinateLinks().isEmpty());
    }
}

// Both layers come from the first view, although the second is passed as the partner. Two ordinary
// plain layers stay apart, while a view-specific follower links to the very same leader b.
TEST_F(HViewLinksTest, plainLayersOfOneSourceLinkOnlyWhenViewSpecific)
{
    makeViews(0, 2, 0, 2);
    const QString a = first->cursorManager().addCursor(plainKind, -1);
    const QString b = first->cursorManager().addCursor(plainKind, -1);
    first->linkLayers(second.get(), a, b);
    EXPECT_TRUE(followedKinds(a, b, layers).isEmpty());
    EXPECT_TRUE(first->coordinateLinks().isEmpty());

    const QString specific = first->cursorManager().addCursor(viewSpecificKind, -1);
    first->linkLayers(second.get(), specific, b);
    // The parentheses keep the commas of the braced list from splitting the macro's arguments.
    EXPECT_EQ(followedKinds(specific, b, layers), (QList<int>{XAxisKind, ZAxisKind, SecondXAxisKind}));
}

// The gate sits in the first view and the box in the second in both rounds; just the order of the
// keys changes. The expectations are the same, so the layers' classes and not the arguments decide
// who leads.
TEST_F(HViewLinksTest, aBoxFollowsAGateWhicheverKeyComesFirst)
{
    for (bool gateFirst : {true, false}) {
        SCOPED_TRACE(gateFirst ? "gate first" : "box first");
        makeViews(0, 2, 0, 2);
        const QString gate = first->cursorManager().addCursor(gateKind, -1);
        const QString box = second->cursorManager().addCursor(boxKind, -1);
        takeWedgeErrors();
        ASSERT_FALSE(gate.isEmpty());
        ASSERT_FALSE(box.isEmpty());
        if (gateFirst)
            first->linkLayers(second.get(), gate, box);
        else
            first->linkLayers(second.get(), box, gate);

        const auto gateStart = readingsOf(pointOf(gate, 0));
        const auto gateEnd = readingsOf(pointOf(gate, 1));
        const auto boxStart = readingsOf(pointOf(box, 0));
        const auto boxEnd = readingsOf(pointOf(box, 3));
        ParamLocker locker;
        // Start is paired with start and end with end: point 0 of the box goes with point 0 of the
        // gate, point 3 with point 1.
        EXPECT_TRUE(follows(boxStart[ZAxisKind], gateStart[ZAxisKind]));
        EXPECT_TRUE(follows(boxEnd[ZAxisKind], gateEnd[ZAxisKind]));
        EXPECT_TRUE(follows(boxStart[AmplitudeAxisKind], gateStart[AmplitudeAxisKind]));
        // The two depth pairs must stay separate chains, or moving one end of the gate would drag
        // both ends of the box. Along x nothing is linked, although both views show it.
        EXPECT_FALSE(gateStart[ZAxisKind]->isChainedTo(*boxEnd[ZAxisKind]));
        EXPECT_FALSE(boxStart[XAxisKind]->isChainedTo(*gateStart[XAxisKind]));
    }
}

TEST_F(HViewLinksTest, layersOfOtherClassesLinkNothing)
{
    struct Case
    {
        const char *name;
        LayerClass gateClass, boxClass;
        // At least 2, because the gate's point at index 1 is read below.
        int gatePoints;
    };
    // The kind numbers stay those of a gate and a box in all rows; one of the classes is changed,
    // which is enough to prevent the link.
    const Case cases[] = {
        {"a gate of plain points and a box", LayerClass::plain, LayerClass::region, 4},
        {"a gate and an annotation box", LayerClass::twoPoint, LayerClass::annotation, 2},
        {"a gate and a two-point box", LayerClass::twoPoint, LayerClass::twoPoint, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Registered before the views add their layers, so that these are built with the row's
        // classes.
        registerLayerKind(gateKind, c.gateClass, c.gatePoints);
        registerLayerKind(boxKind, c.boxClass, 4);
        makeViews(0, 2, 0, 2);
        const QString gate = first->cursorManager().addCursor(gateKind, -1);
        const QString box = second->cursorManager().addCursor(boxKind, -1);
        takeWedgeErrors();
        ASSERT_FALSE(gate.isEmpty());
        ASSERT_FALSE(box.isEmpty());
        first->linkLayers(second.get(), gate, box);
        // Neither layer may lead the other. This looks at the first points alone, so the end
        // points are checked separately below.
        EXPECT_TRUE(followedKinds(box, gate, layers).isEmpty());
        EXPECT_TRUE(followedKinds(gate, box, layers).isEmpty());
        const auto boxEnd = readingsOf(pointOf(box, 3));
        const auto gateEnd = readingsOf(pointOf(gate, 1));
        ParamLocker locker;
        EXPECT_FALSE(boxEnd[ZAxisKind]->isChainedTo(*gateEnd[ZAxisKind]));
    }
}

// The failure is reported through the log, with the missing key in the message, and not by an
// exception.
TEST_F(HViewLinksTest, aMissingKeyIsLoggedAndLinksNothing)
{
    makeViews(0, 2, 0, 2);
    const QString a = first->cursorManager().addCursor(plainKind, -1);
    first->linkLayers(second.get(), a, QStringLiteral("noSuchLayer"));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("noSuchLayer")));
    EXPECT_TRUE(first->coordinateLinks().isEmpty());
}

} // namespace hviewlinkstest
