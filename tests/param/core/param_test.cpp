/*
 * Checks the tree node class Param: its lookups by name, depth and path, the answers it remembers,
 * moving and deleting nodes, children made on demand, and enabling. The fixture builds the same
 * six-node tree anew for each test, so a test may rename, move or delete nodes freely. Nearly all
 * tests hold a ParamLocker while they touch the tree. Two Param subclasses serve as probes, one
 * that logs its destruction and one that makes its children late. Rounds of a loop that build a
 * node under root() delete it again, so that the next round's path lookups meet the new node.
 */
#include "common/loggedtext.h"
#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include "param/core/paramexception.h"

#include "support/hexception.h"
#include "support/logging.h"

#include "param/core/xmlsnapshot.h"

#include <QSignalSpy>

#include <functional>
#include <vector>

using namespace hmi::param;

namespace {

// The name x occurs under both a and b, so a search with two possible hits shows which one wins. z
// is the single node on the third level and serves the depth, ancestor and relative path tests.
class ParamNodeTest : public ParamTreeTest
{
protected:
    // /a/{x,y/{z}} and /b/{x}
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        // The order of creation is the order of the children. Tests rely on x at index 0 and y at
        // index 1 of a, and on a coming before b under the root.
        a = new Param(root(), QStringLiteral("a"));
        x = new Param(a, QStringLiteral("x"));
        y = new Param(a, QStringLiteral("y"));
        z = new Param(y, QStringLiteral("z"));
        b = new Param(root(), QStringLiteral("b"));
        bx = new Param(b, QStringLiteral("x"));
    }

    // Plain pointers into the tree, which are not reset when a node goes. A test that deletes x
    // must not use x afterwards.
    Param *a, *x, *y, *z, *b, *bx;
};

// The root's own path is empty, which is why its child a has the path "/a". findByPath() does not
// need the leading slash and skips empty parts, so "a//y/z/" still leads to z. A miss gives null,
// where child() would throw.
TEST_F(ParamNodeTest, pathsStartAtTheRoot)
{
    EXPECT_EQ(root()->path(), QString());
    EXPECT_EQ(a->path(), QStringLiteral("/a"));
    EXPECT_EQ(z->path(), QStringLiteral("/a/y/z"));
    EXPECT_EQ(ParamSys::findByPath(QStringLiteral("/a/y/z")), z);
    EXPECT_EQ(ParamSys::findByPath(QStringLiteral("a//y/z/")), z);
    EXPECT_EQ(ParamSys::findByPath(QStringLiteral("a/missing")), nullptr);
}

// Depth 0 covers the direct children, and each further step adds one level. Seen from the root, a
// is at depth 0, y at 1 and z at 2, so 2 is the smallest depth that finds z. A depth of -1 sets no
// limit.
TEST_F(ParamNodeTest, findChildSearchesToTheGivenDepthChildrenFirst)
{
    ParamLocker locker;
    EXPECT_EQ(root()->findChild(QStringLiteral("z"), 0), nullptr);
    EXPECT_EQ(root()->findChild(QStringLiteral("z"), 1), nullptr);
    EXPECT_EQ(root()->findChild(QStringLiteral("z"), 2), z);
    EXPECT_EQ(root()->findChild(QStringLiteral("z"), -1), z);
    EXPECT_EQ(root()->findChild(QStringLiteral("x"), -1), x) << "first match in child order";
}

