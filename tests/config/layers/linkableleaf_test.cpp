/*
 * Checks how readings of cursor points are joined into chains that keep one shared value, and when
 * a join is refused. A test makes cursors through the fixture, calls LinkableLeaf::link with the
 * follower first and the leader second, then walks the chain through its previous and next
 * neighbours to compare order and values. The cursors live in the layer list of one file, or of a
 * second file where a refusal is wanted. Tests that repeat their cases in a loop and make new
 * cursors each time delete them between takeSnapshot and commitStructure. A small leaf class at
 * the end replaces the real readings to show that a value sent round a chain comes to rest.
 */
#include "layerfixture.h"

#include "common/loggederrors.h"

#include "config/layers/linkableleaf.h"
#include "config/layers/linkedparamvalues.h"
#include "config/layers/tripleparam.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"

#include "param/core/paramsuspender.h"
#include "param/enums/enumvaluename.h"
#include "param/values/realvalueleaves.h"
#include "param/values/valueleaf.h"

#include <gtest/gtest.h>

#include <typeinfo>

using hmi::param::ParamLocker;

namespace {

// Linked leaves of the ultrasound positions of the first points of cursors
// on one view: positions are written through the reading's own setter.
class LinkableLeafTest : public LayerTest
{
protected:
    // In the first file's layer list unless another is given.
    LayerProperties *cursor(const QString &name, int kind = 1, const QString &viewKey = QStringLiteral("view1"),
                            hmi::param::ParamList *list = nullptr)
    {
        LayerProperties *layer = addLayer(name, kind, viewKey, -1, true, list);
        resizePoints(layer, 1);
        ParamLocker locker;
        // The sample depends on the number of children in the list that holds the layer, so two
        // cursors added one after another to one list start 10 samples apart and have different
        // positions. Cursors in two lists can have the same count and so the same sample. The beam
        // is 0 for each of them.
        layer->point(0)->setIndexes(10 + 10 * (list ? list : layers)->childCount(), 0);
        // Cleared after the point has been placed, so a flag found set later was set by the test
        // and not by this preparation.
        layer->movedLeaf()->setValue(false);
        return layer;
    }

    static UltrasoundPositionReading &path(LayerProperties *layer) { return *layer->point(0)->ultrasoundPosition(); }
    static double pathValue(LayerProperties *layer)
    {
        // Callers often hold a ParamLocker of their own here, so the lockers nest.
        ParamLocker locker;
        return path(layer).value();
    }

