#include "param/catalogue/computedleafparamalt.h"

#include "param/core/paramlocker.h"

namespace hmi {
namespace param {

CountRequestLeaf::~CountRequestLeaf() = default;

ComputedLeafParamAlt<ComputedCountLeaf>::ComputedLeafParamAlt(Param *parent, const QString &name,
                                                              const unsigned &initial)
    : ComputedCountLeaf(parent, name, initial)
{
    ParamLocker locker;
    m_request = new CountRequestLeaf(this, requestName(), initial);
    watch(m_request);
}

// The request goes first: the computed part must not see it half destroyed.
ComputedLeafParamAlt<ComputedCountLeaf>::~ComputedLeafParamAlt()
{
    ParamLocker locker;
    delete m_request;
}

bool ComputedLeafParamAlt<ComputedCountLeaf>::setValue(const unsigned &value)
{
    return m_request->setValue(value);
}

const QString &ComputedLeafParamAlt<ComputedCountLeaf>::requestName()
{
    static const QString name = QStringLiteral("request");
    return name;
}

} // namespace param
} // namespace hmi
