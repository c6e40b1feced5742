#pragma once

// The reference classes under the tagged references: a reference leaf
// parameterised by its value type and its tag type, whose type path names
// both, and the two parameter classes over it.

#include "param/core/paramref.h" // base class
#include "param/core/typepath.h"

#include <QString>

namespace hmi {
namespace param {

template <typename Value, typename Tag>
class PairLeaf : public ParamRef
{
public:
    using ParamRef::ParamRef;

    static const QString &typePath()
    {
        static const QString path = ParamRef::typePath() + QLatin1Char('[') + staticTypeName<Value>() + QLatin1Char(']')
            + QLatin1Char('[') + staticTypeName<Tag>() + QLatin1Char(']');
        return path;
    }
};

// The pair of the tagged references: a name and an integer tag.
using NameTagPairLeaf = PairLeaf<QString, int>;

} // namespace param
} // namespace hmi

// The reference of a scan option to a scan of the file's scan list.
class PairParamSigma : public hmi::param::NameTagPairLeaf
{
    HMI_PARAM_TYPE(PairParamSigma, hmi::param::NameTagPairLeaf)

public:
    using PairLeaf::PairLeaf;
};

// The reference of a probe member or a scan to a probe of the probe list.
class PairParamTau : public hmi::param::NameTagPairLeaf
{
    HMI_PARAM_TYPE(PairParamTau, hmi::param::NameTagPairLeaf)

public:
    using PairLeaf::PairLeaf;
};
