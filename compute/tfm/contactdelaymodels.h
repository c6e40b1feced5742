#pragma once

#include "compute/tfm/tfmdelaymodel.h"  // base class
#include "config/tfm/depthreflection.h" // the mirror images of reflected legs

// The delay models of a probe in contact with the part, by the segments of
// the path in the part: 2 direct both ways; 3 a back-wall reflection on the
// way out; 4 a back-wall reflection both ways; 5 one on the way out, back
// wall and front surface on the way back; 6 back wall and front surface
// both ways; 7 back wall, front surface and back wall out, back wall and
// front surface back. The reflected legs are unfolded into straight lines
// to the point's mirror images; those of 4 to 7 segments are timed at the
// first velocity. The element lies on the surface (z = 0).

QUILLON_TFM_DELAY_MODEL(ContactDelayModel2, false)
QUILLON_TFM_DELAY_MODEL(ContactDelayModel3, false)
QUILLON_TFM_DELAY_MODEL(ContactDelayModel4, false)
QUILLON_TFM_DELAY_MODEL(ContactDelayModel5, false)
QUILLON_TFM_DELAY_MODEL(ContactDelayModel6, false)
QUILLON_TFM_DELAY_MODEL(ContactDelayModel7, false)

double distance2d(const QPointF &a, const QPointF &b);
