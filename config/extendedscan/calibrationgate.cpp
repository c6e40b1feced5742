/*
 * Builds the linked members of one calibration gate under the scan element and lists them for the
 * structure that owns them.
 */
#include "config/extendedscan/calibrationgate.h"

#include "config/extendedscan/gatebeamcount.h"
#include "config/extendedscan/gatefirstbeam.h"
#include "config/extendedscan/gatelimit.h"
#include "config/extendedscan/gateoutline.h"
#include "config/extendedscan/gaterequestedvalue.h"

#include "param/core/paramlocker.h"

// The prefix keeps the gates of one element apart: "sensitivityGate" gives "sensitivityGateMin",
// "sensitivityGateMax" and so on.
CalibrationGate::CalibrationGate(hmi::param::Param *element, const QString &prefix, const ExtendedScanContext *scan,
                                 GateBeamPolicy policy, hmi::param::Leaf *modeSource)
{
    hmi::param::ParamLocker locker;
    minimum =
        new GateLimit(element, prefix + QLatin1String("Min"), scan, GateLimit::Bound::Minimum, policy, modeSource);
    maximum =
        new GateLimit(element, prefix + QLatin1String("Max"), scan, GateLimit::Bound::Maximum, policy, modeSource);
    // The order follows the dependencies: start is given both limits, range is given start as its
    // lower neighbour, and the outline comes last. Moving a line up would pass a pointer that is
    // not yet set.
    start = new GateRequestedValue(element, prefix + QLatin1String("Start"), 0.0, minimum, maximum, modeSource);
    range = new GateRequestedValue(element, prefix + QLatin1String("Range"), initialRange, start, maximum, modeSource);
    firstBeam = new GateFirstBeam(element, prefix + QLatin1String("FirstBeam"), scan);
    beamCount = new GateBeamCount(element, prefix + QLatin1String("BeamCount"), scan, firstBeam);
    outline = new GateOutline(element, prefix + QLatin1String("Outline"), scan, policy, modeSource, start, range,
                              firstBeam, beamCount);
}

QList<hmi::param::Param *> CalibrationGate::members() const
{
    // The scan deletes its list from the back, so this order takes the outline down before the
    // members it was given.
    return {minimum, maximum, start, range, firstBeam, beamCount, outline};
}
