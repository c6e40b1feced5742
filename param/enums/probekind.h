#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The kind of a probe: one per registered probe class, the value of the
// probe's computed kind. Files and the probe's members rely on the numbers.
enum FiveWayChoiceD : qint32 {
    // The plain probe, on whose type the one-row variant builds.
    PlainProbeKind = 0,
    // The phased array of one row of elements.
    AlphaProbeKind = 1,
    // The phased array of two rows of elements.
    BetaProbeKind = 2,
    // The conventional probe.
    GammaProbeKind = 3,
    // The conventional probe of the second mode, or of two elements.
    DeltaProbeKind = 4,
};
