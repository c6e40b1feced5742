#include "config/scan/scanwavemodeparam.h"

#include "config/partconfig.h"
#include "config/probeconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/scan/probeparamref.h"
#include "config/scanconfig.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"

namespace {

constexpr double kWaveModeAngleTolerance = 1e-9;

// Whether the probe the reference designates stands on a wedge without a
// cut; a probe that cannot be found, or has no wedge, refuses nothing.
bool standsOnUncutWedge(hmi::param::ParamRef *reference)
{
    try {
        auto *probe = dynamic_cast<ProbeConfig *>(reference->target());
        if (!probe || probe->wedgeList()->childCount() == 0)
            return false;
        return isNearZero(probe->wedge()->cutAngle()->value(), kWaveModeAngleTolerance);
    } catch (const HException &) {
        return false;
    }
}

} // namespace

ScanWaveModeParam::ScanWaveModeParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : FileBoundLeaf(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    scan->registerPathWatchesOnProbeRefs(this, wedgePaths());
    if (PartConfig *part = scan->part()) {
        for (const char *velocity : {"longWaveVelocity", "shearWaveVelocity"}) {
            auto *leaf = dynamic_cast<hmi::param::Leaf *>(part->findChild(QString::fromLatin1(velocity)));
            if (!leaf)
                continue;
            hmi::param::Param *traits = leaf->traits() ? leaf->traits() : leaf;
            m_velocityTraits.append(traits);
            watch(traits);
        }
    }
}

ScanWaveModeParam::~ScanWaveModeParam()
{
    hmi::param::ParamLocker locker;
    hmi::param::unregisterPathWatch(m_scan->probeNameTx(), this);
    hmi::param::unregisterPathWatch(m_scan->probeNameRx(), this);
}

const QList<QStringList> &ScanWaveModeParam::wedgePaths()
{
    static const QList<QStringList> paths = [] {
        const QString wedges = QStringLiteral("wedges");
        const QString first = QStringLiteral("#0");
        QList<QStringList> list{{wedges}};
        for (const char *member : {"cutAngle", "criticalAngleLw", "criticalAngleSw"})
            list.append({wedges, first, QLatin1String(member)});
        return list;
    }();
    return paths;
}

bool ScanWaveModeParam::isEnabled(const hmi::param::Param *askingChild) const
{
    return !m_scan->isKindFive() && FileBoundLeaf::isEnabled(askingChild);
}

bool ScanWaveModeParam::accept(const TwoWayChoiceX &value) const
{
    hmi::param::ParamLocker locker;
    if (m_scan->isKindFive())
        return true;
    if (static_cast<int>(value) != 0
        && (standsOnUncutWedge(m_scan->probeNameRx()) || standsOnUncutWedge(m_scan->probeNameTx())))
        return false;
    return FileBoundLeaf::accept(value);
}

void ScanWaveModeParam::watchedParamChanged(hmi::param::Param *source)
{
    // A change of units does not change the mode's suitability.
    markChanged(m_velocityTraits.contains(source));
}
