#pragma once

#include "compute/laws/lawgenerator.h" // the base

// The one law of a single-beam scan without wedge: straight down from the
// reference point to the focal distance, every angle 0.
class NormalBeamGenerator : public LawGenerator
{
public:
    using LawGenerator::LawGenerator;
    void compute() override;
};
