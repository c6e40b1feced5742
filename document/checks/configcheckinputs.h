#pragma once

#include <QList>

class ConfigRoot;
class KindTaggedNode;
class ProbeConfig;
class WedgeParams;

namespace hmi {
namespace param {
class Param;
}
} // namespace hmi

// What the configuration checks read of a configuration, in list order. The
// caller holds the lock.
namespace configcheckinputs {

// The common tolerance of the checks' comparisons.
constexpr double kTolerance = 1e-9;

QList<ProbeConfig *> probes(const ConfigRoot &config);
QList<KindTaggedNode *> scans(const ConfigRoot &config);

// The value of a leaf as a double; 0 for a node that is no leaf or null.
double leafValue(hmi::param::Param *node);
// The child of that name; null when there is none.
hmi::param::Param *member(hmi::param::Param *node, const char *name);

// The probe's wedge, null when it has none.
WedgeParams *wedgeOf(const ProbeConfig &probe);
// The wave kind of the probe's wedge (1 shear); -1 without a wedge.
int wedgeWaveKind(const ProbeConfig &probe);
// The probe that the reference designates; null while it does not resolve.
ProbeConfig *referencedProbe(hmi::param::Param *reference);

} // namespace configcheckinputs
