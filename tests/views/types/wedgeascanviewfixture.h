#pragma once

// The A-scan of a variant of the view tests' data file whose probe stands
// on a wedge, so that its scan follows the interface: the interface gate's
// settings are those of the fixture, and each frame's interface lies where
// the gate's level is first reached in its window.
#include "ascanviewfixture.h"

#include "config/probe/probeconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgeparams.h"

#include "common/probewedge.h"

class WedgeAScanViewTest : public AScanViewTest
{
protected:
    // A short metal path, over which the interface gate's window, whose
    // width the settings hold to the range, spans about half the samples.
    static constexpr double kRangePath = 1.87;

    // The interface gate's window in microseconds and its level in percent.
    // The window lies within the A-scan's samples: a window beyond them
    // leaves the synchronised A-scan empty.
    virtual double interfaceGateStart() const { return 0.0; }
    virtual double interfaceGateRange() const { return 0.5; }
    virtual double interfaceGateThreshold() const { return ScanConfig::iftGateThresholdDefault; }

    // A scan of a kind that offers the interface tracking; the file
    // stores the switch with the settings, as a user saved them.
    QString writtenScanType() const override { return SecondaryTfmScan::typeName(); }
    void configureWrittenScan(ConfigRoot *, KindTaggedNode *element) override
    {
        ScanConfig *settings = element->scanParameters();
        setProbeWedgeClass(settings->probeNameRx()->target(), WedgeParams::typeName());
        static_cast<hmi::param::Leaf *>(element->child(QStringLiteral("rangePath")))->setValueFromVariant(kRangePath);
        settings->iftActive()->setValue(true);
        settings->iftGateStart()->setValue(interfaceGateStart());
        settings->iftGateRange()->setValue(interfaceGateRange());
        settings->iftGateThreshold()->setValue(interfaceGateThreshold());
    }

    void SetUp() override
    {
        AScanViewTest::SetUp();
        hmi::param::ParamLocker locker;
        ASSERT_TRUE(scanSettings()->iftActive()->value()) << "the opened file follows the interface";
    }

    ScanConfig *scanSettings() const
    {
        hmi::param::ParamLocker locker;
        return scan()->scanParameters();
    }
};