    // The layers of the chain that holds the first layer's leaf, from its
    // start.
    static QList<LayerProperties *> chainOf(LayerProperties *layer)
    {
        // Any element of the chain gives the same list, because the walk first goes back to the
        // element without a predecessor. An unlinked leaf gives a list with only its own layer.
        const LinkableLeaf *at = &path(layer);
        while (at->previousInChain())
            at = at->previousInChain();
        QList<LayerProperties *> chain;
        for (; at; at = at->nextInChain())
            chain.append(LayerProperties::enclosing(at->node()));
        // The order counts: the leader comes before its followers, and the tests compare whole
        // lists.
        return chain;
    }
};

TEST_F(LinkableLeafTest, linkingSplicesChainsOnceAndCopiesTheLeadersValue)
{
    LayerProperties *a = cursor(QStringLiteral("a"));
    LayerProperties *b = cursor(QStringLiteral("b"));
    LayerProperties *c = cursor(QStringLiteral("c"));
    ParamLocker locker;
    // With equal values the comparison after the link would pass even if nothing had been copied.
    ASSERT_NE(pathValue(a), pathValue(b));

    LinkableLeaf::link(path(b), path(a));
    EXPECT_EQ(chainOf(a), (QList<LayerProperties *>{a, b}));
    EXPECT_DOUBLE_EQ(pathValue(b), pathValue(a));
    EXPECT_FALSE(b->movedLeaf()->value()) << "a copy made by linking does not mark the follower moved";

    // Linked again, in either direction: nothing changes.
    LinkableLeaf::link(path(b), path(a));
    // The reversed call asks b to lead a, but the two already share a chain, so the order stays a,
    // b and no ring is made.
    LinkableLeaf::link(path(a), path(b));
    EXPECT_EQ(chainOf(a), (QList<LayerProperties *>{a, b}));

    // A follower that leads a chain brings the whole chain behind the leader.
    LinkableLeaf::link(path(a), path(c));
    // Before the call the chains are {a, b} and {c}. Linking a behind c keeps b behind a, which
    // gives {c, a, b}, and c's value has to pass through a to reach b.
    EXPECT_EQ(chainOf(c), (QList<LayerProperties *>{c, a, b}));
    EXPECT_DOUBLE_EQ(pathValue(a), pathValue(c));
    EXPECT_DOUBLE_EQ(pathValue(b), pathValue(c)) << "the change reached the end of the chain";

    // A change anywhere settles the whole chain; the moved flags stay.
    a->movedLeaf()->setValue(true);
    // b is the last element, so its change has to travel backwards through a to c. One flag is set
    // and one is clear beforehand, which shows that the passing value neither sets nor clears
    // them.
    path(b).setValue(pathValue(b) + 5.0);
    EXPECT_DOUBLE_EQ(pathValue(a), pathValue(b));
    EXPECT_DOUBLE_EQ(pathValue(c), pathValue(b));
    EXPECT_FALSE(c->movedLeaf()->value());
    EXPECT_TRUE(a->movedLeaf()->value());
}

TEST_F(LinkableLeafTest, destroyingOrUnlinkingAMiddleElementJoinsItsNeighbours)
{
    // The two ways in which an element can leave a chain must give the same result for those that
    // remain. Both passes start from new cursors.
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "unlinked");
        LayerProperties *a = cursor(QStringLiteral("a"));
        LayerProperties *b = cursor(QStringLiteral("b"));
        LayerProperties *c = cursor(QStringLiteral("c"));
        ParamLocker locker;
        LinkableLeaf::link(path(b), path(a));
        // c is linked to b and not to a, so b is the middle of {a, b, c}, and a and c are joined
        // only through it.
        LinkableLeaf::link(path(c), path(b));
        if (destroy) {
            // The snapshot is taken before the layer goes and the structure is committed after it,
            // the order used for each deletion in these tests.
            layers->takeSnapshot();
            delete b;
            layers->commitStructure();
        } else {
            // Works on the point and leaves the layer alive, so b can still be asked for its
            // chain, which now holds b alone.
            unlinkCursorChains(b->point(0));
            EXPECT_EQ(chainOf(b), (QList<LayerProperties *>{b}));
        }
        EXPECT_EQ(chainOf(a), (QList<LayerProperties *>{a, c}));
        layers->takeSnapshot();
        for (LayerProperties *layer : {a, c})
            delete layer;
        // In the first pass b has already been deleted above; deleting it here again would free it
        // twice.
        if (!destroy)
            delete b;
        layers->commitStructure();
    }
}