// A node remembers that a name was not found and answers from that memory until a child with this
// name is attached. Renaming an existing child does not count as attaching, so x stays unreachable
// under its new name until the node "late" arrives.
TEST_F(ParamNodeTest, missingChildIsRememberedUntilAChildOfThatNameIsAttached)
{
    ParamLocker locker;
    EXPECT_THROW(a->child(QStringLiteral("late")), ParamException);
    x->setObjectName(QStringLiteral("late"));
    EXPECT_THROW(a->child(QStringLiteral("late")), ParamException) << "renaming does not clear a remembered failure";
    EXPECT_EQ(a->childIfAny(QStringLiteral("late")), nullptr) << "the lookup without the exception answers alike";
    EXPECT_EQ(ParamSys::findByPath(QStringLiteral("/a/late")), nullptr) << "paths look up through the cache";
    // The node is made without a parent and attached afterwards, so setParentParam() must clear
    // the remembered failure and not just the constructor. The fresh search then finds x, which
    // stands before the new node in child order.
    Param *late = new Param(nullptr, QStringLiteral("late"));
    late->setParentParam(a);
    EXPECT_EQ(a->child(QStringLiteral("late")), x) << "lookup searches again, first match wins";
    EXPECT_EQ(a->childIfAny(QStringLiteral("late")), x);
    EXPECT_TRUE(a->hasChild(QStringLiteral("late")));
    EXPECT_FALSE(a->hasChild(QStringLiteral("never")));
    EXPECT_EQ(a->childIfAny(QStringLiteral("never")), nullptr);
}

// The lookup stores x under its old name, and the deletion happens under the new one. Clearing
// just the entry for the current name would leave "x" pointing at a deleted node.
TEST_F(ParamNodeTest, renamedAndDeletedChildLeavesNoStaleCacheEntry)
{
    ParamLocker locker;
    ASSERT_EQ(a->child(QStringLiteral("x")), x);
    x->setObjectName(QStringLiteral("renamed"));
    delete x;
    EXPECT_THROW(a->child(QStringLiteral("x")), ParamException);
}

TEST_F(ParamNodeTest, cacheOfManyNamesStaysCorrect)
{
    ParamLocker locker;
    QList<Param *> made;
    for (int i = 0; i < 150; ++i)
        made << new Param(b, QStringLiteral("n%1").arg(i));
    // The second round asks again for names that the first has already looked up, so answers taken
    // from the cache are checked as well as fresh searches. The last name made is n149, hence n150
    // must still fail.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 150; ++i)
            ASSERT_EQ(b->child(QStringLiteral("n%1").arg(i)), made[i]);
    }
    EXPECT_THROW(b->child(QStringLiteral("n150")), ParamException);
}

// Forty children plus the x from the set-up, looked up with findChild(). Whatever the node uses to
// find a name among many children has to follow a rename, a second child of the same name, a
// change of order and a deletion.
TEST_F(ParamNodeTest, lookupsInNodesWithManyChildrenFollowRenamesDuplicatesAndOrder)
{
    ParamLocker locker;
    QList<Param *> made;
    for (int i = 0; i < 40; ++i)
        made << new Param(b, QStringLiteral("c%1").arg(i));
    EXPECT_EQ(b->findChild(QStringLiteral("c39")), made[39]);
    made[5]->setObjectName(QStringLiteral("renamed"));
    EXPECT_EQ(b->findChild(QStringLiteral("renamed")), made[5]);
    EXPECT_EQ(b->findChild(QStringLiteral("c5")), nullptr);

    Param *twin = new Param(b, QStringLiteral("c7"));
    EXPECT_EQ(b->findChild(QStringLiteral("c7")), made[7]) << "the first of two equal names wins";
    // Order before the move is made[7], then twin at the end. The move puts made[7] behind twin,
    // so twin becomes the first match without a change to either name.
    b->moveChildToEnd(made[7]);
    EXPECT_EQ(b->findChild(QStringLiteral("c7")), twin) << "order decides between equal names";
    delete twin;
    EXPECT_EQ(b->findChild(QStringLiteral("c7")), made[7]);
    delete made[10];
    EXPECT_EQ(b->findChild(QStringLiteral("c10")), nullptr);
    // The name of a deleted child is free again, and a node attached later must be found under it.
    Param *stranger = new Param(nullptr, QStringLiteral("c10"));
    stranger->setParentParam(b);
    EXPECT_EQ(b->findChild(QStringLiteral("c10")), stranger);
}

