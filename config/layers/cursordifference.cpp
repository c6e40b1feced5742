/*
 * Defines the destructors of the four cursor difference classes out of line, each of them
 * defaulted.
 */
#include "config/layers/cursordifference.h"

namespace Parameter {

CursorDifferenceInt::~CursorDifferenceInt() = default;
CursorDifferenceBravo::~CursorDifferenceBravo() = default;
CursorDifferenceReal::~CursorDifferenceReal() = default;
CursorDifferenceDelta::~CursorDifferenceDelta() = default;

} // namespace Parameter
