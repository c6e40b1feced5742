#pragma once

#include "document/stages/framedecoder.h"
#include "document/stages/samplestage.h"

#include <QVector>

#include <vector>

// The base of the stages that turn frame records into sample blocks: it
// holds the stage's FrameDecoder and decides, beam by beam, where a gate
// finds its echo. Per-beam results hold one sample index per beam (relative
// to the beam's offset) or -1 where the gate found nothing. A group
// argument is a group record located in the frame (FrameRecord::findGroup),
// whole inside it.
class DecodingStage : public SampleStage
{
    Q_OBJECT

public:
    // Written where a synchronisation shift leaves a beam uncovered.
    static constexpr qint16 kUncovered = 0x7ff2;

    explicit DecodingStage(QObject *parent = nullptr);
    DecodingStage(const FrameDecoder &decoder, QObject *parent = nullptr);

    const char *inputSlot() const override;
    StageSettings *settings() override;
    void setSettings(const StageSettings &settings) override;
    const FrameDecoder &decoder() const { return m_decoder; }

    bool isGroupOutOfRange(const FrameRecord &frame) const;
    // The group's beam count, but at most the decoder's cap.
    qint32 beamCount(const GroupHeader &group) const;
    // Beams × samples per beam, but at most the expected sample count.
    qint32 groupSampleCount(const GroupHeader &group) const;

    QVector<qint32> gateIndices(const GroupHeader &group, const GateSettings &gate,
                                const QVector<qint32> &offsets) const;
    QVector<qint32> gateIndicesPerBeam(const GroupHeader &group, const GateSettings &gate,
                                       const QVector<qint32> &starts, const QVector<qint32> &ends,
                                       const QVector<qint32> &offsets) const;
    // Each gate's window follows the previous gate's detection on the same
    // beam, or the previous window's end after a miss; the last gate's
    // detections.
    QVector<qint32> gateChainIndices(const GroupHeader &group, const QList<GateSettings> &chain,
                                     const QVector<qint32> &offsets) const;
    // The synchronisation index of every beam (the window's end where the
    // gate found nothing); empty when the synchronisation gate is off.
    QVector<qint32> syncIndices(const GroupHeader &group) const;
    // Writes the beam into row `row` of the output, shifted so that its
    // synchronisation echo lands on the sync gate's target.
    void shiftToSync(const SampleBlock &beam, SampleBlock &output, quint32 row) const;
    static bool exceedsThreshold(bool skip, qint16 sample, qint16 threshold);
    // The beam shifted so that the strongest sample of the tracking
    // window's polarity lands on its centre, in a block of its own; what the
    // shift leaves uncovered is kUncovered. The beam itself when the window
    // holds no sample, a null block when the window does not lie inside the
    // beam.
    SampleBlock straightened(const SampleBlock &beam) const;

    // The gate's threshold in sample units under the given gain.
    static qint16 scaledThreshold(const GateSettings &gate, double gainDb);

protected:
    // The group's samples, beam after beam, readable as samples (copied
    // when the group lies at an odd address).
    static SampleBlock groupSamples(const GroupHeader &group);
    // The run of `count` samples that starts `start` samples into the
    // group's sample area, pointing into it, with the positions of the
    // frame's first group record; a null block when the run does not lie
    // wholly inside the group's samples, whatever the settings claim.
    static SampleBlock runOf(const FrameRecord &frame, const GroupHeader &group, qint64 start, qint64 count);
    // The first byte of that run; null when it does not lie wholly inside
    // the group's samples.
    static const char *runBytes(const GroupHeader &group, qint64 start, qint64 count);
    // The same run laid into `window`: a block that no receiver holds is
    // moved onto it, else a new one is made. False, and the window
    // untouched, when the run does not lie wholly inside the group's samples.
    static bool windowOnRun(const FrameRecord &frame, const GroupHeader &group, qint64 start, qint64 count,
                            SampleBlock &window);
    // A-scan `aScan` of the group's sample area, runs of the group's samples
    // per beam (a multiplexed recording holds several a beam); a null block
    // when the group holds no such A-scan.
    static SampleBlock aScanOf(const FrameRecord &frame, const GroupHeader &group, qint64 aScan);
    // An owning block of `count` zeros with the positions of the frame's
    // first group record.
    static SampleBlock zerosFor(const FrameRecord &frame, quint32 count);
    // How many beams of the selection are recorded before `bit`, counted
    // from the first selection bit; -1 when `bit` or the first selection
    // bit lies outside the selection.
    qint32 selectionRank(qint64 bit) const;

private:
    // Counts the selection's bits once per setting, for selectionRank.
    void countSelection();

    // Beam `beam` of the group's samples.
    static GateSearch::Samples beamOf(const GroupHeader &group, const SampleBlock &all, qint32 beam);
    // The beam's offset; 0 for a beam without one.
    static quint32 offsetOf(const QVector<qint32> &offsets, qint32 beam);
    QVector<qint32> detectOnBeams(const GroupHeader &group, const GateSettings &gate, const QVector<qint32> *starts,
                                  const QVector<qint32> *ends, const QVector<qint32> &offsets) const;

    FrameDecoder m_decoder;
    // Entry n: the selection's set bits below bit n.
    std::vector<quint16> m_setBitsBelow;
};
