#pragma once

#include "config/extendedscan/extendedscancontext.h"

#include "param/catalogue/catalogueparents.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

// A scan the tests make up for the members of an extended scan: plain
// leaves for the members the calibrations follow, a node standing for the
// beam geometry table and the beams it holds.
class FakeScanContext : public ExtendedScanContext
{
public:
    explicit FakeScanContext(hmi::param::Param *parent)
    {
        hmi::param::ParamLocker locker;
        startPath = new PlainDoubleLeaf(parent, QStringLiteral("startPath"));
        stopPath = new PlainDoubleLeaf(parent, QStringLiteral("stopPath"));
        beamCount = new UnsignedLeaf(parent, QStringLiteral("beamCount"));
        curvedFlag = new FlagLeaf(parent, QStringLiteral("curvedFlag"));
        referenceAmplitude = new PlainDoubleLeaf(parent, QStringLiteral("refAmplitude"));
        soundVelocity = new PlainDoubleLeaf(parent, QStringLiteral("soundVelocity"));
        table = new hmi::param::Param(parent, QStringLiteral("beamGeometryTable"));
    }

    // The table's beams, with the table changed so that its watchers hear it.
    void setBeams(const BeamGeometryList &list, bool valid = true)
    {
        hmi::param::ParamLocker locker;
        beams = list;
        tableValid = valid;
        beamCount->setValue(unsigned(list.size()));
        table->setStamp(hmi::param::ParamSys::nextStamp());
        table->notifyChanged();
    }

    int computedScanKind() const override { return kind; }
    bool hasProbePair() const override { return false; }
    bool curvedPartFlag() const override { return curvedFlag->value(); }
    bool hasImportedSequence() const override { return false; }
    bool isPartCurved() const override { return false; }
    bool probeWedgesAreRoofed() const override { return false; }
    hmi::param::Leaf *startPathLeaf() const override { return startPath; }
    hmi::param::Leaf *stopPathLeaf() const override { return stopPath; }
    hmi::param::Leaf *beamCountLeaf() const override { return beamCount; }
    hmi::param::Leaf *curvedPartFlagLeaf() const override { return curvedFlag; }
    hmi::param::Leaf *referenceAmplitudeLeaf() const override { return referenceAmplitude; }
    hmi::param::Leaf *soundVelocityLeaf() const override { return soundVelocity; }
    hmi::param::Param *beamGeometryTable() const override { return table; }
    bool beamGeometry(BeamGeometryList *list) const override
    {
        ++geometryReads;
        *list = beams;
        return tableValid;
    }
    int tfmBeamCount() const override { return tfmBeams; }
    double partRadius() const override { return radius; }
    bool wedgeMeasurementInputs(WedgeMeasurementInputs *inputs) const override
    {
        *inputs = measurement;
        return measured;
    }

    int kind = 0;
    int tfmBeams = 0;
    double radius = 0.0;
    bool tableValid = true;
    BeamGeometryList beams;
    // How often the beams were asked for: each ask computes a real scan's
    // beam records.
    mutable int geometryReads = 0;
    WedgeMeasurementInputs measurement;
    bool measured = true;
    PlainDoubleLeaf *startPath;
    PlainDoubleLeaf *stopPath;
    UnsignedLeaf *beamCount;
    FlagLeaf *curvedFlag;
    PlainDoubleLeaf *referenceAmplitude;
    PlainDoubleLeaf *soundVelocity;
    hmi::param::Param *table;
};

// A straight beam from (index, startDepth) to (endIndex, endDepth) with the
// width values 0 and width.
inline BeamGeometry fakeBeam(double index, double startDepth, double endIndex, double endDepth, double width = 0.0)
{
    BeamGeometry beam;
    beam.start = QPointF(index, startDepth);
    beam.end = QPointF(endIndex, endDepth);
    beam.secondWidth = width;
    return beam;
}