TEST_F(LinkableLeafTest, cursorsOfOneFileAreLinkedAndCursorsOfTwoFilesAreNot)
{
    // The other file's scan and view bear the names of this file's.
    const FileParts otherFile = addOtherFile(QStringLiteral("otherFile"));
    KindTaggedNode *otherScan = appendCountedScan(QStringLiteral("scan2"), kSamples, kRange);
    // The second view shows the second scan, so a cursor on "view2" differs from one on "view1" in
    // its scan but not in its file.
    appendDataView(QStringLiteral("view2"))->setScan(otherScan);
    struct Case
    {
        const char *name;
        const char *viewKey;
        bool inOtherFile;
        bool linked;
    };
    const Case cases[] = {
        {"another scan of one file", "view2", false, true},
        {"equally named scans of two files", "view1", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LayerProperties *a = cursor(QStringLiteral("a"));
        // A null list means the first file's list, so only the second case puts b into the other
        // file, on a view with the same name as a's.
        LayerProperties *b =
            cursor(QStringLiteral("b"), 1, QLatin1String(c.viewKey), c.inOtherFile ? otherFile.layers : nullptr);
        {
            ParamLocker locker;
            // The two cursors may start on the same sample when they lie in different lists. The
            // offset of 3 makes the values differ, so that a copied value can be told from one
            // left alone.
            path(a).setValue(pathValue(b) + 3.0);
            const double before = pathValue(b);
            LinkableLeaf::link(path(b), path(a));
            if (c.linked) {
                EXPECT_TRUE(takeLoggedErrors().isEmpty());
                EXPECT_EQ(chainOf(b), (QList<LayerProperties *>{a, b}));
                EXPECT_DOUBLE_EQ(pathValue(b), pathValue(a));
            } else {
                // A refused link is reported in the log and leaves the follower as it was: alone
                // in its chain and with its old value.
                EXPECT_TRUE(tookLoggedError(QStringLiteral("they show different files")));
                EXPECT_EQ(chainOf(b), (QList<LayerProperties *>{b}));
                EXPECT_DOUBLE_EQ(pathValue(b), before);
            }
        }
        ParamLocker locker;
        for (LayerProperties *layer : {a, b}) {
            // The list is taken from the layer itself, because a and b may lie in different files
            // and the snapshot has to be taken on the list that loses the layer.
            auto *list = static_cast<hmi::param::ParamList *>(layer->parentParam());
            list->takeSnapshot();
            delete layer;
            list->commitStructure();
        }
    }
}

TEST_F(LinkableLeafTest, beamsLinkedToAnAngularCursorAreProjectedDirectly)
{
    struct Case
    {
        const char *name;
        int leaderKind;
        bool linked;
        bool direct;
    };
    // The follower is of kind 1 in each case. Direct projection needs both the link and a leader
    // of kind 3; the first and the last case each lack one of them.
    const Case cases[] = {
        {"unlinked", 3, false, false},
        {"linked to an angular cursor", 3, true, true},
        {"linked to a cartesian cursor", 1, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LayerProperties *leader = cursor(QStringLiteral("leader"), c.leaderKind);
        LayerProperties *follower = cursor(QStringLiteral("follower"));
        ParamLocker locker;
        if (c.linked) {
            // Here the beam indexes are joined, not the ultrasound positions as in the tests
            // above.
            LinkableLeaf::link(*follower->point(0)->beamIndex(), *leader->point(0)->beamIndex());
        }
        EXPECT_EQ(LayerProperties::needsDirectProjection(follower), c.direct);
        EXPECT_FALSE(LayerProperties::needsDirectProjection(leader)) << "the angular cursor follows no angular cursor";
        layers->takeSnapshot();
        delete leader;
        delete follower;
        layers->commitStructure();
    }
}

TEST_F(LinkableLeafTest, theThirdCoordinateIsUsedWhenLinkedOrAskedForByTheView)
{
    LayerProperties *gate = addLayer(QStringLiteral("gate"), LayerProperties::gateKind);
    resizePoints(gate, 2);
    LayerProperties *box = cursor(QStringLiteral("box"), 6);
    ParamLocker locker;
    // The starting state: no link, and the view's options not yet changed by the test.
    EXPECT_FALSE(LayerProperties::usesThirdCoordinate(gate));

    auto *depthPath = view->options()->child(QLatin1String(dataviewoptionkeys::depthPath));
    auto *partOverlay = view->options()->child(QLatin1String(dataviewoptionkeys::partOverlay));
    ASSERT_TRUE(depthPath->setValueFromVariant(QVariant::fromValue(TwoWayChoiceH(1))));
    ASSERT_TRUE(partOverlay->setValueFromVariant(true));
    EXPECT_TRUE(LayerProperties::usesThirdCoordinate(gate));
    // depthPath keeps its choice 1, so switching off partOverlay alone is enough to end the use of
    // the third coordinate.
    partOverlay->setValueFromVariant(false);
    EXPECT_FALSE(LayerProperties::usesThirdCoordinate(gate));

    // The cast is to a reference, so a third coordinate that could not be linked would throw
    // std::bad_cast instead of giving a null pointer.
    const auto third = [](LayerProperties *layer) -> LinkableLeaf & {
        return dynamic_cast<LinkableLeaf &>(*layer->point(0)->dataCoordinates()->third());
    };
    // partOverlay is still off, so the link alone now brings the third coordinate into use, for
    // the leader as well as for the follower.
    LinkableLeaf::link(third(box), third(gate));
    EXPECT_TRUE(LayerProperties::usesThirdCoordinate(gate));
    EXPECT_TRUE(LayerProperties::usesThirdCoordinate(box));
}

TEST_F(LinkableLeafTest, aChangeInASuspendedLayerReachesNoLinkedCursor)
{
    LayerProperties *a = cursor(QStringLiteral("a"));
    LayerProperties *b = cursor(QStringLiteral("b"));
    ParamLocker locker;
    LinkableLeaf::link(path(b), path(a));
    const double linked = pathValue(b);
    {
        // As while a layout is being loaded into the layer.
        hmi::param::ParamSuspender suspended(a);
        // The value is stored in a, but b is not told while a is suspended.
        path(a).setValue(linked + 5.0);
    }
    EXPECT_DOUBLE_EQ(pathValue(a), linked + 5.0);
    // Read after the suspender has ended: the change missed in between is not delivered later, and
    // b stays behind until a changes again.
    EXPECT_DOUBLE_EQ(pathValue(b), linked);
    // b goes straight from its old value to the new one, since the chain passes the value itself
    // and not the difference.
    path(a).setValue(linked + 10.0);
    EXPECT_DOUBLE_EQ(pathValue(b), linked + 10.0) << "resumed, the chain follows again";
}

TEST_F(LinkableLeafTest, aRefusedLinkNamesTheFollowersAxisKind)
{
    struct Case
    {
        const char *member;
        // A plain function pointer is enough because the lambdas capture nothing. The same
        // function picks the leaf from the follower's point and from the leader's, so both are of
        // one class and the link can only fail for the files.
        LinkableLeaf &(*leaf)(CursorMeasurements &);
        TenWayChoice kind;
    };
    const Case cases[] = {
        {"beam", [](CursorMeasurements &p) -> LinkableLeaf & { return *p.beamIndex(); }, FocalLawAxisKind},
        {"sample", [](CursorMeasurements &p) -> LinkableLeaf & { return *p.sampleIndex(); }, SampleIndexAxisKind},
        {"amplitude", [](CursorMeasurements &p) -> LinkableLeaf & { return *p.amplitude(); }, AmplitudeAxisKind},
        {"scan position", [](CursorMeasurements &p) -> LinkableLeaf & { return *p.scanPosition(); }, SecondYAxisKind},
        {"index step", [](CursorMeasurements &p) -> LinkableLeaf & { return *p.indexStep(); }, SecondXAxisKind},
        {"scan step", [](CursorMeasurements &p) -> LinkableLeaf & { return *p.scanStep(); }, PlainAxisKind},
        {"x", [](CursorMeasurements &p) -> LinkableLeaf & { return p.dataCoordinates()->firstChild(); }, XAxisKind},
        {"y", [](CursorMeasurements &p) -> LinkableLeaf & { return p.dataCoordinates()->secondChild(); }, YAxisKind},
        {"z", [](CursorMeasurements &p) -> LinkableLeaf & { return p.dataCoordinates()->thirdChild(); }, ZAxisKind},
        {"path", [](CursorMeasurements &p) -> LinkableLeaf & { return *p.ultrasoundPosition(); }, MetalPathAxisKind},
    };
    // The leader lies in another file, so each link below is refused and logs its message. As a
    // refused link joins nothing, one pair of cursors serves all cases.
    const FileParts otherFile = addOtherFile(QStringLiteral("otherFile"));
    LayerProperties *leader = cursor(QStringLiteral("leader"), 1, QStringLiteral("view1"), otherFile.layers);
    LayerProperties *follower = cursor(QStringLiteral("follower"));
    ParamLocker locker;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.member);
        LinkableLeaf &followerLeaf = c.leaf(*follower->point(0));
        EXPECT_EQ(followerLeaf.axisKind(), c.kind);
        LinkableLeaf::link(followerLeaf, c.leaf(*leader->point(0)));
        // The line names the leader's point, then the follower's, then the kind.
        EXPECT_TRUE(tookLoggedError(QStringLiteral("Cursor %1 (point 0) cannot lead cursor %2 (point 0) along %3:")
                                        .arg(leader->layerId())
                                        .arg(follower->layerId())
                                        .arg(hmi::param::enumValueName<TenWayChoice>(c.kind))));
        EXPECT_FALSE(followerLeaf.isChainedTo(c.leaf(*leader->point(0))));
    }
}

