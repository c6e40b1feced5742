#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

#include <QPointer>

namespace hmi {
namespace param {
class ParamRef;
}
} // namespace hmi

// Follows one path below the target of a scan's probe reference and runs the
// owner's reaction when it changes, unless the configuration holds
// acquisition data (a recorded file keeps what it was acquired with). The
// watch is dropped when the node goes.
class ScanRefWatcherNode : public hmi::param::Param
{
    HMI_PARAM_TYPE(ScanRefWatcherNode, hmi::param::Param)

public:
    using Reaction = void (*)(hmi::param::Param *owner);

    // Without a reference the node watches nothing.
    ScanRefWatcherNode(hmi::param::Param *parent, const QString &name, hmi::param::ParamRef *reference,
                       const QList<QStringList> &paths, Reaction reaction);
    ~ScanRefWatcherNode() override;

    void watchedParamChanged(hmi::param::Param *source) override;

private:
    QPointer<hmi::param::ParamRef> m_reference;
    Reaction m_reaction;
    bool m_reacting = false;
};
