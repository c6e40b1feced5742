#pragma once

#include "config/extendedscan/gatemode.h"

#include <QList>
#include <QString>

class ExtendedScanContext;
class GateBeamCount;
class GateFirstBeam;
class GateLimit;
class GateOutline;
class GateRequestedValue;

namespace hmi {
namespace param {
class Leaf;
class Param;
} // namespace param
} // namespace hmi

// The seven members of one calibration gate of an extended scan, children
// of the scan element named after the gate: its minimum, maximum, start,
// range, first beam, beam count and outline, in that order. The structure
// that builds the gate deletes the members.
struct CalibrationGate
{
    // The requested range of a new gate.
    static constexpr double initialRange = 2.0;

    CalibrationGate(hmi::param::Param *element, const QString &prefix, const ExtendedScanContext *scan,
                    GateBeamPolicy policy, hmi::param::Leaf *modeSource);

    // In the order they were built.
    QList<hmi::param::Param *> members() const;

    GateLimit *minimum;
    GateLimit *maximum;
    GateRequestedValue *start;
    GateRequestedValue *range;
    GateFirstBeam *firstBeam;
    GateBeamCount *beamCount;
    GateOutline *outline;
};
