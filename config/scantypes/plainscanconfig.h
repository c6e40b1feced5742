#pragma once

#include "config/scan/scanconfig.h" // base class

#include "support/pointtypes.h" // Point3D

class ProbeConfig;

// The structure of the plain scans: the plain scan structure, whose record
// also carries how far each probe stands from the point between them and the
// angle at which the receiving wedge refracts into the part.
class PlainScanConfig : public ScanConfig
{
public:
    // The distance given to both probes while the scan has no receiver of
    // its own, and the share of the probes' separation each one stands from
    // the point between them.
    static constexpr double unpairedProbeDistance = 0.0;
    static constexpr double separationShare = 0.5;

    explicit PlainScanConfig(KindTaggedNode *element);

    // The probe distances and both refraction angles of the record, by
    // Snell's law from the receiving wedge's cut angle and velocity and the
    // scan's sound velocity, after the scan's fill; false, with part of the
    // record written, while the fill fails, one of those is invalid, a probe
    // or its wedge cannot be found, or the wedge refracts beyond the
    // critical angle.
    virtual bool fillProbeGeometry(ScanRecord &record);

    // Where the probe's wedge sends its sound into the part: the wedge's exit
    // point, through the wedge's frame and the probe's position. Throws
    // HException while the probe has no wedge.
    static Point3D wedgeReferencePoint(ProbeConfig *probe);
};
