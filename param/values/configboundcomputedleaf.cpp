/*
 * Connects a computed leaf to its inputs. The constructor watches a path below the source's probe
 * reference and adds two members as dependencies; derived constructors add more paths through
 * watchBelow. Every reference used ends up in one list, from which the destructor ends the
 * watches.
 */
#include "param/values/configboundcomputedleaf.h"

#include "param/core/findconfigroot.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/pathwatchregistry.h"
#include "param/values/configboundcomputedleafsource.h"

#include "support/hexception.h"

#include <QCoreApplication>

namespace hmi {
namespace param {

namespace {

const QLatin1String kInspectionName("inspection");
const QLatin1String kProfileReferenceName("hardwareProfile");

} // namespace

const QList<QStringList> &ConfigBoundComputedLeaf::probePaths()
{
    // Each inner list is one path with one name per step, so this is a single path of one step.
    static const QList<QStringList> paths{{QStringLiteral("elementQty")}};
    return paths;
}

ConfigBoundComputedLeaf::ConfigBoundComputedLeaf(Param *parent, const QString &name,
                                                 ConfigBoundComputedLeafSource *source)
    : ComputedLeaf<double>(parent, name, 0.0)
    , m_source(source)
{
    ParamLocker locker;
    // Checked before the source is first dereferenced below; the base leaf is complete by now, so
    // path() can name it in the message.
    if (!source)
        throw HException(QStringLiteral("The computed leaf %1 was created without a source structure.").arg(path()),
                         HException::Internal);
    watchBelow(source->configBoundProbeReference(), probePaths());
    addDependency(source->configBoundFirstInput());
    addDependency(source->configBoundSecondInput());
}

ConfigBoundComputedLeaf::~ConfigBoundComputedLeaf()
{
    // References that died first have forgotten their registrations already.
    ParamLocker locker;
    for (const QPointer<ParamRef> &ref : qAsConst(m_watchedRefs)) {
        if (ref)
            unregisterPathWatch(ref, this);
    }
}

void ConfigBoundComputedLeaf::watchBelow(ParamRef *ref, const QList<QStringList> &paths)
{
    registerPathWatches(ref, this, paths);
    // A reference is listed once however many path sets are watched below it, so the destructor
    // makes one unregister call for each.
    if (!m_watchedRefs.contains(ref))
        m_watchedRefs.append(ref);
}

ParamRef *ConfigBoundComputedLeaf::profileReference()
{
    Param *inspection = findConfigRoot(this)->child(kInspectionName);
    Param *member = inspection->child(kProfileReferenceName);
    // A member of another class makes the cast null and ends in the exception, so callers can pass
    // the result straight to watchBelow.
    auto *ref = qobject_cast<ParamRef *>(member);
    if (!ref) {
        throw HException(QCoreApplication::translate("hmi::param::Param", "%1 is not a reference.").arg(member->path()),
                         HException::MissingElement);
    }
    return ref;
}

} // namespace param
} // namespace hmi
