/*
 * Checks that a watcher registered on a reference observes the reference, the node it designates
 * and the nodes its paths name below that node. The fixture makes a list with two probes and two
 * references into it. The tests then retarget references, change lists or delete participants, and
 * look at watchedParams() and the registry's path lists to see which links moved. Registrations
 * are kept in PathWatchRegistry::instance(), outside the tree, so the fixture unregisters its
 * common pairs before the base fixture is torn down.
 */
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/paramlist.h"
#include "param/core/paramref.h"
#include "param/core/pathwatchregistry.h"

using namespace hmi::param;
using testing_leaves::CountingObserver;
using testing_leaves::RealLeaf;

namespace {

class PathWatchTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        probes = new ParamList(root(), QStringLiteral("probes"), 0, ParamList::NoLimit);
        first = makeProbe(QStringLiteral("first"));
        second = makeProbe(QStringLiteral("second"));
        auto *scan = new Param(root(), QStringLiteral("scan"));
        // Neither reference is given a target name here. The tests rely on both designating first,
        // the first element of the list.
        ref = new ParamRef(scan, QStringLiteral("probe"), probes, false, false);
        other = new ParamRef(scan, QStringLiteral("otherProbe"), probes, false, false);
        watcher = new CountingObserver(root(), QStringLiteral("watcher"));
        peer = new CountingObserver(root(), QStringLiteral("peer"));
    }

    void TearDown() override
    {
        {
            // The inner scope releases the lock before the base TearDown() runs. A test may not
            // have registered all of these pairs, so unregistering an unknown pair has to be
            // accepted.
            ParamLocker locker;
            unregisterPathWatch(ref, watcher);
            unregisterPathWatch(ref, peer);
            unregisterPathWatch(other, peer);
        }
        ParamTreeTest::TearDown();
    }

    Param *makeProbe(const QString &name)
    {
        // The element joins the list before its leaves exist. A watch that is resolved on this
        // change of the list finds the probe but not yet centerFreq or gain.
        Param *probe = probes->createElement(name, QString());
        new RealLeaf(probe, QStringLiteral("centerFreq"));
        new RealLeaf(probe, QStringLiteral("gain"));
        new ParamList(probe, QStringLiteral("array"), 0, ParamList::NoLimit);
        return probe;
    }

    static Param *at(Param *node, const QString &path)
    {
        QStringList parts = splitWatchPath(path);
        return node->findByParts(parts);
    }

    // Looks at the link from the observer's side and only compares pointers, so node is not
    // dereferenced.
    static bool observes(Param *observer, Param *node) { return observer->watchedParams().contains(node); }

    ParamList *probes = nullptr;
    Param *first = nullptr;
    Param *second = nullptr;
    ParamRef *ref = nullptr;
    ParamRef *other = nullptr;
    CountingObserver *watcher = nullptr;
    CountingObserver *peer = nullptr;
};

TEST_F(PathWatchTest, aPathTextIsSplitIntoItsNamesOnly)
{
    ParamLocker locker;
    // The leading, doubled and trailing slashes must not produce empty names. The path is recorded
    // even though array is still empty and has no centerFreq to find.
    Param::watchPaths(ref, watcher, {QStringLiteral("/array//centerFreq/")});
    const QList<QStringList> expected{{QStringLiteral("array"), QStringLiteral("centerFreq")}};
    EXPECT_EQ(PathWatchRegistry::instance().pathLists(ref, watcher), expected);
}

TEST_F(PathWatchTest, theWatcherIsToldOfChangesBelowTheDesignatedNodeOnly)
{
    ParamLocker locker;
    Param::watchPaths(ref, watcher, {QStringLiteral("centerFreq")});
    EXPECT_TRUE(observes(watcher, ref));
    EXPECT_TRUE(observes(watcher, first));
    EXPECT_TRUE(observes(watcher, at(first, QStringLiteral("centerFreq"))));

    // The second probe has a leaf of the same name, but ref designates the first, so the count
    // stays 0. The same change below first raises it to 1 while the lock is still held.
    static_cast<RealLeaf *>(at(second, QStringLiteral("centerFreq")))->setValue(2.0);
    EXPECT_EQ(watcher->calls, 0);
    static_cast<RealLeaf *>(at(first, QStringLiteral("centerFreq")))->setValue(2.0);
    EXPECT_EQ(watcher->calls, 1);
}

TEST_F(PathWatchTest, pointingTheReferenceElsewhereMovesTheWatches)
{
    ParamLocker locker;
    Param::watchPaths(ref, watcher, {QStringLiteral("gain")});
    // The links move within this call, without waiting for the lock to be released.
    ASSERT_TRUE(ref->setTargetName(QStringLiteral("second")));
    EXPECT_FALSE(observes(watcher, first));
    EXPECT_FALSE(observes(watcher, at(first, QStringLiteral("gain"))));
    EXPECT_TRUE(observes(watcher, second));
    EXPECT_TRUE(observes(watcher, at(second, QStringLiteral("gain"))));
}

