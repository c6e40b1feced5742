/*
 * Gives the generators their shared angle sweep, law 0 lying at the start angle.
 */
#include "compute/laws/lawgenerator.h"

#include <cmath>

LawGenerator::LawGenerator(std::shared_ptr<LawSetup> setup)
    : m_setup(std::move(setup))
{
}

LawGenerator::~LawGenerator() = default;

double LawGenerator::signedAngleStep() const
{
    const BeamSetParams &p = params();
    // The stored sign is ignored: start 0.9, stop 0.3 and step 0.1 or -0.1 put law 2 at 0.7.
    const double step = std::abs(p.angleStep);
    return p.stopAngle < p.startAngle ? -step : step;
}

double LawGenerator::sweptAngle(int law) const
{
    return params().startAngle + law * signedAngleStep();
}

void setLawAngle(double &degrees, double &radians, double angle)
{
    radians = angle;
    degrees = angle * 180.0 / M_PI;
}
