#pragma once

#include "compute/laws/contactlawgenerator.h" // the base

// The six contact generators: a sweep or a linear scan, each with
// sound-path, true-depth or projection focusing. The beam angle is the
// steering angle for sound path; for true depth and projection it is the
// start angle of a linear scan and the focal offset's own angle in a sweep.
// Of the sound-path pair, the linear one moves its focal point across the
// array by -indexOffset; the other contact generators leave it.

class ContactSweepSoundPathGenerator : public ContactLawGenerator
{
public:
    using ContactLawGenerator::ContactLawGenerator;
    double step() const override { return sweptStep(); }
    Point3D focalOffset(double angle) const override { return soundPathOffset(angle); }
    void finishLaw(LawSide &side, double angle, const Point3D &offset) const override;
};

class ContactLinearSoundPathGenerator : public ContactLawGenerator
{
public:
    using ContactLawGenerator::ContactLawGenerator;
    double step() const override { return 0.0; }
    Point3D focalOffset(double angle) const override { return soundPathOffset(angle); }
    void finishLaw(LawSide &side, double angle, const Point3D &offset) const override;
};

class ContactSweepTrueDepthGenerator : public ContactLawGenerator
{
public:
    using ContactLawGenerator::ContactLawGenerator;
    double step() const override { return sweptStep(); }
    Point3D focalOffset(double angle) const override { return trueDepthOffset(angle); }
    void finishLaw(LawSide &side, double angle, const Point3D &offset) const override;
};

class ContactLinearTrueDepthGenerator : public ContactLawGenerator
{
public:
    using ContactLawGenerator::ContactLawGenerator;
    double step() const override { return 0.0; }
    Point3D focalOffset(double angle) const override { return trueDepthOffset(angle); }
    void finishLaw(LawSide &side, double angle, const Point3D &offset) const override;
};

class ContactSweepProjectionGenerator : public ContactLawGenerator
{
public:
    using ContactLawGenerator::ContactLawGenerator;
    double step() const override { return sweptStep(); }
    Point3D focalOffset(double angle) const override { return projectionOffset(angle); }
    void finishLaw(LawSide &side, double angle, const Point3D &offset) const override;
};

class ContactLinearProjectionGenerator : public ContactLawGenerator
{
public:
    using ContactLawGenerator::ContactLawGenerator;
    double step() const override { return 0.0; }
    Point3D focalOffset(double angle) const override { return projectionOffset(angle); }
    void finishLaw(LawSide &side, double angle, const Point3D &offset) const override;
};
