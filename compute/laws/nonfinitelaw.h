#pragma once

#include "compute/laws/focallaw.h"       // FocalLaws
#include "compute/laws/focallawstatus.h" // returned by value

// Code 25 (detail NonFiniteGeometry, index the law) for the first law whose
// points, angles or path lengths, on either side or of any element, are
// not all finite; code 0 when every law is. Geometry that is not finite
// must not reach the delays.
FocalLawStatus nonFiniteLawStatus(const FocalLaws &laws);
