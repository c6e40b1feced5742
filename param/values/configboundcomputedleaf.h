#pragma once

#include "param/values/computedleaf.h"    // base class
#include "param/values/realvalueleaves.h" // the real leaf the computed value is built on

#include <QList>
#include <QPointer> // the references watched through are guarded
#include <QStringList>

namespace hmi {
namespace param {

class ConfigBoundComputedLeafSource;
class ParamRef;

// A computed real leaf of a scan structure, its source: it depends on two
// members of the source and, through a path watch, on a value below the
// probe that the source's probe reference designates. What it computes is
// the scan structure's business (recompute()). Construct and delete under
// the global lock.
class ConfigBoundComputedLeaf : public ComputedLeaf<double>
{
    HMI_PARAM_TYPE(ConfigBoundComputedLeaf, ComputedLeaf<double>)

public:
    ConfigBoundComputedLeaf(Param *parent, const QString &name, ConfigBoundComputedLeafSource *source);
    ~ConfigBoundComputedLeaf() override;

    ConfigBoundComputedLeafSource *source() const { return m_source; }

    // The path watched below the target of the source's probe reference.
    static const QList<QStringList> &probePaths();

protected:
    // Registers the leaf's watches of the paths below the reference's target;
    // the destructor ends them.
    void watchBelow(ParamRef *ref, const QList<QStringList> &paths);
    // The hardware-profile reference of the leaf's configuration. Throws
    // HException when the leaf has no configuration root above it or the
    // root lacks the reference.
    ParamRef *profileReference();

private:
    ConfigBoundComputedLeafSource *m_source;
    QList<QPointer<ParamRef>> m_watchedRefs;
};

} // namespace param
} // namespace hmi