TEST_F(ParamNodeTest, childLookupInNodesWithManyChildrenFollowsRemovalsRenamesAndOrder)
{
    ParamLocker locker;
    QList<Param *> made;
    for (int i = 0; i < 40; ++i)
        made << new Param(b, QStringLiteral("c%1").arg(i));
    // Each name is looked up once here, so that the changes below meet remembered answers and not
    // first searches.
    for (int i = 0; i < 40; ++i)
        ASSERT_EQ(b->child(QStringLiteral("c%1").arg(i)), made[i]);

    delete made[5];
    EXPECT_FALSE(b->hasChild(QStringLiteral("c5")));
    EXPECT_EQ(ParamSys::findByPath(QStringLiteral("/b/c5")), nullptr);
    Param *stranger = new Param(nullptr, QStringLiteral("c5"));
    stranger->setParentParam(b);
    EXPECT_EQ(b->child(QStringLiteral("c5")), stranger);

    // made[6] was remembered as c6 above, so the rename must both drop that entry and make the new
    // name findable.
    made[6]->setObjectName(QStringLiteral("moved"));
    EXPECT_EQ(b->child(QStringLiteral("moved")), made[6]);
    EXPECT_FALSE(b->hasChild(QStringLiteral("c6"))) << "a renamed child answers to its new name only";

    Param *twin = new Param(b, QStringLiteral("c7"));
    EXPECT_EQ(b->child(QStringLiteral("c7")), made[7]) << "the first of two equal names wins";
    b->moveChildToEnd(made[7]);
    EXPECT_EQ(b->child(QStringLiteral("c7")), twin) << "order decides between equal names";
    delete twin;
    EXPECT_EQ(b->child(QStringLiteral("c7")), made[7]);
}

// Runs once with a node that has no children when the lookup fails, and once with forty. Both must
// keep the failure across a rename and drop it when a child of that name is attached.
TEST_F(ParamNodeTest, failureRememberedInANodeWithManyChildrenOutlastsARename)
{
    // The failure is remembered in a node without children or among many.
    for (const int before : {0, 40}) {
        ParamLocker locker;
        Param *node = new Param(root(), QStringLiteral("node"));
        QList<Param *> made;
        for (int i = 0; i < before; ++i)
            made << new Param(node, QStringLiteral("c%1").arg(i));
        EXPECT_THROW(node->child(QStringLiteral("late")), ParamException) << before;
        // Made under another name and then renamed, because attaching a child already called
        // "late" would clear the failure that the test wants to keep.
        made << new Param(node, QStringLiteral("early"));
        made.last()->setObjectName(QStringLiteral("late"));
        // With before at 0, made holds one node here and c1 to c39 follow, so the node grows to
        // many children after the failure. With before at 40, made already holds 41 nodes and the
        // loop does nothing. In both cases made[before] is the renamed node.
        for (int i = made.size(); i < 40; ++i)
            made << new Param(node, QStringLiteral("c%1").arg(i));
        EXPECT_THROW(node->child(QStringLiteral("late")), ParamException)
            << before << ": renaming does not clear a remembered failure";
        EXPECT_EQ(ParamSys::findByPath(QStringLiteral("/node/late")), nullptr) << before;
        // findChild() searches without regard to remembered failures, so it finds the node that
        // child() still denies.
        EXPECT_EQ(node->findChild(QStringLiteral("late")), made[before]) << before;
        // The new node of this name comes last, so the search that it sets off returns the renamed
        // one before it.
        new Param(node, QStringLiteral("late"));
        EXPECT_EQ(node->child(QStringLiteral("late")), made[before])
            << before << ": attaching a child of the name searches again";
        // The next round looks up "/node/late" again, and a node left over from this round would
        // be found first.
        delete node;
    }
}

TEST_F(ParamNodeTest, missingChildMessageNamesNodeAndName)
{
    ParamLocker locker;
    try {
        y->child(QStringLiteral("nope"));
        // Reached when nothing was thrown. FAIL() records the failure and returns from the test,
        // so it does not end up in the handler below.
        FAIL();
    } catch (const ParamException &e) {
        EXPECT_EQ(e.code(), HException::TreeAccess);
        EXPECT_EQ(e.node(), y);
        EXPECT_TRUE(e.message().contains(QStringLiteral("/a/y")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("nope")));
    }
}

