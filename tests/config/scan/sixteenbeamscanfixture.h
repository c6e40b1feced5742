#pragma once

// The scan fixture's file with both probes on a plain wedge, whose scans get
// 16 beams from the stand-in solver installed for the test.
#include "config/wedge/wedgeparams.h"

#include "param/core/paramlocker.h"

#include "common/probewedge.h"
#include "fixedbeamssolver.h"

#include "../scanfixture.h"

class SixteenBeamScanFixture : public ScanFixture
{
protected:
    void SetUp() override
    {
        ScanFixture::SetUp();
        solver.setBeamCount(16);
        hmi::param::ParamLocker locker;
        for (hmi::param::Param *probe : {probeA, probeB})
            setProbeWedgeClass(probe, WedgeParams::typeName());
    }

    FixedBeamsSolver solver;
    ScopedRayPathSolver installedSolver{&solver};
};
