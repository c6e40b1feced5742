#pragma once

class RootFunction;

// A root of f between a and b by Brent's method; tol is both the convergence
// tolerance on |f| and on the bracket width. The result is always an end of
// the final bracket. Throws std::invalid_argument when f(a) and f(b) do not
// have opposite signs (a zero or NaN end included), and when maxIter
// iterations are used up; maxIter 0 therefore always throws.
double findRootInBracket(const RootFunction &f, double a, double b, double tol, int maxIter);