TEST_F(PathWatchTest, linksThatAnotherRegistrationNeedsSurvive)
{
    ParamLocker locker;
    Param *gain = at(first, QStringLiteral("gain"));
    // Three registrations now need links to the first probe's gain: watcher through both
    // references, peer only through ref. Once ref moves away, watcher still has one reason to keep
    // its link and peer has none.
    Param::watchPaths(ref, watcher, {QStringLiteral("gain")});
    Param::watchPaths(other, watcher, {QStringLiteral("gain")});
    Param::watchPaths(ref, peer, {QStringLiteral("gain")});

    ref->setTargetName(QStringLiteral("second"));
    EXPECT_TRUE(observes(watcher, gain)) << "the other reference still designates the first probe";
    EXPECT_FALSE(observes(peer, gain));

    // Takes away the last reason to watch the first probe's gain, and the observation of other
    // itself. The link to the second probe comes from ref and stays.
    unregisterPathWatch(other, watcher);
    EXPECT_FALSE(observes(watcher, gain));
    EXPECT_FALSE(observes(watcher, other));
    EXPECT_TRUE(observes(watcher, at(second, QStringLiteral("gain"))));

    unregisterPathWatch(ref, peer);
    EXPECT_TRUE(observes(watcher, at(second, QStringLiteral("gain")))) << "the watcher still needs it";
    EXPECT_FALSE(observes(peer, at(second, QStringLiteral("gain"))));
}

TEST_F(PathWatchTest, aPathFollowsTheNodeItNamesAsAListBelowTheTargetChanges)
{
    ParamLocker locker;
    auto *array = qobject_cast<ParamList *>(at(first, QStringLiteral("array")));
    // The first path names the list itself. The second goes through its element at index 0 and
    // finds nothing until such an element with a gain exists.
    Param::watchPaths(ref, watcher, {QStringLiteral("array"), QStringLiteral("array/#0/gain")});
    EXPECT_TRUE(observes(ref, array)) << "the reference observes a list that a path finds";

    Param *element = array->createElement(QStringLiteral("e0"), QString());
    auto *gain = new RealLeaf(element, QStringLiteral("gain"));
    // The leaf came after the element: a further change of the list re-resolves.
    array->createElement(QStringLiteral("e1"), QString());
    EXPECT_TRUE(observes(watcher, gain));

    // Index 0 now falls to e1, which has no gain, so the second path finds nothing to watch.
    array->remove(element);
    EXPECT_FALSE(observes(watcher, gain));
}

TEST_F(PathWatchTest, removingPathListsTakesEveryCopyAndKeepsTheRest)
{
    ParamLocker locker;
    const QStringList gain{QStringLiteral("gain")};
    const QStringList freq{QStringLiteral("centerFreq")};
    Param::registerPathWatches(ref, watcher, {gain, freq, gain});
    // The gain path was registered twice; one removal takes both copies and leaves only
    // centerFreq. The designated probe stays observed as long as one path list remains.
    removePathWatches(ref, watcher, {gain});
    EXPECT_EQ(PathWatchRegistry::instance().pathLists(ref, watcher), QList<QStringList>{freq});
    EXPECT_FALSE(observes(watcher, at(first, QStringLiteral("gain"))));
    EXPECT_TRUE(observes(watcher, at(first, QStringLiteral("centerFreq"))));
    EXPECT_TRUE(observes(watcher, first));

    removePathWatches(ref, watcher, {freq});
    EXPECT_TRUE(PathWatchRegistry::instance().pathLists(ref, watcher).isEmpty());
    EXPECT_FALSE(observes(watcher, first));
    EXPECT_TRUE(observes(watcher, ref)) << "only unregistering ends the observation of the reference";
}

TEST_F(PathWatchTest, aReferenceWithoutContainerRecordsNothing)
{
    ParamLocker locker;
    // With no list to resolve names in, the reference itself is observed but its path is not
    // recorded. It lives on the stack, so it is unregistered before it goes out of scope.
    ParamRef bare(root(), QStringLiteral("bare"));
    Param::watchPaths(&bare, watcher, {QStringLiteral("gain")});
    EXPECT_TRUE(observes(watcher, &bare));
    EXPECT_TRUE(PathWatchRegistry::instance().pathLists(&bare, watcher).isEmpty());
    unregisterPathWatch(&bare, watcher);
    EXPECT_FALSE(observes(watcher, &bare));
}

TEST_F(PathWatchTest, anUnresolvableReferenceDoesNotStopTheOthers)
{
    ParamLocker locker;
    // No element has this name yet, so the reference designates nothing, but its path list is
    // still recorded.
    other->setTargetName(QStringLiteral("missing"));
    Param::watchPaths(other, peer, {QStringLiteral("gain")});
    Param::watchPaths(ref, watcher, {QStringLiteral("gain")});
    EXPECT_TRUE(observes(watcher, at(first, QStringLiteral("gain"))));
    EXPECT_EQ(PathWatchRegistry::instance().pathLists(other, peer).size(), 1) << "kept for later";

    Param *missing = makeProbe(QStringLiteral("missing"));
    EXPECT_TRUE(observes(peer, missing)) << "resolved once the list gains the name";
}

TEST_F(PathWatchTest, referencesAndWatchersThatDieLeaveNoDanglingRegistration)
{
    ParamLocker locker;
    auto *doomedRef = new ParamRef(root(), QStringLiteral("doomed"), probes, false, false);
    auto *doomedWatcher = new CountingObserver(root(), QStringLiteral("doomedWatcher"));
    Param::watchPaths(doomedRef, watcher, {QStringLiteral("gain")});
    Param::watchPaths(ref, doomedWatcher, {QStringLiteral("gain")});
    // One registration loses its reference and the other its watcher, neither being unregistered
    // first. The registry has to drop both entries on its own.
    delete doomedRef;
    delete doomedWatcher;
    // Every later resolution of the container walks what is left.
    Param::watchPaths(ref, watcher, {QStringLiteral("centerFreq")});
    ref->setTargetName(QStringLiteral("second"));
    EXPECT_TRUE(observes(watcher, at(second, QStringLiteral("centerFreq"))));
}

} // namespace
