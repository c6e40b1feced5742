#include "param/units/displayadaptor.h"

#include "param/core/paramlocker.h"

#include <QVariant>

namespace hmi {
namespace param {

DisplayAdaptor::DisplayAdaptor(Param *parent, const QString &name, Leaf *inner)
    : Leaf(parent, name)
    , m_ptrInner(inner)
{
}

int DisplayAdaptor::unitCode() const
{
    ParamLocker locker;
    return m_ptrInner ? m_ptrInner->unitCode() : 0;
}

int DisplayAdaptor::decimals() const
{
    return innerDecimals();
}

double DisplayAdaptor::singleStep() const
{
    return innerSingleStep();
}

double DisplayAdaptor::innerValue() const
{
    ParamLocker locker;
    return m_ptrInner ? m_ptrInner->variantValue().toDouble() : 0.0;
}

} // namespace param
} // namespace hmi
