#pragma once

#include "support/pointtypes.h" // the points are held by value

#include <QVector>

#include <cstdint>

// One law of a scan's law table: per side, where its central ray goes and
// which elements take part. Every field is an eight-byte word (a point is
// three), so that a law is laid out as the beam record it becomes.

// One element of a law side.
struct LawElement
{
    Point3D position = zeroPoint3D;
    // Where the element's ray enters the part; where it leaves it (pipes).
    Point3D entryPoint = zeroPoint3D;
    Point3D exitPoint = zeroPoint3D;
    // From the entry point to the focal point; 0 when unfocused.
    double pathLength = 0.0;
    // Eight bytes wide so that the element is eleven whole words.
    std::int64_t active = 0;
};
// Plain words whose zero bytes are the default: a law's list is copied and
// cleared as a block, not element by element.
Q_DECLARE_TYPEINFO(LawElement, Q_PRIMITIVE_TYPE);

struct LawSide
{
    // The candidate of a sampled pipe law: 0 direct, 1 with one reflection.
    std::int64_t candidateKind = 0;
    Point3D focalPoint = zeroPoint3D;
    // The focal point again for the planar generators.
    Point3D thirdPoint = zeroPoint3D;
    Point3D pipePoint = zeroPoint3D;
    // Where the central ray crosses the wedge–part interface.
    Point3D entryPoint = zeroPoint3D;
    Point3D pipeExitPoint = zeroPoint3D;
    double incidenceAngleDeg = 0.0;
    double incidenceAngle = 0.0;
    double refractedAngleDeg = 0.0;
    double refractedAngle = 0.0;
    double beamAngle = 0.0;
    double pathLength = 0.0;
    double beamValue = 0.0;
    Point3D referencePoint = zeroPoint3D;
    std::int64_t unfocused = 0;
    // One per element of the side's probe.
    QVector<LawElement> elements;
};

struct FocalLaw
{
    LawSide transmit;
    LawSide receive;
};

using FocalLaws = QVector<FocalLaw>;

static_assert(sizeof(Point3D) == 3 * 8, "a point is three words");
static_assert(sizeof(LawElement) == 11 * 8, "a law element is eleven words");
static_assert(sizeof(LawSide) == 28 * 8, "a law side is 28 words");
