#pragma once

// The view tests' data file written for a time-of-flight diffraction scan:
// the file's one scan is of that kind, with a receiving probe kSpacing from
// the transmitting one along the scan axis, both wedges refracting below the
// critical angle, and each frame holds its one beam, the pattern's beam
// tofdBeam, so that in frame k the scan's beam peaks at sample
// peakSample(tofdBeam, k) with level peakLevel(tofdBeam).
#include "viewdatafile.h"

#include "config/configroot.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/tofdscanconfig.h"
#include "config/wedge/wedgeparams.h"

class TofdDataFileTest : public ViewDataFileTest
{
protected:
    static constexpr int tofdBeam = 2;
    static constexpr double kSpacing = 40.0;
    static constexpr double kCutAngle = 20.0;
    // The probe kind that receives for the transmitter.
    static constexpr int kReceiverKind = 2;

    QString writtenScanType() const override { return SettingsGroupAlpha::typeName(); }
    QVector<int> writtenBeams() const override { return {tofdBeam}; }
    void configureWrittenScan(ConfigRoot *config, KindTaggedNode *scan) override;

    TofdScanConfig *tofd() const { return dynamic_cast<TofdScanConfig *>(scan()->scanParameters()); }
};