TEST_F(LinkableLeafTest, leavesOfTwoValueClassesAreNotJoined)
{
    LayerProperties *a = cursor(QStringLiteral("a"));
    LayerProperties *b = cursor(QStringLiteral("b"));
    ParamLocker locker;
    LinkableLeaf::link(*b->point(0)->beamIndex(), *a->point(0)->beamIndex());
    // Read after the valid link, so it is the value that the failed attempts must leave in place.
    const int beamBefore = b->point(0)->beamIndex()->value();
    // The exception has to come before any neighbour is changed. Otherwise the beam chain, which
    // is {a, b} at this point, would be left half joined to the amplitude, which the checks below
    // would show.
    EXPECT_THROW(LinkableLeaf::link(*b->point(0)->beamIndex(), *a->point(0)->amplitude()), std::bad_cast);
    // Neither of these two leaves is in a chain yet, and both must still be alone after the throw.
    EXPECT_THROW(LinkableLeaf::link(*b->point(0)->scanPosition(), *a->point(0)->ultrasoundPosition()), std::bad_cast);
    EXPECT_EQ(a->point(0)->beamIndex()->previousInChain(), nullptr);
    EXPECT_EQ(b->point(0)->beamIndex()->nextInChain(), nullptr) << "the chain ends where it ended";
    EXPECT_EQ(a->point(0)->amplitude()->nextInChain(), nullptr);
    EXPECT_EQ(a->point(0)->amplitude()->previousInChain(), nullptr);
    EXPECT_EQ(b->point(0)->scanPosition()->nextInChain(), nullptr);
    EXPECT_EQ(a->point(0)->ultrasoundPosition()->previousInChain(), nullptr);
    EXPECT_EQ(b->point(0)->beamIndex()->value(), beamBefore);
}

