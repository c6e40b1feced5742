#pragma once

// The normalised cardinal sine sin(pi x) / (pi x); 1 for |x| at or below
// 1e-9, where the quotient would lose its precision.
double sinc(double x);
