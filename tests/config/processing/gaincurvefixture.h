#pragma once

// A gain-curve scan over an axis from 0 to 100 with 101 samples, ten beams
// and a gain of 20 below a maximum of 80: every beam's gain range is
// [-20, 60] and curve points keep 16 samples apart.

#include "config/processing/gaincurveaxis.h"
#include "config/scantypes/scantypes.h"

#include "config/scanfixture.h"
#include "gaincurvescan.h"

// A point of a gain curve as the tests place and read it.
struct IndexValue
{
    int index;
    double value;
};

class GainCurveFixture : public ScanFixture
{
protected:
    void SetUp() override
    {
        ScanFixture::SetUp();
        BeamScan *real = appendScan<BeamScan>();
        hmi::param::ParamLocker locker;
        scan = new GainCurveScan(scans->parentParam(), QStringLiteral("gainScan"), real->scanParameters());
        axis = QSharedPointer<GainCurveAxis>::create(scan);
    }

    void TearDown() override
    {
        axis.reset();
        ScanFixture::TearDown();
    }

    void setMode(GainCurveAxis::Mode mode)
    {
        hmi::param::ParamLocker locker;
        ASSERT_TRUE(scan->settings->curveMode()->setValueText(QString::number(int(mode))));
    }

    GainCurveScan *scan = nullptr;
    QSharedPointer<GainCurveAxis> axis;
};