// A linked leaf of a point that places every value it takes a step apart
// from the one it was given, as points of two views that place their
// coordinates each on their own data do, and passes its change on at once.
class SteppingLeaf : public LinkedLeaf<hmi::param::ValueLeaf<hmi::param::RealKindS>>
{
public:
    SteppingLeaf(hmi::param::Param *parent, const QString &name)
        : LinkedLeaf(parent, name, 0.0)
    {
    }
    TenWayChoice axisKind() const override { return TenWayChoice(0); }
    // The value is stored before it is passed on, because the neighbours read it with value() when
    // they take it. In the other order they would get the old one.
    void change(double value)
    {
        setValue(value);
        pushToNeighbours();
    }
    int takes = 0;

protected:
    // The cast is unchecked and relies on the chain holding only leaves of this class, as it does
    // in the test below. Taking a value passes it on again, so without a limit in the chain two
    // neighbours would call each other without end.
    void takeValueOf(const LinkableLeaf &other) override
    {
        ++takes;
        change(static_cast<const SteppingLeaf &>(other).value() + 1.0);
    }
};

TEST_F(LinkableLeafTest, aValueThatComesBackAroundLinkedPointsThatPlaceItApartEnds)
{
    LayerProperties *a = cursor(QStringLiteral("a"));
    LayerProperties *b = cursor(QStringLiteral("b"));
    ParamLocker locker;
    auto *first = new SteppingLeaf(a->point(0), QStringLiteral("stepping"));
    auto *second = new SteppingLeaf(b->point(0), QStringLiteral("stepping"));
    LinkableLeaf::link(*second, *first);
    // Linking copies a value too, so the counters start from zero after it and count only what
    // change() causes.
    first->takes = second->takes = 0;

    // The first leaf stores 10 and passes it on; the second stores 11 and passes that back; the
    // first stores 12 and its push must not reach the second again. Each further round would add 2
    // to both values.
    first->change(10.0);
    EXPECT_EQ(second->takes, 1) << "the follower takes the change once";
    EXPECT_EQ(first->takes, 1) << "the leader takes it back once and passes it no further";
    EXPECT_DOUBLE_EQ(second->value(), 11.0);
    EXPECT_DOUBLE_EQ(first->value(), 12.0);
}