// One path and the node it should lead to, compared as text so that a failing case prints
// something readable.
struct PathCase
{
    const char *path;
    const char *expected; // path of the node found, or null
};

// Between slashes a path may hold more than names: "#n" takes the child at index n, "~" is
// followed by a regular expression, "@" picks a special child, and "." ends the path.
TEST_F(ParamNodeTest, pathLanguage)
{
    {
        ParamLocker locker;
        // "b/@" must skip x and take pickSel, the earlier of these two. The children of a offer no
        // such node, so "a/@" stays at a and "a/@/x" goes on from there.
        new Param(b, QStringLiteral("pickSel"));
        new Param(b, QStringLiteral("otherSel"));
    }
    // An index that is negative, no number or too large finds nothing. The value
    // 18446744073709551617 is two to the power of 64 plus 1, so a parser that wraps at 64 bits
    // would read it as 1 and wrongly return y. With "." the rest is ignored, as in "a/./anything",
    // but a part that fails before it still gives null.
    const PathCase cases[] = {
        {"a/#0", "/a/x"},
        {"a/#1/#0", "/a/y/z"},
        {"a/#2", nullptr},
        {"a/#-1", nullptr},
        {"a/#x", nullptr},
        {"a/#99999999999999999999", nullptr},
        {"a/#18446744073709551617", nullptr},
        {"a/~^y$/z", "/a/y/z"},
        {"a/~q", nullptr},
        {"b/@", "/b/pickSel"},
        {"a/@", "/a"},
        {"a/@/x", "/a/x"},
        {"a/./anything", "/a"},
        {"a/nothing/./x", nullptr},
    };
    for (const PathCase &c : cases) {
        Param *found = ParamSys::findByPath(QString::fromLatin1(c.path));
        if (!c.expected) {
            EXPECT_EQ(found, nullptr) << c.path;
        } else {
            // The null check keeps a failed lookup from being dereferenced and lets the case show
            // up as "(null)".
            EXPECT_EQ(found ? found->path() : QStringLiteral("(null)"), QString::fromLatin1(c.expected)) << c.path;
        }
    }
    ParamLocker locker;
    // findByParts() takes the parts as they are. An empty part finds nothing here, while
    // findByPath() drops the one in "a//y/z/".
    QStringList withEmptyPart{QStringLiteral("a"), QString(), QStringLiteral("x")};
    EXPECT_EQ(root()->findByParts(withEmptyPart), nullptr);
}

// The first argument is the target, the second the node to start from. From /a/y/z it takes three
// steps up to the root and then b/x down.
TEST_F(ParamNodeTest, relativePathGoesUpAtMostFourLevels)
{
    ParamLocker locker;
    EXPECT_EQ(Param::relativePath(bx, z), QStringLiteral("../../../b/x"));
    Param *deep = b;
    for (int i = 0; i < 4; ++i)
        deep = new Param(deep, QStringLiteral("d%1").arg(i));
    // base four levels below the common ancestor /b
    EXPECT_EQ(Param::relativePath(bx, deep), QStringLiteral("../../../../x"));
    // From here /b is five levels up. That is more than four, so the absolute path is returned.
    Param *deeper = new Param(deep, QStringLiteral("d4"));
    EXPECT_EQ(Param::relativePath(bx, deeper), QStringLiteral("/b/x"));
}

TEST_F(ParamNodeTest, reparentingKeepsParentAndChildrenInStep)
{
    ParamLocker locker;
    x->setParentParam(a);
    EXPECT_EQ(a->childCount(), 2) << "same parent: no effect";
    // One call has to update both ends: x leaves the child list of a, is appended to that of b,
    // and reports b as its parent.
    x->setParentParam(b);
    EXPECT_EQ(x->parentParam(), b);
    EXPECT_EQ(a->children(), QList<Param *>{y});
    EXPECT_EQ(b->children().last(), x);
    x->setParentParam(nullptr);
    EXPECT_EQ(x->parentParam(), nullptr);
    EXPECT_FALSE(b->children().contains(x));
    // A node without a parent has no one to delete it, so the test does so itself.
    delete x;
}

