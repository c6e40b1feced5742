/*
 * Keeps a scan's wave choice in step with the wedges under its probes and with the velocities of
 * the part. A store first passes the cut-angle test in accept, and validation later compares the
 * cut with the critical angle of the wave held. Storing and rejecting both end by pointing the
 * sub-group at the velocity of the value that is then held. The constructor sets up the watches
 * through which wedge and velocity changes arrive.
 */
#include "config/scan/scanwavemodeparam.h"

#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scansubgroupgamma.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/pathwatchregistry.h"
#include "param/units/namedvaluelist.h"
#include "param/values/enumtypedleaf.h"
#include "param/values/prevalidation.h"

#include "support/fuzzycompare.h"
#include "support/hexception.h"

#include <QCoreApplication>

namespace {

constexpr double kWaveModeAngleTolerance = 1e-9;

// The first wedge of the probe the reference designates; null for a probe
// that cannot be found or stands on no wedge, which the rules let pass.
WedgeParams *firstWedgeOf(hmi::param::ParamRef *reference)
{
    try {
        auto *probe = dynamic_cast<ProbeConfig *>(reference->target());
        return probe && probe->hasWedge() ? probe->wedge() : nullptr;
    } catch (const HException &) {
        return nullptr;
    }
}

// False also when no wedge is found, so a missing probe or wedge does not make accept refuse the
// shear wave.
bool standsOnUncutWedge(hmi::param::ParamRef *reference)
{
    WedgeParams *wedge = firstWedgeOf(reference);
    return wedge && isNearZero(wedge->cutAngle()->value(), kWaveModeAngleTolerance);
}

} // namespace

ScanWaveModeParam::ScanWaveModeParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan)
    : FileBoundLeaf(parent, name)
    , m_scan(scan)
{
    hmi::param::ParamLocker locker;
    scan->registerPathWatchesOnProbeRefs(this, wedgePaths());
    if (PartConfig *part = scan->part()) {
        const char *const velocities[] = {"longWaveVelocity", "shearWaveVelocity"};
        for (int wave = 0; wave < 2; ++wave) {
            auto *leaf = dynamic_cast<hmi::param::Leaf *>(part->findChild(QString::fromLatin1(velocities[wave])));
            if (!leaf)
                continue;
            m_velocities[wave] = leaf;
            // A velocity without traits is watched itself. The pointer that is watched is also the
            // one kept in the list, because watchedParamChanged recognises its source by comparing
            // pointers.
            hmi::param::Param *traits = leaf->traits() ? leaf->traits() : leaf;
            m_velocityTraits.append(traits);
            watch(traits);
        }
    }
}

ScanWaveModeParam::~ScanWaveModeParam()
{
    // The watches on the two probe references are removed by this object's address, so the scan
    // and both references must still exist when the mode is destroyed.
    hmi::param::ParamLocker locker;
    hmi::param::unregisterPathWatch(m_scan->probeNameTx(), this);
    hmi::param::unregisterPathWatch(m_scan->probeNameRx(), this);
}

const QList<QStringList> &ScanWaveModeParam::wedgePaths()
{
    // Built once, at the first call, and shared by all scans. It holds four paths: the list alone,
    // then for example wedges, #0, cutAngle.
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
    return !m_scan->isFmcScan() && FileBoundLeaf::isEnabled(askingChild);
}

hmi::param::NamedValueList ScanWaveModeParam::allowedValues(bool filter) const
{
    hmi::param::ParamLocker locker;
    const char *const formats[] = {QT_TRANSLATE_NOOP("ScanWaveModeParam", "Longitudinal wave (%1)"),
                                   QT_TRANSLATE_NOOP("ScanWaveModeParam", "Shear wave (%1)")};
    hmi::param::NamedValueList named;
    for (const auto &pair : FileBoundLeaf::allowedValues(filter)) {
        const int wave = hmi::param::enumtypedleaf::indexOf(pair.second, qMetaTypeId<TwoWayChoiceX>());
        // The wave number is tested before it indexes the two-element array; an entry that is
        // neither wave, or whose velocity is absent, keeps its plain name.
        auto *velocity = wave == 0 || wave == 1 ? dynamic_cast<hmi::param::Leaf *>(m_velocities[wave]) : nullptr;
        if (!velocity) {
            named.append(pair);
            continue;
        }
        hmi::param::Leaf *shown = velocity->traits() ? velocity->traits() : velocity;
        // Only the name is replaced. The second half of the pair, from which the enum value is
        // looked up, stays as the base gave it.
        named.append(
            {QCoreApplication::translate("ScanWaveModeParam", formats[wave]).arg(shown->displayText()), pair.second});
    }
    return named;
}

