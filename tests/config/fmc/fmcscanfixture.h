#pragma once

#include "config/fmc/fmcscanparams.h"
#include "config/part/partconfig.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramlocker.h"

#include "../scanfixture.h"

// An FMC scan over probe A in contact: 8 elements 0.6 apart, 0.5 wide,
// centred, so that the middles of their faces lie at -2.1, -1.5, ... 2.1,
// on a part 20 mm thick at its default velocities. The scan transmits and
// receives on all 8. What a test needs before the scan is made, it adds in
// beforeScan.
class FmcScanFixture : public ScanFixture
{
protected:
    static constexpr int kElements = 8;

    void SetUp() override
    {
        ScanFixture::SetUp();
        {
            hmi::param::ParamLocker locker;
            part = new PartConfig(scans->parentParam(), QStringLiteral("part"));
            part->thickness()->setValue(20.0);
            probeA->child(QStringLiteral("nbElementsDim1"))->setValueFromVariant(kElements);
            probeA->child(QStringLiteral("elementPitchDim1"))->setValueFromVariant(0.6);
            probeA->child(QStringLiteral("elementSizeDim1"))->setValueFromVariant(0.5);
            probeA->child(QStringLiteral("elementOffsetDim1"))->setValueFromVariant(0.0);
            beforeScan();
        }
        fmc = appendScan<FmcScan>()->scanParameters();
        hmi::param::ParamLocker locker;
        for (const char *key : {"firstActiveElementTx", "firstActiveElementRx"})
            fmc->element()->child(QLatin1String(key))->setValueFromVariant(0);
        for (const char *key : {"lastActiveElementTx", "lastActiveElementRx"})
            fmc->element()->child(QLatin1String(key))->setValueFromVariant(kElements - 1);
    }

    virtual void beforeScan() {}

    PartConfig *part = nullptr;
    FmcScanParams *fmc = nullptr;
};
