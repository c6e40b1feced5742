#pragma once

#include "compute/laws/focallawstatus.h" // returned by value

#include <memory>

class LawGenerator;
struct LawSetup;

// Runs the law generator of a focal-law computation: makes the generator
// that suits the setup, lets it place the beam of every law and copies the
// receive side to the transmit side where the generator wrote one side
// only. The generator's integer codes are thrown on; a law whose geometry
// is not finite is status code 25 (detail NonFiniteGeometry, index the law).
class LawGeneratorDriver
{
public:
    explicit LawGeneratorDriver(std::shared_ptr<LawSetup> setup);
    ~LawGeneratorDriver();

    LawGeneratorDriver(const LawGeneratorDriver &) = delete;
    LawGeneratorDriver &operator=(const LawGeneratorDriver &) = delete;

    FocalLawStatus run();
    // Unless the laws are a pair's or a pipe's, copies the receive side's
    // beam (focal, third and entry points, refracted and beam angles) to
    // the transmit side of every law.
    void copyReceiveToTransmit();

private:
    std::shared_ptr<LawSetup> m_setup;
    std::shared_ptr<LawGenerator> m_generator;
};