// z lies below a, but as a grandchild. It is refused with an exception, and the order y, x from
// the move before stays as it was.
TEST_F(ParamNodeTest, moveChildToEndRefusesAStranger)
{
    ParamLocker locker;
    a->moveChildToEnd(x);
    EXPECT_EQ(a->children(), (QList<Param *>{y, x}));
    try {
        a->moveChildToEnd(z);
        FAIL();
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::Internal);
        EXPECT_EQ(a->children(), (QList<Param *>{y, x}));
    }
}

// The search looks at the children of each ancestor on the way up. For z that gives a's own x and
// not the one under b, while b itself turns up as a child of the root.
TEST_F(ParamNodeTest, findInAncestorsSearchesUpwardsAndThrowsAtTheTop)
{
    ParamLocker locker;
    EXPECT_EQ(z->findInAncestors(QStringLiteral("x")), x);
    EXPECT_EQ(z->findInAncestors(QStringLiteral("b")), b);
    EXPECT_EQ(z->findInAncestors(QStringLiteral("a")), a) << "an ancestor's own name counts";
    try {
        z->findInAncestors(QStringLiteral("nowhere"));
        FAIL();
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::MissingElement);
        EXPECT_TRUE(e.message().contains(QStringLiteral("nowhere")));
    }
}

// Writes a line when its destruction is announced and another when it happens. The log belongs to
// the caller and must outlive the node.
class RecordingNode : public Param
{
public:
    RecordingNode(Param *parent, const QString &name, QStringList *log)
        : Param(parent, name)
        , m_log(log)
    {
    }
    ~RecordingNode() override { *m_log << QStringLiteral("delete ") + objectName(); }
    void beginDestruction() override
    {
        // Logged ahead of the base call, which passes the announcement on to the children, so a
        // parent's line precedes theirs. The check keeps a repeated announcement out of the log.
        if (!isBeingDestroyed())
            *m_log << QStringLiteral("begin ") + objectName();
        Param::beginDestruction();
    }

private:
    QStringList *m_log;
};

TEST_F(ParamNodeTest, destructionWarnsTheWholeSubtreeFirstAndDeletesLastChildFirst)
{
    QStringList log;
    ParamLocker locker;
    auto *top = new RecordingNode(b, QStringLiteral("top"), &log);
    new RecordingNode(top, QStringLiteral("first"), &log);
    auto *second = new RecordingNode(top, QStringLiteral("second"), &log);
    new RecordingNode(second, QStringLiteral("leaf"), &log);
    // Called explicitly because a virtual call made from the destructor of Param no longer reaches
    // the override in RecordingNode, and "begin top" would be missing.
    top->beginDestruction();
    delete top;
    // A node's own destructor body runs before its children go.
    EXPECT_EQ(log,
              (QStringList{"begin top", "begin first", "begin second", "begin leaf", "delete top", "delete second",
                           "delete leaf", "delete first"}));
    EXPECT_EQ(b->children(), QList<Param *>{bx});
}

// A node whose children are made at the first look at them: a few of its
// own, then "late0" to "late2", each with a child of its own.
class DeferringNode : public Param
{
public:
    DeferringNode(Param *parent, const QString &name)
        : Param(parent, name)
    {
        new Param(this, QStringLiteral("own"));
        // Only announces further children. makeDeferredChildren() runs later, at the first access
        // that needs them.
        deferChildren();
    }

    // Counts the calls of makeDeferredChildren(); the tests expect 0 before the first look and 1
    // ever after.
    int made = 0;

protected:
    void makeDeferredChildren() override
    {
        ++made;
        // Each round makes a late node under this one and gives it a child "inner". With "own" at
        // index 0 the late nodes take 1 to 3, so late1 sits at index 2.
        for (int i = 0; i < 3; ++i)
            new Param(new Param(this, QStringLiteral("late%1").arg(i)), QStringLiteral("inner"));
    }
};

