#pragma once

// Rounding to a step or to a number of decimals.

// step * round(value / step), halves away from zero; a step of 0 leaves the
// value as it is.
double roundToStep(double value, double step);

// step * ceil(value / step); a step of 0 leaves the value as it is.
double ceilToStep(double value, double step);

// The value rounded to the given number of decimal places with halves going
// up (2.5 gives 3, -2.5 gives -2), as Qt's qRound does. A value that cannot be
// scaled (not finite, or too large) comes back unchanged.
double roundToDecimals(double value, unsigned decimals);
