/*
 * Checks the lookup of a child by index together with the class it must have, in a throwing form
 * and a form that can answer null. A child of another class throws from both forms; they differ
 * only for an index without a child. The holder's children get indexes 0 to 2 in the order they
 * are made.
 */
#include "param/core/typedchildat.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"

#include "common/paramtreefixture.h"
#include "common/testleaves.h"

namespace {

using namespace hmi::param;
using testing_leaves::IntLeaf;
using testing_leaves::RealLeaf;

// root / holder / { count (int), level (real), group }
class TypedChildAtTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        holder = new Param(root(), QStringLiteral("holder"));
        count = new IntLeaf(holder, QStringLiteral("count"));
        level = new RealLeaf(holder, QStringLiteral("level"));
        group = new Param(holder, QStringLiteral("group"));
    }

    Param *holder = nullptr;
    IntLeaf *count = nullptr;
    RealLeaf *level = nullptr;
    Param *group = nullptr;
};

TEST_F(TypedChildAtTest, answersTheChildAsItsClassOrAsABaseOfIt)
{
    ParamLocker locker;
    EXPECT_EQ(typedChildAt<IntLeaf>(holder, 0), count);
    EXPECT_EQ(typedChildAt<Leaf>(holder, 1), level) << "a base class of the child is a match";
    EXPECT_EQ(typedChildAt<Param>(holder, 2), group);
    EXPECT_EQ(typedChildAtOrNull<RealLeaf>(holder, 1), level);
}

TEST_F(TypedChildAtTest, childOfAnotherClassThrowsNamingPathIndexAndBothClasses)
{
    ParamLocker locker;
    struct Case
    {
        std::function<void()> call;
        // The class the child really has, as opposed to the one the call asks for.
        QString found;
        QString index;
    };
    const Case cases[] = {
        {[this] { typedChildAt<RealLeaf>(holder, 0); }, staticTypeName<IntLeaf>(), QStringLiteral("0")},
        {[this] { typedChildAt<Leaf>(holder, 2); }, staticTypeName<Param>(), QStringLiteral("2")},
        {[this] { typedChildAtOrNull<IntLeaf>(holder, 1); }, staticTypeName<RealLeaf>(), QStringLiteral("1")},
    };
    for (const Case &c : cases) {
        // The cases ask for different classes, so the exception is caught by the base they share.
        try {
            c.call();
            ADD_FAILURE() << "no exception for index " << c.index.toStdString();
        } catch (const ParamTypeExceptionBase &e) {
            const QString text = e.message();
            EXPECT_TRUE(text.contains(holder->path())) << text.toStdString();
            // The word before the number keeps a digit elsewhere in the text from passing as the
            // index.
            EXPECT_TRUE(text.contains(QStringLiteral("index ") + c.index)) << text.toStdString();
            EXPECT_TRUE(text.contains(c.found)) << text.toStdString();
        }
    }
    try {
        typedChildAt<RealLeaf>(holder, 0);
    } catch (const ParamTypeException<RealLeaf> &e) {
        EXPECT_TRUE(e.message().contains(staticTypeName<RealLeaf>())) << "the expected class is named too";
    }
}

TEST_F(TypedChildAtTest, indexOutsideTheChildrenThrowsOrAnswersNull)
{
    ParamLocker locker;
    // With three children the valid indexes are 0 to 2, so -1 and 3 are the nearest misses on
    // either side.
    for (int index : {-1, 3, 1000}) {
        EXPECT_THROW(typedChildAt<Param>(holder, index), ParamException) << index;
        EXPECT_EQ(typedChildAtOrNull<Param>(holder, index), nullptr) << index;
    }
    // With no children even index 0 is outside.
    EXPECT_EQ(typedChildAtOrNull<Param>(group, 0), nullptr) << "a node without children";
}

} // namespace
