#pragma once

// One root of a polynomial. A real root has an imaginary part of 0 (or -0).
struct ComplexRoot
{
    double real = 0.0;
    double imag = 0.0;
};
