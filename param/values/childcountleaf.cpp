#include "param/values/childcountleaf.h"

namespace hmi {
namespace param {

ChildCountLeaf::ChildCountLeaf(Param *parent, const QString &name, Param *source)
    : ComputedLeaf(parent, name)
    , m_source(source)
{
    watch(m_source);
}

void ChildCountLeaf::watchedParamChanged(Param *)
{
    // Counted eagerly, so that an unchanged count costs nobody downstream a
    // notification. A leaf that is still dirty counts in the read: its
    // observers were told when it became dirty and have not read it since.
    const unsigned int before = value();
    if (recompute() && value() == before)
        return;
    invalidate();
}

bool ChildCountLeaf::recompute()
{
    setComputedValue(static_cast<unsigned int>(m_source->childCount()));
    return true;
}

} // namespace param
} // namespace hmi
