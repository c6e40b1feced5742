// The edit-state signal of a node reaches the nodes constructed under it as
// one signal-to-signal connection per child would carry it: in the order of
// the connections, with the changes made during an emission, after a move to
// another parent, a destruction of the sender, a cut connection and across
// threads.
#include "common/paramtreefixture.h"

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <vector>

using namespace hmi::param;

namespace {

class EditStateRelayTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        parent = new Param(root(), QStringLiteral("parent"));
        other = new Param(root(), QStringLiteral("other"));
    }

    // Each emission of the node's signal appends the name to the log.
    void record(Param *node, const QString &name)
    {
        QObject::connect(node, &Param::editStateChanged, node, [this, name] { log << name; });
    }

    // A change of the node's edit state, which emits its signal once.
    void toggle(Param *node)
    {
        ParamLocker locker;
        node->setEditState(node->editState() == Param::LockedEdit ? Param::InheritEdit : Param::LockedEdit);
    }

    Param *parent = nullptr;
    Param *other = nullptr;
    QStringList log;
};

// Receivers connected to the parent between the children's constructions
// come between them; a child's own child comes before the receivers that
// connected to the child after it was constructed.
TEST_F(EditStateRelayTest, childrenComeAmongTheParentsReceiversInConstructionOrder)
{
    ParamLocker locker;
    record(parent, QStringLiteral("R1"));
    auto *c1 = new Param(parent, QStringLiteral("c1"));
    auto *c2 = new Param(parent, QStringLiteral("c2"));
    auto *g = new Param(c1, QStringLiteral("g"));
    record(parent, QStringLiteral("R2"));
    record(parent, QStringLiteral("R3"));
    auto *c3 = new Param(parent, QStringLiteral("c3"));
    record(parent, QStringLiteral("R4"));
    record(g, QStringLiteral("g"));
    record(c1, QStringLiteral("c1"));
    record(c2, QStringLiteral("c2"));
    record(c3, QStringLiteral("c3"));
    toggle(parent);
    EXPECT_EQ(log, QStringList({"R1", "g", "c1", "c2", "R2", "R3", "c3", "R4"}));
    log.clear();
    toggle(c1);
    EXPECT_EQ(log, QStringList({"g", "c1"}));
}

// A child constructed during the emission is reached from the next one on;
// a child destroyed during it is skipped.
TEST_F(EditStateRelayTest, anEmissionSkipsChildrenDestroyedAndMadeMeanwhile)
{
    ParamLocker locker;
    auto *c1 = new Param(parent, QStringLiteral("c1"));
    auto *c2 = new Param(parent, QStringLiteral("c2"));
    auto *c3 = new Param(parent, QStringLiteral("c3"));
    Param *made = nullptr;
    QObject::connect(c1, &Param::editStateChanged, c1, [&] {
        if (made)
            return;
        delete c2;
        made = new Param(parent, QStringLiteral("made"));
        record(made, QStringLiteral("made"));
    });
    record(c3, QStringLiteral("c3"));
    toggle(parent);
    EXPECT_EQ(log, QStringList({"c3"}));
    log.clear();
    toggle(parent);
    EXPECT_EQ(log, QStringList({"c3", "made"}));
}

// Destroying most children of a block, in no particular order, and then
// more of those left: the others are reached in order, and a child
// constructed afterwards after them.
TEST_F(EditStateRelayTest, theChildrenLeftAreReachedInOrderAfterManyAreDestroyed)
{
    ParamLocker locker;
    std::vector<Param *> children;
    for (int i = 0; i < 12; ++i) {
        children.push_back(new Param(parent, QStringLiteral("c%1").arg(i)));
        record(children.back(), QString::number(i));
    }
    for (const int i : {3, 1, 7, 2, 9, 4, 10})
        delete children[std::size_t(i)];
    toggle(parent);
    EXPECT_EQ(log, QStringList({"0", "5", "6", "8", "11"}));
    log.clear();
    delete children[6];
    delete children[0];
    record(new Param(parent, QStringLiteral("late")), QStringLiteral("late"));
    toggle(parent);
    EXPECT_EQ(log, QStringList({"5", "8", "11", "late"}));
}

