#include "document/checks/configcheckinputs.h"

#include "config/configroot.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramref.h"

#include "support/hexception.h"

#include <QVariant>

namespace configcheckinputs {

QList<ProbeConfig *> probes(const ConfigRoot &config)
{
    QList<ProbeConfig *> result;
    for (hmi::param::Param *child : config.probes()->children()) {
        if (auto *probe = dynamic_cast<ProbeConfig *>(child))
            result.append(probe);
    }
    return result;
}

QList<KindTaggedNode *> scans(const ConfigRoot &config)
{
    QList<KindTaggedNode *> result;
    for (hmi::param::Param *child : config.scans()->children()) {
        if (auto *scan = dynamic_cast<KindTaggedNode *>(child))
            result.append(scan);
    }
    return result;
}

double leafValue(hmi::param::Param *node)
{
    auto *leaf = dynamic_cast<hmi::param::Leaf *>(node);
    return leaf ? leaf->variantValue().toDouble() : 0.0;
}

hmi::param::Param *member(hmi::param::Param *node, const char *name)
{
    return node ? node->findChild(QString::fromLatin1(name)) : nullptr;
}

WedgeParams *wedgeOf(const ProbeConfig &probe)
{
    try {
        // A contact probe stands on no wedge.
        return probe.hasWedge() ? probe.wedge() : nullptr;
    } catch (const HException &) {
        return nullptr;
    }
}

int wedgeWaveKind(const ProbeConfig &probe)
{
    WedgeParams *wedge = wedgeOf(probe);
    return wedge ? static_cast<int>(wedge->waveMode()->value()) : -1;
}

ProbeConfig *referencedProbe(hmi::param::Param *reference)
{
    auto *ref = dynamic_cast<hmi::param::ParamRef *>(reference);
    if (!ref)
        return nullptr;
    try {
        return dynamic_cast<ProbeConfig *>(ref->target());
    } catch (const HException &) {
        return nullptr;
    }
}

} // namespace configcheckinputs