// Each operation joins the readings of its class and copies the leader's
// value, leaving the follower's layer unmoved.
TEST_F(LinkableLeafTest, eachLinkOperationJoinsItsReadingsAndCopiesTheLeadersValue)
{
    struct Case
    {
        const char *name;
        // Gives the leader's reading a value of its own, then links.
        void (*link)(CursorMeasurements &follower, CursorMeasurements &leader);
        // Returns the common base class, so one set of checks serves readings with different value
        // types.
        hmi::param::Leaf *(*reading)(CursorMeasurements &);
    };
    const Case cases[] = {
        {"int",
         [](CursorMeasurements &f, CursorMeasurements &l) {
             // The cursors are made on beam 0, so 2 is a value that the follower can only have got
             // from the leader.
             l.beamIndex()->setValue(2);
             linkIntParamValues(*f.beamIndex(), *l.beamIndex());
         },
         [](CursorMeasurements &p) -> hmi::param::Leaf * { return p.beamIndex(); }},
        {"Bravo",
         [](CursorMeasurements &f, CursorMeasurements &l) {
             l.ultrasoundPosition()->setValue(l.ultrasoundPosition()->value() + 4.0);
             linkBravoParamValues(*f.ultrasoundPosition(), *l.ultrasoundPosition());
         },
         [](CursorMeasurements &p) -> hmi::param::Leaf * { return p.ultrasoundPosition(); }},
        {"double",
         [](CursorMeasurements &f, CursorMeasurements &l) {
             l.scanPosition()->setValue(25.0);
             linkDoubleParamValues(*f.scanPosition(), *l.scanPosition());
         },
         [](CursorMeasurements &p) -> hmi::param::Leaf * { return p.scanPosition(); }},
        {"computed double",
         [](CursorMeasurements &f, CursorMeasurements &l) {
             l.amplitude()->setValue(37.0);
             linkComputedDoubleParamValues(*f.amplitude(), *l.amplitude());
         },
         [](CursorMeasurements &p) -> hmi::param::Leaf * { return p.amplitude(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LayerProperties *leader = cursor(QStringLiteral("leader"));
        LayerProperties *follower = cursor(QStringLiteral("follower"));
        ParamLocker locker;
        CursorMeasurements &l = *leader->point(0);
        CursorMeasurements &f = *follower->point(0);
        c.link(f, l);
        EXPECT_EQ(c.reading(f)->variantValue(), c.reading(l)->variantValue());
        EXPECT_NE(c.reading(f)->variantValue(), QVariant(0)) << "the leader's own value came over";
        // The checks on the values would also hold after a mere copy; this one shows that the two
        // readings are really joined.
        EXPECT_TRUE(
            dynamic_cast<LinkableLeaf &>(*c.reading(f)).isChainedTo(dynamic_cast<LinkableLeaf &>(*c.reading(l))));
        EXPECT_FALSE(follower->movedLeaf()->value());
        // The next case makes cursors with the same names, so this pair is removed first.
        layers->takeSnapshot();
        delete leader;
        delete follower;
        layers->commitStructure();
    }
}

} // namespace
