#pragma once

#include "lawsetupinput.h" // returned by value

#include <QString>

#include <vector>

// The seeds of the law-computation target: set-ups that compute, one of
// each kind the computation takes (a sector scan on a flat wedge, a linear
// scan, a contact scan, a cylinder, a pipe and a tandem pair), and a
// contact scan whose delays are out of range.
struct LawSetupSeed
{
    QString name;
    LawSetupInput input;
};

std::vector<LawSetupSeed> lawSetupSeeds();
