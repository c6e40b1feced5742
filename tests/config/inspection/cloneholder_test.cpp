/*
 * Follows an owned, cloneable object through assignment, emptying and release by counting live
 * objects. Constructors, also those that clone() calls, add to a shared counter and destructors
 * take away, so the count must be 0 after the inner scope.
 */
#include "config/inspection/cloneholder.h"

#include <gtest/gtest.h>

namespace {

// An object that counts the live copies of its kind.
struct Counted
{
    explicit Counted(int v, int *live)
        : value(v)
        , alive(live)
    {
        ++*alive;
    }
    virtual ~Counted() { --*alive; }
    virtual Counted *clone() const { return new Counted(value, alive); }

    int value;
    int *alive;
};

struct DerivedCounted : Counted
{
    using Counted::Counted;
    Counted *clone() const override { return new DerivedCounted(value, alive); }
};

TEST(CloneHolderTest, assigningClonesTheSourceAndAnEmptySourceChangesNothing)
{
    int alive = 0;
    {
        CloneHolder<Counted> target(new Counted(1, &alive));
        const CloneHolder<Counted> empty;
        Counted *kept = target.get();
        EXPECT_EQ(&assignClone(target, empty), &target);
        EXPECT_EQ(target.get(), kept) << "an empty source keeps the target's object";

        const CloneHolder<Counted> source(new DerivedCounted(2, &alive));
        assignClone(target, source);
        EXPECT_NE(target.get(), source.get());
        EXPECT_EQ(target.get()->value, 2);
        EXPECT_NE(dynamic_cast<DerivedCounted *>(target.get()), nullptr) << "the clone keeps its class";
        EXPECT_EQ(alive, 2) << "the target's old object is deleted";

        // Unlike assignClone, this passes emptiness on: the target's object is deleted and only
        // the source's is left, so the count falls from 2 to 1.
        assignCloneToEmpty(target, empty);
        EXPECT_TRUE(target.isEmpty());
        EXPECT_EQ(alive, 1);

        CloneHolder<Counted> other;
        assignCloneToEmpty(other, source);
        // The caller owns what takePointer returns, hence the unique_ptr.
        std::unique_ptr<Counted> taken(takePointer(other));
        EXPECT_TRUE(other.isEmpty());
        EXPECT_EQ(taken->value, 2);
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}

} // namespace
