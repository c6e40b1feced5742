#pragma once

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QPointer>

namespace hmi {
namespace param {

// A computed leaf that reflects the value of the leaf it watches: the copy
// of a member that the member publishes in its file. Once the watched leaf
// is gone its last value stays.
template <typename Computed>
class PublishedMirror : public Computed
{
public:
    PublishedMirror(Param *parent, const QString &name, Leaf *watched)
        : Computed(parent, name)
        , m_watched(watched)
    {
        ParamLocker locker;
        this->watch(watched);
    }

    Leaf *watched() const { return m_watched.data(); }

protected:
    bool recompute() override
    {
        ParamLocker locker;
        if (!m_watched)
            return false;
        this->setComputedValue(m_watched->variantValue().toDouble());
        return true;
    }

private:
    QPointer<Leaf> m_watched;
};

} // namespace param
} // namespace hmi
