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

    // The scan's fill: the plain structure's, then the probe geometry.
    bool fillScanRecord(ScanRecord &record) override;
    using ScanConfig::fillScanRecord;
    QString fillFailureText() const override { return m_fillFailure; }

    // The probe distances and both refraction angles of the record, by
    // Snell's law from the receiving wedge's cut angle and velocity and the
    // scan's sound velocity, after the plain structure's fill; a contact
    // probe sends its beam into the part unrefracted. False, with part of
    // the record written, while the fill fails, one of those is invalid, a
    // probe cannot be found, or the wedge refracts beyond the critical
    // angle (fillFailureText() then names the wedge).
    virtual bool fillProbeGeometry(ScanRecord &record);

    // Where the probe sends its sound into the part: the wedge's exit point,
    // through the wedge's frame and the probe's position; the probe's
    // position for a contact probe.
    static Point3D wedgeReferencePoint(ProbeConfig *probe);

private:
    QString m_fillFailure;
};
