#pragma once

// The second level of type path over a computed leaf, which catalogue rows
// name as ComputedLeafParamAlt<Kind>. The count's keeps beside its computed
// value the count that a user or a caller asks for, in a child leaf of its
// own; writes go to that request, and the derived class computes the value
// from it.

#include "param/catalogue/catalogueparents.h"
#include "param/core/typepath.h"

namespace hmi {
namespace param {

template <typename Computed>
class ComputedLeafParamAlt : public Computed
{
    HMI_PARAM_TYPE(ComputedLeafParamAlt, Computed)

public:
    using Computed::Computed;
};

// The leaf of the requested count.
class CountRequestLeaf : public IntValueLeaf
{
    HMI_PARAM_TYPE(CountRequestLeaf, IntValueLeaf)

public:
    using IntValueLeaf::IntValueLeaf;
    ~CountRequestLeaf() override;
};

template <>
class ComputedLeafParamAlt<ComputedCountLeaf> : public ComputedCountLeaf
{
    HMI_PARAM_TYPE(ComputedLeafParamAlt, ComputedCountLeaf)

public:
    // The request starts at the initial value.
    ComputedLeafParamAlt(Param *parent, const QString &name, const unsigned &initial = 0);
    ~ComputedLeafParamAlt() override;

    // Stored as the request, by the request leaf's own rules; the computed
    // value follows on the next read.
    bool setValue(const unsigned &value) override;

    CountRequestLeaf *request() const { return m_request; }

    static const QString &requestName();

private:
    CountRequestLeaf *m_request;
};

} // namespace param
} // namespace hmi
