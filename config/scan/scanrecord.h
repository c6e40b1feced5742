#pragma once

#include <QString>

#include <cstdint>

// What a scan hands to the ultrasonic computations, filled by
// ScanConfig::fillScanRecord; the caller owns it and the element buffer.
// Derived scan structures and the scan types add their fields after these.
struct ScanRecord
{
    // Bytes of each probe's element block in elementBlocks: the transmitting
    // probe's first, the receiving probe's behind it.
    static constexpr int kElementBlockSize = 512;

    std::int32_t kind = 0;
    QString txProbeName;
    QString rxProbeName;
    double velocity = 0.0;
    std::int32_t firstElementTx = 0;
    std::int32_t lastElementTx = 0;
    std::int32_t firstElementRx = 0;
    std::int32_t lastElementRx = 0;
    unsigned char *elementBlocks = nullptr;
    double startPath = 0.0;
    double storedValueD = 0.0;
    std::int32_t subSamplingFactor = 0;
    double longWaveVelocity = 0.0;
    double shearWaveVelocity = 0.0;
    double frequency = 0.0;
    // Filled by the extended scan structures: the focalisation code, and the
    // focal distance of either probe, fixed while fixedFocus is set.
    std::int32_t focalisation = 0;
    bool fixedFocus = false;
    double focalDistanceTx = 0.0;
    double focalDistanceRx = 0.0;
    // Filled by the secondary TFM scans: the copy of the focal distance, two
    // flags the computation starts cleared, the scaled secondary setting (in
    // both fields), the count of elements fired at once and the transform.
    double secondaryFocalDistance = 0.0;
    bool secondaryFlagA = false;
    bool secondaryFlagB = false;
    double secondaryValueA = 0.0;
    double secondaryValueB = 0.0;
    std::int32_t secondaryElementCount = 0;
    std::int32_t secondaryTransform = 0;
    // Filled by the FMC scans: the part's thickness and the transmitting
    // wedge's sound velocity, for the reconstruction. The beam record table
    // writes the thickness and the radius below into every record it solves.
    // kindFlag is the scan's computed kind flag (computedFlagB): set for
    // kind 5, and for kind 4 while its sub-sampling choice is 0.
    bool isFmc = false;
    bool kindFlag = false;
    double thickness = 0.0;
    double wedgeVelocity = 0.0;
    // Filled by the beam scans: the angular sweep in radians, the sweep's
    // offset, and in table mode the part's radius (with the thickness above),
    // the wedge's arc on it and the depth grid.
    double startAngle = 0.0;
    double stopAngle = 0.0;
    double angularStep = 0.0;
    double sweepOffset = 0.0;
    bool partSet = false;
    double partRadius = 0.0;
    double wedgeArc = 0.0;
    double depthStep = 0.0;
    std::int32_t depthSampleCount = 0;
    // Filled by the plain scans: how far each probe stands from the point
    // between the two, and the angles in radians at which sound refracts
    // into the part.
    double probeDistanceTx = 0.0;
    double probeDistanceRx = 0.0;
    double refractionAngleTx = 0.0;
    double refractionAngleRx = 0.0;
    // Filled by the scans of kind 6: the count of usable transmitting
    // elements and the count bounded by it.
    std::int32_t boundingValue = 0;
    std::int32_t boundedCount = 0;
};
