/*
 * Checks a computed parameter that owns a cloneable object. A changed input marks it dirty, and
 * asking for the object computes it, which leaves the same object in place and the parameter up to
 * date. A count of live objects shows that none is copied or lost on the way.
 */
#include "config/inspection/groupnodetypeb.h"

#include "common/paramtreefixture.h"

#include "param/values/intvalueleaf.h"

namespace {

const QString &clonedObjectBasePath()
{
    return hmi::param::typePath<hmi::param::ComputedParam, hmi::param::Param>();
}

// An exchangeable object that counts its live copies.
struct Piece
{
    explicit Piece(int *live)
        : alive(live)
    {
        ++*alive;
    }
    virtual ~Piece() { --*alive; }
    virtual Piece *clone() const { return new Piece(alive); }

    int *alive;
};

// The holder with the object a derived class's computation would give it.
class HeldPiece : public GroupNodeTypeB<Piece>
{
public:
    using GroupNodeTypeB<Piece>::GroupNodeTypeB;
    // The holder takes ownership, so the piece must come from new and the caller must not delete
    // it.
    void give(Piece *piece) { m_value = CloneHolder<Piece>(piece); }
};

class GroupNodeTypeBTest : public ParamTreeTest
{
};

TEST_F(GroupNodeTypeBTest, aComputationKeepsTheHeldObjectAndSucceeds)
{
    int alive = 0;
    {
        hmi::param::ParamLocker locker;
        auto *part = new hmi::param::Param(root(), QStringLiteral("part"));
        auto *input = new hmi::param::IntValueLeaf(part, QStringLiteral("input"));
        auto *holder = new HeldPiece(part, QStringLiteral("piece"));
        holder->addInput(input);
        EXPECT_EQ(holder->object(), nullptr) << "none before one is given";
        EXPECT_FALSE(holder->isDirty());

        auto *piece = new Piece(&alive);
        holder->give(piece);
        // The second round starts from a parameter that has already computed once, so it shows
        // that a later change makes it dirty again.
        for (int change = 1; change <= 2; ++change) {
            input->setValue(change);
            EXPECT_TRUE(holder->isDirty());
            EXPECT_EQ(holder->object(), piece) << "change " << change;
            EXPECT_FALSE(holder->isDirty()) << "the computation succeeded";
            EXPECT_EQ(alive, 1) << "no copy made, none lost";
        }
        // Deleted by hand, while the counter is still in scope, to tie the piece's end to its
        // holder's.
        delete holder;
        EXPECT_EQ(alive, 0) << "the holder owned its object";
    }
}

TEST(GroupNodeTypeB, itsTypePathIsTheComputedNodePathWithItsOwnName)
{
    const QString &name = GroupNodeTypeB<Piece>::typeName();
    EXPECT_TRUE(name.contains(QStringLiteral("GroupNodeTypeB"))) << name.toStdString();
    EXPECT_EQ(GroupNodeTypeB<Piece>::typePath(), clonedObjectBasePath() + QLatin1Char('[') + name + QLatin1Char(']'));
}

} // namespace
