#pragma once

#include "document/frames/gatesearch.h"   // the samples are passed by value
#include "document/frames/gatesettings.h" // its detection modes

#include <QList>

// Where a gate, or a chain of gates, finds its echo on one beam: the search
// the gate's detection mode names, its threshold in sample units under a
// gain, and each gate of a chain searching after the previous detection.
// The stages, views and cursors all detect through it, so they agree on
// every echo. Results are relative to the offset, -1 for nothing found.
namespace GateDetection {

// The detection a mode value names; every value that names none detects
// nothing.
GateSettings::DetectionMode modeOf(qint32 detectionMode);

// The gate's threshold divided by the amplitude factor of the gain,
// truncated and kept in its low 16 bits.
qint16 scaledThreshold(const GateSettings &gate, double gainDb);

// The first crossing or the peak over [first, last], of the magnitudes
// when rectified; -1 for a mode that detects nothing. Bounds are taken in
// 64 bits: a window with a bound below 0 or beyond 32 bits finds nothing,
// instead of wrapping onto the samples.
qint32 detect(qint32 detectionMode, bool rectified, GateSearch::Samples beam, qint64 first, qint64 last,
              qint16 threshold, quint32 offset);
// The gate's own mode and rectification.
qint32 detect(const GateSettings &gate, GateSearch::Samples beam, qint64 first, qint64 last, qint16 threshold,
              quint32 offset);

// The last gate's detection along the chain: the first gate searches its
// own window; each further gate's window starts its chain delay after the
// previous detection (after the previous window's end when that found
// nothing) and keeps its own length. A disabled gate detects 0 without
// searching; an empty chain gives 0.
qint32 detectChain(const QList<GateSettings> &chain, GateSearch::Samples beam, double gainDb, quint32 offset);

} // namespace GateDetection
