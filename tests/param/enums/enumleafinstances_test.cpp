#include "common/enumtypechecks.h"
#include "common/paramtreefixture.h"

#include "param/enums/enumtypes.h"

using namespace hmi::param;
using enum_checks::expectLeafOverType;

namespace {

using EnumLeafInstancesTest = ParamTreeTest;

// Shared labels, SevenWayChoiceC 1 and 6 and ElevenWayChoice 8 and 9, set the
// later value; enumleaf_test.cpp names the two cases.
TEST_F(EnumLeafInstancesTest, everyLeafOfTheParameterTreeHasItsValueCount)
{
#define QUILLON_CHECK(Name, count) expectLeafOverType<Name>(root(), count);
    QUILLON_CHECK(ElevenWayChoice, 11)
    QUILLON_CHECK(FiveWayChoiceA, 5)
    QUILLON_CHECK(FiveWayChoiceB, 5)
    QUILLON_CHECK(FiveWayChoiceC, 5)
    QUILLON_CHECK(FourWayChoiceC, 4)
    QUILLON_CHECK(FourWayChoiceD, 4)
    QUILLON_CHECK(FourWayChoiceE, 4)
    QUILLON_CHECK(FourWayChoiceF, 4)
    QUILLON_CHECK(FourWayChoiceG, 4)
    QUILLON_CHECK(FourWayChoiceI, 4)
    QUILLON_CHECK(FourWayChoiceJ, 4)
    QUILLON_CHECK(FourteenWayChoiceA, 14)
    QUILLON_CHECK(FourteenWayChoiceB, 14)
    QUILLON_CHECK(NineWayChoice, 9)
    QUILLON_CHECK(SevenWayChoiceB, 7)
    QUILLON_CHECK(SevenWayChoiceC, 7)
    QUILLON_CHECK(SevenWayChoiceD, 7)
    QUILLON_CHECK(SeventeenWayChoiceA, 17)
    QUILLON_CHECK(SeventeenWayChoiceB, 17)
    QUILLON_CHECK(SeventeenWayChoiceC, 17)
    QUILLON_CHECK(SixWayChoiceA, 6)
    QUILLON_CHECK(SixWayChoiceB, 6)
    QUILLON_CHECK(SixWayChoiceC, 6)
    QUILLON_CHECK(TenWayChoice, 10)
    QUILLON_CHECK(ThirteenWayChoice, 13)
    QUILLON_CHECK(ThreeWayChoiceA, 3)
    QUILLON_CHECK(ThreeWayChoiceB, 3)
    QUILLON_CHECK(ThreeWayChoiceC, 3)
    QUILLON_CHECK(ThreeWayChoiceE, 3)
    QUILLON_CHECK(ThreeWayChoiceF, 3)
    QUILLON_CHECK(ThreeWayChoiceH, 3)
    QUILLON_CHECK(ThreeWayChoiceI, 3)
    QUILLON_CHECK(ThreeWayChoiceJ, 3)
    QUILLON_CHECK(ThreeWayChoiceK, 3)
    QUILLON_CHECK(ThreeWayChoiceL, 3)
    QUILLON_CHECK(ThreeWayChoiceM, 3)
    QUILLON_CHECK(TwelveWayChoice, 12)
    QUILLON_CHECK(TwoWayChoiceD, 2)
    QUILLON_CHECK(TwoWayChoiceE, 2)
    QUILLON_CHECK(TwoWayChoiceF, 2)
    QUILLON_CHECK(TwoWayChoiceG, 2)
    QUILLON_CHECK(TwoWayChoiceH, 2)
    QUILLON_CHECK(TwoWayChoiceI, 2)
    QUILLON_CHECK(TwoWayChoiceJ, 2)
    QUILLON_CHECK(TwoWayChoiceK, 2)
    QUILLON_CHECK(TwoWayChoiceL, 2)
    QUILLON_CHECK(TwoWayChoiceM, 2)
    QUILLON_CHECK(TwoWayChoiceN, 2)
    QUILLON_CHECK(TwoWayChoiceO, 2)
    QUILLON_CHECK(TwoWayChoiceP, 2)
#undef QUILLON_CHECK
}

} // namespace
