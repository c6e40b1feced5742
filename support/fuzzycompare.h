#pragma once

// Tolerant comparison of doubles. Tolerances are absolute (except the factor
// of fuzzyEqualRelative) and always chosen by the caller. A value that is not
// a number is never equal to anything.

// True when |a - b| <= eps. Equal values, infinities included, are always
// equal; NaN never is.
bool fuzzyEqual(double a, double b, double eps);

// True when |a| <= eps.
bool isNearZero(double a, double eps);

// True when |a - b| <= min(|k a|, |k b|), so a value is never relatively
// equal to a different zero.
bool fuzzyEqualRelative(double a, double b, double k);
