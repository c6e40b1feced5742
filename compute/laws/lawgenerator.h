#pragma once

#include "compute/laws/lawsetup.h" // the generators read their setup inline

#include <memory>

// Places the beam of every law of a setup's law table: its steering angle,
// where its central ray enters the part and its focal point. Generators
// write the receive side; the driver copies it to the transmit side unless
// the generator writes both. Failures are thrown as plain integer codes of
// FocalLawStatus.
class LawGenerator
{
public:
    explicit LawGenerator(std::shared_ptr<LawSetup> setup);
    virtual ~LawGenerator();

    LawGenerator(const LawGenerator &) = delete;
    LawGenerator &operator=(const LawGenerator &) = delete;

    virtual void compute() = 0;

protected:
    const BeamSetParams &params() const { return m_setup->params; }
    FocalLaws &laws() const { return m_setup->laws; }
    const PlacedProbe &side(LawSetup::Side which) const { return m_setup->sides.at(which); }
    const PlacedProbe &receiveProbe() const { return side(LawSetup::ReceiveSide); }

    // The steering angle of law k of a sweep: from the start angle by the
    // step, in the direction of the stop angle.
    double sweptAngle(int law) const;
    // The step of a sweep with the sign that leads from start to stop.
    double signedAngleStep() const;

private:
    std::shared_ptr<LawSetup> m_setup;
};

// Stores an angle in radians with its copy in degrees.
void setLawAngle(double &degrees, double &radians, double angle);
