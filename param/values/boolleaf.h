#pragma once

#include "param/values/boolvalueleaf.h" // base class

namespace hmi {
namespace param {

// A flag whose raising is an ordinary change (observers told at once, change
// signals at the end of the transaction) while its lowering disturbs nobody:
// it is stored quietly, even in a leaf that another transaction holds, and a
// transaction that only lowered it commits without a signal. Owners raise it
// to ask for work and lower it once the work is done.
class BoolLeaf : public BoolValueLeaf
{
    HMI_PARAM_TYPE(BoolLeaf, BoolValueLeaf)

public:
    BoolLeaf(Param *parent, const QString &name, bool initial);

    // Takes the lock. True when the value changed.
    bool setValue(const bool &raised) override;
    void commit() override;
};

} // namespace param
} // namespace hmi
