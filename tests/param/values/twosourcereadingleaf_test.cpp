// A reading measured from one source to another: the difference of the two,
// computed again after either changes, and gone from its list with either.
#include "param/values/twosourcereadingleaf.h"

#include "common/paramtreefixture.h"

#include "param/core/paramlist.h"
#include "param/values/stringleaf.h"

using namespace hmi::param;

namespace {

using SignedLength = ValueLeaf<RealKindS>;

class TwoSourceReadingLeafTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        sources = new ParamList(root(), QStringLiteral("sources"), 0, ParamList::NoLimit);
        readings = new ParamList(root(), QStringLiteral("readings"), 0, ParamList::NoLimit);
    }

    ParamList *sources = nullptr;
    ParamList *readings = nullptr;
};

TEST_F(TwoSourceReadingLeafTest, theReadingIsTheFirstLessTheSecondAndGoesWithEither)
{
    for (const bool firstGoes : {true, false}) {
        SCOPED_TRACE(firstGoes ? "the first goes" : "the second goes");
        ParamLocker locker;
        auto *position = new SignedLength(sources, QStringLiteral("position"), 12.5);
        auto *front = new SignedLength(sources, QStringLiteral("front"), 10.0);
        auto *reading = new TwoSourceReadingLeaf(readings, QStringLiteral("fromFront"), position, front,
                                                 QStringLiteral("X \u21D2 wdg"));
        EXPECT_EQ(reading->labelText(), QStringLiteral("X \u21D2 wdg"));
        EXPECT_EQ(reading->companion(), nullptr) << "no display holder";
        EXPECT_DOUBLE_EQ(reading->value(), 2.5);
        position->setValue(4.0);
        EXPECT_DOUBLE_EQ(reading->value(), -6.0) << "a signed length";
        front->setValue(-1.0);
        EXPECT_DOUBLE_EQ(reading->value(), 5.0);
        sources->remove(firstGoes ? static_cast<Param *>(position) : front);
        EXPECT_EQ(readings->count(), 0);
        sources->remove(nullptr);
    }
}

// A source without a number leaves the last value; a number again is
// followed.
TEST_F(TwoSourceReadingLeafTest, aSourceWithoutANumberKeepsTheLastValue)
{
    ParamLocker locker;
    auto *text = new StringLeaf(sources, QStringLiteral("text"), QStringLiteral("3"));
    auto *front = new SignedLength(sources, QStringLiteral("front"), 1.0);
    auto *reading = new TwoSourceReadingLeaf(readings, QStringLiteral("r"), text, front, QString());
    EXPECT_DOUBLE_EQ(reading->value(), 2.0);
    text->setValue(QStringLiteral("none"));
    EXPECT_DOUBLE_EQ(reading->value(), 2.0);
    text->setValue(QStringLiteral("7.5"));
    EXPECT_DOUBLE_EQ(reading->value(), 6.5);
}

} // namespace
