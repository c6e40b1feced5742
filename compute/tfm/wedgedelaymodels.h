#pragma once

#include "compute/tfm/tfmdelaymodel.h" // base class

// The delay models of a probe on a wedge, by the segments of the path in the
// part as for the contact models: every leg runs from the element through
// the wedge to its crossing of the contact face (wedgeCrossing), then in
// the part to the point or its mirror image. A leg that crosses outside the
// face has no path, and neither has any pair that uses it.

QUILLON_TFM_DELAY_MODEL(WedgeDelayModel2, true)
QUILLON_TFM_DELAY_MODEL(WedgeDelayModel3, true)
QUILLON_TFM_DELAY_MODEL(WedgeDelayModel4, true)
QUILLON_TFM_DELAY_MODEL(WedgeDelayModel5, true)
QUILLON_TFM_DELAY_MODEL(WedgeDelayModel6, true)
QUILLON_TFM_DELAY_MODEL(WedgeDelayModel7, true)