TEST_F(ParamNodeTest, deferredChildrenAreMadeOnceAtTheFirstLookAfterTheNodesOwn)
{
    struct Look
    {
        const char *what;
        std::function<Param *(DeferringNode *)> look;
    };
    // Each entry is the very first access to a fresh node and must return late1. The entries for
    // childCount and hasChild return null if the count or the answer was given before the late
    // children existed.
    const std::vector<Look> looks = {
        {"children", [](DeferringNode *n) { return n->children().value(2); }},
        {"childCount", [](DeferringNode *n) { return n->childCount() == 4 ? n->childAt(2) : nullptr; }},
        {"childAt", [](DeferringNode *n) { return n->childAt(2); }},
        {"child", [](DeferringNode *n) { return n->child(QStringLiteral("late1")); }},
        {"hasChild", [](DeferringNode *n) { return n->hasChild(QStringLiteral("late1")) ? n->childAt(2) : nullptr; }},
        {"findChild", [](DeferringNode *n) { return n->findChild(QStringLiteral("late1")); }},
        {"path", [](DeferringNode *) { return ParamSys::findByPath(QStringLiteral("/d/late1")); }},
        {"path through",
         [](DeferringNode *) { return ParamSys::findByPath(QStringLiteral("/d/late1/inner"))->parentParam(); }},
        {"path by index", [](DeferringNode *) { return ParamSys::findByPath(QStringLiteral("/d/#2")); }},
        {"path by pattern", [](DeferringNode *) { return ParamSys::findByPath(QStringLiteral("/d/~late1")); }},
    };
    for (const Look &look : looks) {
        ParamLocker locker;
        auto *node = new DeferringNode(root(), QStringLiteral("d"));
        Param *found = look.look(node);
        // Checked before the children() call below, which would make the children itself and hide
        // a look that failed to.
        EXPECT_EQ(node->made, 1) << look.what;
        ASSERT_EQ(node->children().size(), 4) << look.what;
        EXPECT_EQ(node->childAt(0)->objectName(), QStringLiteral("own")) << look.what;
        ASSERT_TRUE(found) << look.what;
        EXPECT_EQ(found->objectName(), QStringLiteral("late1")) << look.what;
        EXPECT_EQ(node->made, 1) << look.what << ": made once";
        delete node;
    }
}

// Checking validity, reading the stamp, suspending, resuming and writing debug XML visit the tree
// for its own purposes. None of them may count as a first look, or deferring would gain nothing.
TEST_F(ParamNodeTest, theTreesOwnPassesLeaveDeferredChildrenUnmade)
{
    ParamLocker locker;
    auto *node = new DeferringNode(a, QStringLiteral("d"));
    EXPECT_TRUE(a->isValid());
    a->modificationStamp(true);
    a->suspend();
    a->resume();
    {
        XmlSnapshot snapshot(a, XmlDebug);
    }
    EXPECT_EQ(node->made, 0);
    delete node;
    EXPECT_EQ(a->childCount(), 2) << "deleted with its own child only";
}

TEST_F(ParamNodeTest, deferredChildrenMadeLateAreNoNewerThanTheNodeAndShareItsSuspension)
{
    ParamLocker locker;
    auto *node = new DeferringNode(a, QStringLiteral("d"));
    const quint64 before = a->modificationStamp(true);
    node->suspend();
    // This look makes the children while their node is already suspended. They and their inner
    // nodes must come out suspended too, and the one resume() below must reach down to them.
    ASSERT_EQ(node->childCount(), 4);
    EXPECT_EQ(a->modificationStamp(true), before) << "a look is no change";
    for (int i = 1; i < 4; ++i) {
        Param *late = node->childAt(i);
        EXPECT_TRUE(late->isSuspended()) << i;
        EXPECT_TRUE(late->childAt(0)->isSuspended()) << i;
    }
    node->resume();
    EXPECT_FALSE(node->childAt(3)->childAt(0)->isSuspended());
}

