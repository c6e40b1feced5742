#pragma once

#include "param/catalogue/catalogueparents.h" // ComputedCountLeaf

// The count of the whole numbers from a lower to an upper integer member,
// both included: upper + 1 - lower, worked out in 64 bits so that an upper
// at the largest int still counts. It stands for 0 <= lower <= upper + 1;
// otherwise the computation fails, the count reads 0 and the leaf is invalid
// until its members are mended.
class InclusiveCountLeaf : public ComputedCountLeaf
{
    HMI_PARAM_TYPE(InclusiveCountLeaf, ComputedCountLeaf)

public:
    // Both members are leaves of the same structure that outlive the count.
    InclusiveCountLeaf(hmi::param::Param *parent, const QString &name, hmi::param::Param *lower,
                       hmi::param::Param *upper);
    ~InclusiveCountLeaf() override;

    QString elementTypeName() const override { return typeName(); }
    bool isValid(QString *message = nullptr) override;

protected:
    bool recompute() override;

private:
    hmi::param::Param *m_lower;
    hmi::param::Param *m_upper;
};
