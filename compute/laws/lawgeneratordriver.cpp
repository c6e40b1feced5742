/*
 * Runs one law computation on a shared setup: the generator fills the laws, the receive beam is
 * copied to the transmit side, and the result is checked for non-finite values. The order matters,
 * as the copy needs computed laws and the check must see both sides. Codes thrown by the generator
 * pass through uncaught.
 */
#include "compute/laws/lawgeneratordriver.h"

#include "compute/laws/lawgenerator.h"
#include "compute/laws/makelawgenerator.h"
#include "compute/laws/nonfinitelaw.h"

LawGeneratorDriver::LawGeneratorDriver(std::shared_ptr<LawSetup> setup)
    : m_setup(std::move(setup))
{
}

LawGeneratorDriver::~LawGeneratorDriver() = default;

FocalLawStatus LawGeneratorDriver::run()
{
    m_generator = makeLawGenerator(m_setup);
    m_generator->compute();
    copyReceiveToTransmit();
    return nonFiniteLawStatus(m_setup->laws);
}

void LawGeneratorDriver::copyReceiveToTransmit()
{
    const BeamSetParams &p = m_setup->params;
    // In these two cases the transmit side stays as the generator left it.
    if (p.pairMode || p.cylindricalPart)
        return;
    for (FocalLaw &law : m_setup->laws) {
        const LawSide &from = law.receive;
        LawSide &to = law.transmit;
        to.focalPoint = from.focalPoint;
        to.thirdPoint = from.thirdPoint;
        to.entryPoint = from.entryPoint;
        to.refractedAngleDeg = from.refractedAngleDeg;
        to.refractedAngle = from.refractedAngle;
        to.beamAngle = from.beamAngle;
    }
}