// With two children, index 2 is the first one out of range. The index -1 is compared as an
// unsigned 32-bit number, so the message shows 4294967295.
TEST_F(ParamNodeTest, childAtChecksTheRangeUnsigned)
{
    ParamLocker locker;
    EXPECT_EQ(a->childAt(1), y);
    try {
        a->childAt(2);
        FAIL();
    } catch (const ParamException &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("2")));
    }
    try {
        a->childAt(-1);
        FAIL();
    } catch (const ParamException &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("4294967295")));
    }
}

// The root has an empty path, so the message has to identify it by the text "System".
TEST_F(ParamNodeTest, requireParentThrowsForTheRoot)
{
    ParamLocker locker;
    EXPECT_EQ(z->requireParent(), y);
    try {
        root()->requireParent();
        FAIL();
    } catch (const HException &e) {
        EXPECT_EQ(e.code(), HException::MissingElement);
        EXPECT_TRUE(e.message().contains(QStringLiteral("System")));
    }
}

// A node made without a name gets a generated one of 15 characters. For display the leading
// underscore goes and the inner ones become blanks, until setKeyBytes() supplies a text of its
// own. Of the two refused paths one has a part that starts with a digit, the other a blank.
TEST_F(ParamNodeTest, namesAndTexts)
{
    ParamLocker locker;
    Param unnamed(nullptr, QString());
    EXPECT_EQ(unnamed.objectName().size(), 15);
    Param styled(nullptr, QStringLiteral("_probe_angle"));
    EXPECT_EQ(styled.untranslatedName(), QStringLiteral("probe angle"));
    EXPECT_EQ(styled.displayName(), QStringLiteral("probe angle"));
    styled.setKeyBytes(QStringLiteral("Probe angle"));
    EXPECT_EQ(styled.displayName(), QStringLiteral("Probe angle"));
    EXPECT_TRUE(Param::isValidPathText(QStringLiteral("/files/a_1/config.x-2")));
    EXPECT_FALSE(Param::isValidPathText(QStringLiteral("files/1abc")));
    EXPECT_FALSE(Param::isValidPathText(QStringLiteral("files/a b")));
}

TEST_F(ParamNodeTest, disabledParentDisablesItsSubtree)
{
    class Gate : public Param
    {
    public:
        using Param::Param;
        // A null argument asks about the gate itself, any other about the given child. Only the
        // child called "off" is refused.
        bool isEnabled(const Param *asking) const override
        {
            return asking == nullptr || asking->objectName() != QLatin1String("off");
        }
    };
    ParamLocker locker;
    Gate gate(nullptr, QStringLiteral("gate"));
    Param off(&gate, QStringLiteral("off"));
    Param on(&gate, QStringLiteral("on"));
    Param below(&off, QStringLiteral("below"));
    EXPECT_FALSE(off.isEnabled());
    // Nothing was switched off on "below" itself; it is inactive because its parent "off" is
    // disabled by the gate.
    EXPECT_FALSE(below.isActive());
    EXPECT_TRUE(on.isEditable());
    on.setActive(false);
    EXPECT_FALSE(on.isActive());
    // A parent deletes the children it still has, but these nodes are local variables. Detaching
    // them leaves each one to its own scope.
    below.setParentParam(nullptr);
    off.setParentParam(nullptr);
    on.setParentParam(nullptr);
}

// Ordinary parts must log nothing at all, while a part with a bar in it must be quoted in the
// logged text.
TEST_F(ParamNodeTest, checkPathPartsWarnsOnlyAboutMarkerText)
{
    ParamLocker locker;
    EXPECT_EQ(loggedText(2,
                         [&] {
                             a->checkPathParts({{QStringLiteral("files"), QStringLiteral("config")}});
                         }),
              std::string());
    EXPECT_NE(loggedText(2,
                         [&] {
                             a->checkPathParts({{QStringLiteral("files"), QStringLiteral("a | b")}});
                         })
                  .find("a | b"),
              std::string::npos);
}

} // namespace
