#pragma once

#include "support/profilesegment.h" // the law geometry is returned by value

#include <QString>

class KindTaggedNode;

// What the view data exporters read of the scan they export: the samples of
// one law's A-scan, the scan's sample axis (its start, its range and the
// unit of its range) and the geometry of its laws. Computed members are
// brought up to date by the reads. The caller holds the parameter lock;
// the constructor throws HException when the file or the scan is missing.
class ExportedScan
{
public:
    ExportedScan(const QString &fileId, const QString &scanKey);

    // The samples of one law's A-scan, as a recorded law holds them.
    quint32 pointsPerLaw() const;
    // Where the sample axis starts and how far it reaches over the points
    // of a law: the depth window of the region of a full-matrix-capture
    // scan, the start and range of the sound path of any other.
    struct Axis
    {
        double start = 0.0;
        double range = 0.0;
    };
    Axis sampleAxis() const;
    int sampleAxisUnit() const;
    // One segment per law, in law order: where each law's samples start and
    // end in the part. Throws HException for a scan without law geometry.
    BeamProfile lawGeometry() const;

private:
    KindTaggedNode *m_ptrScan;
};
