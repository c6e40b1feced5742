#pragma once

#include "document/frames/framesamplelist.h"
#include "document/frames/gatesettings.h"
#include "document/stages/stagesettings.h"
#include "document/stages/trackingwindow.h"

#include <QList>

#include <bitset>

class FrameRecord;

// The decode parameters of one decoding stage: which group and beam to cut
// out of a frame, the synchronisation gate, two gate chains, how the beams
// are laid out in the group, and the straightening of a TOFD beam on its
// lateral wave. Views fill it from the scan
// configuration; a stage works on its own copy.
class FrameDecoder : public StageSettings
{
public:
    static constexpr int kSelectionBits = 4096;

    FrameDecoder() = default;

    // Sync gate disabled, or enabled with an ordered window holding its
    // target.
    bool hasValidSyncGate() const;
    // The group and beam asked for are not a beam of the record.
    bool isOutOfRange(const FrameRecord &frame) const;

    qint32 groupNumber = 0;
    qint32 beamIndex = 0;
    GateSettings syncGate;
    bool alignOnSync = false;
    QList<GateSettings> gateChainA;
    QList<GateSettings> gateChainB;
    bool reverseBeams = false;
    bool resampleGateLine = false;
    qint32 gateLineLength = 0;
    bool copySamples = false;
    qint32 beamCountCap = 0;
    qint32 expectedSampleCount = 0;
    double gainDb = 0.0;
    bool multiplexed = false;
    bool selectBeams = false;
    qint32 firstSelectionBit = 0;
    qint32 selectedBeamCount = 0;
    qint32 extraScansPerBeam = 0;
    // Testing a bit beyond the last throws std::out_of_range.
    std::bitset<kSelectionBits> beamSelection;
    bool fixedLayout = false;
    qint32 fixedBeamCount = 0;
    qint32 fixedSamplesPerBeam = 0;
    bool fillSpanWithLevel = false;
    bool spareFlag = false;
    QList<FrameSampleList> pixelSources;
    // While set the beam is shifted so that its lateral wave, found in the
    // tracking window, lands on the window's centre.
    bool straighten = false;
    TrackingWindow trackingWindow;
};