bool ScanWaveModeParam::accept(const TwoWayChoiceX &value) const
{
    hmi::param::ParamLocker locker;
    if (m_scan->isFmcScan())
        return true;
    // One uncut wedge is enough to refuse: with cut angles of 0 and 36 the value 1 is turned down.
    // The value 0 skips the wedge test and goes straight to the base.
    if (static_cast<int>(value) != 0
        && (standsOnUncutWedge(m_scan->probeNameRx()) || standsOnUncutWedge(m_scan->probeNameTx())))
        return false;
    return FileBoundLeaf::accept(value);
}

bool ScanWaveModeParam::setValue(const TwoWayChoiceX &value)
{
    hmi::param::ParamLocker locker;
    const bool stored = FileBoundLeaf::setValue(value);
    // Runs whether or not the store succeeded, and reads the held value instead of the argument.
    // After a refused 1 the source therefore stays the longitudinal velocity.
    followChosenVelocity();
    return stored;
}

void ScanWaveModeParam::reject()
{
    FileBoundLeaf::reject();
    followChosenVelocity();
}

void ScanWaveModeParam::followChosenVelocity()
{
    hmi::param::ParamLocker locker;
    auto *group = dynamic_cast<ScanSubgroupGamma *>(m_scan->element()->child(QStringLiteral("subgroupA")));
    const int chosen = static_cast<int>(value()) != 0 ? 1 : 0;
    if (!group || !m_velocities[0] || !m_velocities[1])
        return;
    // The other velocity is removed before the chosen one is added. Holding 1 removes
    // m_velocities[0] and adds m_velocities[1], so a change of the unused velocity no longer
    // reaches the sub-group through this source.
    group->partDependentState()->removeSource(m_velocities[1 - chosen]);
    group->partDependentState()->addSource(m_velocities[chosen]);
}

int ScanWaveModeParam::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    const int checked = FileBoundLeaf::preValidate(message);
    if (checked == hmi::param::PreValidation::Invalid || m_scan->isFmcScan() || !m_scan->isPlainOrTofdScan())
        return checked;
    const bool shear = static_cast<int>(value()) != 0;
    // The receiver's wedge is checked first and the first failure returns, so a message names at
    // most one wedge even when both are unsuitable.
    for (hmi::param::ParamRef *reference : {static_cast<hmi::param::ParamRef *>(m_scan->probeNameRx()),
                                            static_cast<hmi::param::ParamRef *>(m_scan->probeNameTx())}) {
        WedgeParams *wedge = firstWedgeOf(reference);
        if (!wedge)
            continue;
        // The longitudinal wave is held against the first critical angle and the shear wave
        // against the second. For a cut of 30, a first angle of 27.5 makes mode 0 invalid, while a
        // second angle of 57 lets mode 1 pass.
        const double critical = shear ? wedge->secondCriticalAngle()->value() : wedge->firstCriticalAngle()->value();
        const double cut = wedge->cutAngle()->value();
        // The fuzzy test also catches a critical angle that lies above the cut by no more than
        // rounding noise.
        if (critical <= cut || fuzzyEqual(critical, cut, kWaveModeAngleTolerance)) {
            // A null string counts as no request for text, just like a null pointer; an empty
            // string that is not null does receive the message.
            if (message && !message->isNull()) {
                message->append(
                    QCoreApplication::translate(
                        "ScanWaveModeParam", "The wedge %1 is cut at or beyond the critical angle of the scan's wave.")
                        .arg(wedge->pathText()));
            }
            return hmi::param::PreValidation::Invalid;
        }
    }
    return checked;
}

void ScanWaveModeParam::watchedParamChanged(hmi::param::Param *source)
{
    // A change of units does not change the mode's suitability.
    markChanged(m_velocityTraits.contains(source));
}
