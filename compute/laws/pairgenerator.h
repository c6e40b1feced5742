#pragma once

#include "compute/laws/lawgenerator.h" // the base

#include <memory>

class SurfaceRayModel;

// The laws of two probes working as a tandem pair: the transmit probe
// focuses at the depth secondFocusValue, the receive probe at
// focalDistance, both steered by the start angle. With autoPairAngle the
// generator turns both beams, parallel, to the angle at which they reach
// their depths at the same x, and repeats its pass (at most five times)
// until the first law's angle settles. Throws the integer NoEntryPoint for
// a beam steered to the limit angle or one that cannot enter the part.
class PairGenerator : public LawGenerator
{
public:
    explicit PairGenerator(std::shared_ptr<LawSetup> setup);
    ~PairGenerator() override;

    void compute() override;

    // Beams steered this far from the normal never reach a depth.
    static constexpr double kLimitAngle = 89.0 * M_PI / 180.0;
    // The pass repeats while the first law's angle changes in its
    // thousandths of a radian.
    static constexpr double kPairAngleScale = 1000.0;
    static constexpr int kMaxPasses = 5;

private:
    void pass(FocalLaw &law) const;
    double settledValue() const;

    std::shared_ptr<const SurfaceRayModel> m_transmitModel;
    std::shared_ptr<const SurfaceRayModel> m_receiveModel;
    double m_previousAngle = 0.0;
    qint32 m_passes = 0;
};

// The x at which the beam from the entry point, steered by the angle from
// the vertical, reaches the depth; throws the integer NoEntryPoint when
// the angle reaches the pair generator's limit.
double xAtDepthAlongBeam(const Point3D &entry, double angle, double depth);
