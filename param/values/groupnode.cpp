#include "param/values/groupnode.h"

#include "param/core/paramsys.h"
#include "param/core/typepath.h"

namespace hmi {
namespace param {

const QString &GroupNode::typePath()
{
    return ::hmi::param::typePath<ComputedParam, Param>();
}

void GroupNode::commit()
{
    deliverChangeSignals();
}

void GroupNode::reject()
{
    // Dirty first: the rejection restores the inputs this node was computed from.
    m_dirty = true;
    if (isChanged())
        setStamp(ParamSys::nextStamp());
    clearChanged();
}

} // namespace param
} // namespace hmi
