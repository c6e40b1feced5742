/*
 * Holds the part's velocity to a nominal band on behalf of the locked probes, with the shear or
 * the longitudinal figures according to the wave the probe's wedge sends. recompute stores the
 * result and keeps the wave of the failing probe in m_shearFailed. generalMessages works out the
 * band again from that flag, so both methods must use the same formula for the limits.
 */
#include "document/checks/partvelocitycheck.h"

#include "document/checks/configcheckinputs.h"
#include "document/filenode.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"
#include "param/enums/wavemode.h"

#include "support/fuzzycompare.h"

namespace {

const char kPartVelocityContext[] = "PartVelocityCheck";

// Both ends belong to the band.
bool withinBand(double value, double low, double high)
{
    using configcheckinputs::kTolerance;
    // This kTolerance is the comparison slack of configcheckinputs, not the band's half width that
    // has the same name in the class. It lets a velocity pass that rounding has put just beyond an
    // end.
    return (value >= low || fuzzyEqual(value, low, kTolerance))
        && (value <= high || fuzzyEqual(value, high, kTolerance));
}

QString velocityNumber(double value)
{
    return QString::number(value, 'g', 4);
}

} // namespace

PartVelocityCheck::PartVelocityCheck(hmi::param::Param *parent, const QString &name)
    : ConfigCheck(parent, name)
{
    hmi::param::ParamLocker locker;
    watchNode(config()->acquisitionDataFlag());
    watchNode(configcheckinputs::member(config()->part(), "longWaveVelocity"));
    watchNode(configcheckinputs::member(config()->part(), "shearWaveVelocity"));
    // With recorded data recompute passes without reading a probe, so the list is then left
    // unwatched.
    if (!file()->hasAcquisitionData())
        watchList(config()->probes());
}

PartVelocityCheck::~PartVelocityCheck() = default;

QString PartVelocityCheck::label()
{
    return checkText(kPartVelocityContext, "Part velocities");
}

void PartVelocityCheck::watchElementMembers(hmi::param::Param *)
{
    for (ProbeConfig *probe : configcheckinputs::probes(*config())) {
        watchNode(configcheckinputs::member(probe, "readOnly"));
        // A wedge put in the place of another brings its own wave mode.
        watchNode(probe->wedgeList());
        if (WedgeParams *wedge = configcheckinputs::wedgeOf(*probe))
            watchNode(wedge->waveMode());
    }
}

bool PartVelocityCheck::recompute()
{
    // Cleared first, so that a passing result leaves no wave behind from an earlier failure.
    m_shearFailed = false;
    bool passes = true;
    if (!file()->hasAcquisitionData()) {
        for (ProbeConfig *probe : configcheckinputs::probes(*config())) {
            // Probes that are not locked set no demand on the velocity; without a locked one the
            // check passes.
            if (!probe->isReadOnly())
                continue;
            // Whatever is not shear is judged as longitudinal.
            const bool shear = configcheckinputs::wedgeWaveKind(*probe) == ShearWaveMode;
            const double velocity = configcheckinputs::leafValue(
                configcheckinputs::member(config()->part(), shear ? "shearWaveVelocity" : "longWaveVelocity"));
            const double nominal = shear ? kNominalShear : kNominalLongitudinal;
            // For longitudinal waves the band runs from 5.92 * 0.85 = 5.032 to 5.92 * 1.15 = 6.808
            // mm/us, so 6.0 passes and 7.0 fails.
            if (!withinBand(velocity, nominal * (kBandCentre - m_tolerance), nominal * (kBandCentre + m_tolerance))) {
                passes = false;
                // The first failing probe settles which wave the message names; later probes are
                // not looked at.
                m_shearFailed = shear;
                break;
            }
        }
    }
    setComputedValue(passes);
    return true;
}

QStringList PartVelocityCheck::generalMessages()
{
    if (value())
        return {};
    const double nominal = m_shearFailed ? kNominalShear : kNominalLongitudinal;
    const QString wave =
        m_shearFailed ? checkText(kPartVelocityContext, "shear") : checkText(kPartVelocityContext, "longitudinal");
    return {checkText(kPartVelocityContext,
                      "The part velocity differs from the nominal %1 mm/us of %2 waves: it must lie between %3 and "
                      "%4 mm/us.")
                .arg(velocityNumber(nominal), wave, velocityNumber(nominal * (kBandCentre - m_tolerance)),
                     velocityNumber(nominal * (kBandCentre + m_tolerance)))};
}
