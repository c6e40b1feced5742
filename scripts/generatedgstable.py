#!/usr/bin/env python3
"""Writes config/processing/generaldgstable.cpp: the gains of the general DGS
diagram of a circular transducer, in normalised units.

Distances are multiples A of the near-field length, reflector sizes
fractions G of the effective transducer size. The on-axis pressure factor
of a piston, 2 sin(u), is held at its first maximum (u capped at pi/2) so
that the near field is smooth; within the near field (A < 1) the
transducer's pressure on a disc rises as 2 sin(pi A / 2), which meets the
far-field branch at A = 1 with the same value and slope:
  back wall   V(A)    = 2 sin(min(pi / (4 A), pi / 2))
  pressure    p(A)    = 2 sin(pi A / 2) for A < 1, 2 sin(pi / (2 A)) beyond
  disc of G   V(A, G) = min(V_back(A), p(A) * 2 sin(min(pi G^2 / (2 A), pi / 2)))
In the far field these are pi / (2 A) (20 dB per decade of distance) and
pi^2 G^2 / A^2 (40 dB per decade of distance and of size). The gain is
-20 log10(V): the decibels by which the echo lies below the transmitted
level. Curve 0 is the back wall, curve i the disc of size i * STEP.

Run from the repository's root: python3 scripts/generatedgstable.py
"""

import math
import os
import shutil
import subprocess

CURVES = 39
POINTS = 44
STEP = 0.025
# Points per decade of distance, and the index of distance 1.
PER_DECADE = 14
UNIT_INDEX = 14


def distance(j):
    return 10.0 ** ((j - UNIT_INDEX) / PER_DECADE)


def piston(u):
    return 2.0 * math.sin(min(u, math.pi / 2.0))


def back_wall(a):
    return piston(math.pi / (4.0 * a))


def pressure(a):
    return piston(math.pi * a / 2.0) if a < 1.0 else piston(math.pi / (2.0 * a))


def disc(a, g):
    return min(back_wall(a), pressure(a) * piston(math.pi * g * g / (2.0 * a)))


def gain(i, a):
    echo = back_wall(a) if i == 0 else disc(a, i * STEP)
    return -20.0 * math.log10(echo)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(root, "config", "processing", "generaldgstable.cpp")
    lines = [
        "// Written by scripts/generatedgstable.py; change the script, not this file.",
        '#include "config/processing/generaldgstable.h"',
        "",
        "namespace generaldgstable {",
        "",
        "const double kDistances[kPointCount] = {",
    ]
    lines += ["    %.10g," % distance(j) for j in range(POINTS)]
    lines += ["};", "", "const double kGains[kCurveCount][kPointCount] = {"]
    for i in range(CURVES):
        row = ", ".join("%.4f" % gain(i, distance(j)) for j in range(POINTS))
        lines.append("    {%s}," % row)
    lines += ["};", "", "} // namespace generaldgstable", ""]
    with open(target, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))
    # The tree's layout, as the format check expects it.
    formatter = shutil.which("clang-format")
    if formatter:
        subprocess.run([formatter, "-i", target], check=True)


if __name__ == "__main__":
    main()
