// What every computed leaf answers about itself: its value kind, its lazy
// read under the lock and its XML form, which carries the value only in the
// full dump.

#include "common/paramtreefixture.h"

#include "param/core/xmlsnapshot.h"
#include "param/enums/enumleafinstances.h"
#include "param/enums/enumtypes.h"
#include "param/values/computedleaf.h"
#include "param/values/doubleleaftheta.h"
#include "param/values/intvalueleaf.h"
#include "param/values/realvalueleaves.h"
#include "param/values/valueleaf.h"

#include <QDomElement>

#include <atomic>
#include <chrono>
#include <thread>

using namespace hmi::param;

namespace {

// Twice its input.
class Doubled : public ComputedLeaf<int>
{
public:
    // Takes the input as a pointer that it does not own; the fixture makes both nodes under the
    // same root.
    Doubled(Param *parent, const QString &name, IntValueLeaf *input)
        : ComputedLeaf<int>(parent, name)
        , m_input(input)
    {
        // Registers the input as a dependency, so that a change of it makes the next read compute
        // again.
        addDependency(input);
    }

    bool recompute() override
    {
        // Counts the calls, which lets a test tell a fresh computation from a value that was kept.
        ++computations;
        // The result is handed over through setComputedValue, while the return value reports
        // success. The input is converted to int before doubling, so 4 gives 8.
        setComputedValue(2 * int(m_input->value()));
        return true;
    }

    int computations = 0;

private:
    IntValueLeaf *m_input;
};

// Succeeds without setting a value, which is enough where a test asks for the kind of the leaf and
// not for its content.
template <typename X>
class Constant : public ComputedLeaf<X>
{
public:
    using ComputedLeaf<X>::ComputedLeaf;
    bool recompute() override { return true; }
};

class ComputedLeafMembersTest : public ParamTreeTest
{
protected:
    // The input is made first because Doubled needs it in its constructor. Nothing is read here,
    // so each test starts with no computation done.
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        input = new IntValueLeaf(root(), QStringLiteral("input"), 4u);
        doubled = new Doubled(root(), QStringLiteral("doubled"), input);
    }

    IntValueLeaf *input = nullptr;
    Doubled *doubled = nullptr;
};

// Covers an integer, a real, an enum and a DoubleLeafTheta as value types, since the answer comes
// from the template and must not depend on its argument.
TEST_F(ComputedLeafMembersTest, everyInstanceAnswersTheComputedValueKind)
{
    ParamLocker locker;
    const Param *leaves[] = {
        doubled,
        new Constant<double>(root(), QStringLiteral("real")),
        new Constant<SevenWayChoiceC>(root(), QStringLiteral("kind")),
        new Constant<DoubleLeafTheta>(root(), QStringLiteral("theta")),
    };
    for (const Param *leaf : leaves)
        EXPECT_EQ(leaf->typeCategory(), ComputedLeafValueKind) << leaf->objectName().toStdString();
    EXPECT_EQ(input->typeCategory(), LeafValueKind) << "a stored leaf keeps the base's kind";
}

TEST_F(ComputedLeafMembersTest, onlyTheFullDumpWritesTheValue)
{
    ParamLocker locker;
    // Reading before the loop computes the value once, 2 times 4. The five dumps that follow must
    // leave the counter at 1.
    EXPECT_EQ(doubled->value(), 8);
    for (XmlMode mode : {XmlFromFile, XmlNormal, XmlIdentity, XmlObservation, XmlDebug}) {
        SCOPED_TRACE(int(mode));
        XmlSnapshot snapshot(doubled, mode);
        const QDomElement element = snapshot.documentElement();
        ASSERT_EQ(element.tagName(), QStringLiteral("doubled")) << snapshot.toString().toStdString();
        // XmlDebug is the one mode of the five that may carry the value; the others still write
        // the element under the leaf's name.
        EXPECT_EQ(element.hasAttribute(QStringLiteral("value")), mode == XmlDebug);
        if (mode == XmlDebug) {
            EXPECT_EQ(element.attribute(QStringLiteral("value")), QStringLiteral("8"));
        }
    }
    EXPECT_EQ(doubled->computations, 1) << "writing computes nothing beyond the read";
}

TEST_F(ComputedLeafMembersTest, aSuccessfulReadAcknowledgesTheTriggerWithTheNewestStamp)
{
    ParamLocker locker;
    input->setValue(5u);
    // Drawn after the change and before the read, so a larger stamp on the trigger can come only
    // from the read itself.
    const quint64 before = ParamSys::nextStamp();
    EXPECT_EQ(doubled->value(), 10);
    EXPECT_GT(doubled->trigger()->modificationStamp(), before);
    EXPECT_FALSE(doubled->trigger()->isFired());
    EXPECT_FALSE(doubled->isDirty());
}

// The input changes to 6 under the lock, so the waiting read has to compute anew and sees 12. The
// results are atomics because two threads use them.
TEST_F(ComputedLeafMembersTest, aReadFromAnotherThreadWaitsUntilTheLockIsReleased)
{
    std::atomic<bool> done{false};
    std::atomic<int> seen{0};
    // Declared outside the locked block so that it can be joined after the lock is gone.
    std::thread reader;
    {
        ParamLocker locker;
        input->setValue(6u);
        reader = std::thread([&] {
            seen = doubled->value();
            done = true;
        });
        // Gives the reader time to reach the lock. A thread that starts late leaves done false as
        // well, so slow scheduling cannot make the check fail.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(done) << "the reader must wait for the lock";
    }
    // Joining inside the block above would deadlock, with this thread holding the lock that the
    // reader waits for.
    reader.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(seen, 12);
}

} // namespace
