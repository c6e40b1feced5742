#pragma once

#include "compute/laws/contactlawgenerator.h" // the base

// The six contact generators: a sweep or a linear scan, each with
// sound-path, true-depth or projection focusing. The beam angle is the
// steering angle for sound path; for true depth and projection it is the
// start angle of a linear scan and the focal offset's own angle in a sweep.
// Of the sound-path pair, the linear one moves its focal point across the
// array by -indexOffset; the other contact generators leave it.

// A row: the class, its steering step (0 for a linear scan) and the focal
// offset it takes; each class's finishLaw is its own.
#define QUILLON_CONTACT_LAW_GENERATORS(X)                                                                              \
    X(ContactSweepSoundPathGenerator, sweptStep(), soundPathOffset)                                                    \
    X(ContactLinearSoundPathGenerator, 0.0, soundPathOffset)                                                           \
    X(ContactSweepTrueDepthGenerator, sweptStep(), trueDepthOffset)                                                    \
    X(ContactLinearTrueDepthGenerator, 0.0, trueDepthOffset)                                                           \
    X(ContactSweepProjectionGenerator, sweptStep(), projectionOffset)                                                  \
    X(ContactLinearProjectionGenerator, 0.0, projectionOffset)

#define QUILLON_CONTACT_LAW_GENERATOR(Name, stepValue, offsetOf)                                                       \
    class Name : public ContactLawGenerator                                                                            \
    {                                                                                                                  \
    public:                                                                                                            \
        using ContactLawGenerator::ContactLawGenerator;                                                                \
        double step() const override { return stepValue; }                                                             \
        Point3D focalOffset(double angle) const override { return offsetOf(angle); }                                   \
        void finishLaw(LawSide &side, double angle, const Point3D &offset) const override;                             \
    };

QUILLON_CONTACT_LAW_GENERATORS(QUILLON_CONTACT_LAW_GENERATOR)

#undef QUILLON_CONTACT_LAW_GENERATOR