// A child moved to another parent still follows the one it was constructed
// under, until that one is destroyed.
TEST_F(EditStateRelayTest, aMovedChildFollowsTheParentItWasConstructedUnder)
{
    ParamLocker locker;
    auto *moved = new Param(parent, QStringLiteral("moved"));
    record(moved, QStringLiteral("moved"));
    moved->setParentParam(other);
    toggle(other);
    EXPECT_TRUE(log.isEmpty());
    toggle(parent);
    EXPECT_EQ(log, QStringList({"moved"}));
    log.clear();
    delete parent;
    toggle(moved);
    EXPECT_EQ(log, QStringList({"moved"}));
    log.clear();
    toggle(other);
    EXPECT_TRUE(log.isEmpty());
}

// A receiver that destroys the sender ends the emission: the children it has
// not reached yet are not reached, though they live on elsewhere.
TEST_F(EditStateRelayTest, destroyingTheSenderDuringItsEmissionReachesNoFurtherChild)
{
    ParamLocker locker;
    std::vector<Param *> children;
    for (int i = 0; i < 4; ++i) {
        children.push_back(new Param(parent, QStringLiteral("c%1").arg(i)));
        children.back()->setParentParam(other);
        record(children.back(), QString::number(i));
    }
    QObject::connect(children[1], &Param::editStateChanged, children[1], [this] { delete parent; });
    QObject::connect(children[2], &Param::editStateChanged, children[2], [this] { delete parent; });
    toggle(parent);
    EXPECT_EQ(log, QStringList({"0", "1"}));
    log.clear();
    toggle(children[3]);
    EXPECT_EQ(log, QStringList({"3"}));
}

// Cutting the receivers of the parent's signal cuts the existing children
// off; children constructed afterwards are reached again. The parent may
// have had another receiver before its first child or not.
TEST_F(EditStateRelayTest, aCutConnectionReachesOnlyChildrenConstructedAfterIt)
{
    ParamLocker locker;
    record(other, QStringLiteral("receiver"));
    for (Param *sender : {parent, other}) {
        for (const char *name : {"before1", "before2"})
            record(new Param(sender, QLatin1String(name)), QLatin1String(name));
        QObject::disconnect(sender, &Param::editStateChanged, nullptr, nullptr);
        for (const char *name : {"after1", "after2"})
            record(new Param(sender, QLatin1String(name)), QLatin1String(name));
        toggle(sender);
        EXPECT_EQ(log, QStringList({"after1", "after2"})) << qPrintable(sender->objectName());
        log.clear();
    }
}

// A child living in another thread emits the signal in that thread, through
// its event loop, as an automatic connection has it.
TEST_F(EditStateRelayTest, aChildInAnotherThreadEmitsTheSignalInItsThread)
{
    Param *child = nullptr;
    {
        ParamLocker locker;
        new Param(parent, QStringLiteral("first"));
        child = new Param(parent, QStringLiteral("child"));
    }
    QThread worker;
    worker.start();
    child->moveToThread(&worker);
    std::atomic<QThread *> deliveredIn{nullptr};
    // Direct: the thread that emits the child's signal runs it.
    QObject::connect(
        child, &Param::editStateChanged, child, [&deliveredIn] { deliveredIn = QThread::currentThread(); },
        Qt::DirectConnection);
    toggle(parent);
    EXPECT_EQ(deliveredIn.load(), nullptr) << "delivered at once";
    QDeadlineTimer deadline(5000);
    while (!deliveredIn.load() && !deadline.hasExpired())
        QThread::msleep(2);
    EXPECT_EQ(deliveredIn.load(), &worker);
    QThread *const main = QThread::currentThread();
    QMetaObject::invokeMethod(
        child, [child, main] { child->moveToThread(main); }, Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
}

} // namespace
