#pragma once

#include "compute/laws/lawgenerator.h" // the base

// One law per element of the receive range (or per element pair, law k
// then belonging to element firstElement1 + k / n): the element's beam
// refracts at z = 0 below it by the wedge angle and crosses the part's
// thickness at the second wedge angle. An element beyond the receive
// probe is thrown as FocalLawStatus code 19, side 1, with the probe's
// element count.
class ElementBeamGenerator : public LawGenerator
{
public:
    using LawGenerator::LawGenerator;
    void compute() override;

private:
    int elementOfLaw(int law) const;
};
