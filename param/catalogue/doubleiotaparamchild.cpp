/*
 * One range lives in a function-local static, built on first use as 0 to 10000 with step 1;
 * setRange overwrites it for every object at once.
 */
#include "param/catalogue/doubleiotaparamchild.h"

namespace {

DoubleIotaParamChild::Range &iotaChildRange()
{
    static DoubleIotaParamChild::Range range{1.0e4, 0.0, 1.0};
    return range;
}

} // namespace

DoubleIotaParamChild::~DoubleIotaParamChild() = default;

const DoubleIotaParamChild::Range &DoubleIotaParamChild::range()
{
    return iotaChildRange();
}

void DoubleIotaParamChild::setRange(const Range &range)
{
    iotaChildRange() = range;
}
