#pragma once

#include "config/extendedscan/beamgeometry.h" // returned by value

#include "param/enums/scankind.h" // the kinds of the inline tests

namespace hmi {
namespace param {
class Leaf;
class Param;
} // namespace param
} // namespace hmi

// What the wedge measurement of an extended scan reads of its scan, its
// first probe and that probe's wedge.
struct WedgeMeasurementInputs
{
    // The scan's first element and its beam records, and the samples of a
    // beam.
    int firstElement = 0;
    int recordCount = 0;
    int sampleCount = 0;
    // The probe's element spacing, its aperture and the offset of its first
    // element, along the array.
    double elementSpacing = 0.0;
    double probeLength = 0.0;
    double elementOffset = 0.0;
    // From the wedge's back to the probe, and the wedge's back height.
    double wedgeBackDistance = 0.0;
    double wedgeBackHeight = 0.0;
    // The scan's sound velocity.
    double velocity = 0.0;
};

// What the members of an extended scan configuration ask of their scan. The
// extended scan structure answers it from its scan configuration, its probe
// references and the part section of its configuration.
class ExtendedScanContext
{
public:
    virtual ~ExtendedScanContext();

    // The scan's computed kind; -1 while it cannot be told.
    virtual int computedScanKind() const = 0;
    // Whether the scan has a receiving probe of its own (the flag both probe
    // references depend on).
    virtual bool hasProbePair() const = 0;
    // The scan's curved-part flag.
    virtual bool curvedPartFlag() const = 0;
    // Whether the scan fires an imported focal-law sequence.
    virtual bool hasImportedSequence() const = 0;
    // Whether the configuration's part is curved.
    virtual bool isPartCurved() const = 0;
    // Whether the wedges of both probes have a roof angle; false while a
    // probe or its wedge is missing.
    virtual bool probeWedgesAreRoofed() const = 0;

    // The scan members that the calibrations follow: watched, and read as
    // doubles (the counts as whole numbers).
    virtual hmi::param::Leaf *startPathLeaf() const = 0;
    virtual hmi::param::Leaf *stopPathLeaf() const = 0;
    virtual hmi::param::Leaf *beamCountLeaf() const = 0;
    virtual hmi::param::Leaf *curvedPartFlagLeaf() const = 0;
    virtual hmi::param::Leaf *referenceAmplitudeLeaf() const = 0;
    virtual hmi::param::Leaf *soundVelocityLeaf() const = 0;
    // The scan's beam geometry table, watched by the gates.
    virtual hmi::param::Param *beamGeometryTable() const = 0;
    // The beams of the table, brought up to date first, one per segment of
    // the scan's beam profile: its axis from near to far, and the x of its
    // two boundaries as the width values; false while the table cannot be
    // brought up to date.
    virtual bool beamGeometry(BeamGeometryList *beams) const = 0;
    // The number of beams a TFM scan reconstructs.
    virtual int tfmBeamCount() const = 0;
    // The radius of the configuration's part, brought up to date first.
    virtual double partRadius() const = 0;
    // False while the scan's first probe or its wedge is missing.
    virtual bool wedgeMeasurementInputs(WedgeMeasurementInputs *inputs) const = 0;

    bool kindIsOneOrSix() const
    {
        const int kind = computedScanKind();
        return kind == SecondaryTfmScanKind || kind == ScanTypeOmegaKind;
    }
    // The curved-part flag is set and the scan is a beam, secondary TFM or omega scan.
    bool kindIsFlaggedZeroOneOrSix() const
    {
        const int kind = computedScanKind();
        return curvedPartFlag() && (kind == BeamScanKind || kind == SecondaryTfmScanKind || kind == ScanTypeOmegaKind);
    }

    // The scan's computed beam count.
    int computedBeamCount() const;
    // The beams a calibration holds one peak for: the TFM beam count for a
    // TFM scan (kind 4), else the computed beam count.
    int calibratedBeamCount() const;
    // The beams a gate chooses from: as calibratedBeamCount, but for an FMC
    // scan (kind 5) the beams of the geometry table.
    int gateBeamTotal() const;
};
