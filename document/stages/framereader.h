#pragma once

#include "document/stages/frameselection.h"
#include "document/stages/samplestage.h"

// The head of a chain: start reads the selected frames from the store one
// after another and emits each record, in place, for the time of its emit.
// A frame the store does not hold, or whose group count is not 1 to 8, goes
// out as a null record, so the chain delivers one result per key. Records
// of format versions before 2 are converted first. A failure of the store
// propagates out of start.
class FrameReader : public SampleStage
{
    Q_OBJECT

public:
    // Records of versions below this one have no trailing-bytes field.
    static constexpr quint32 kTrailingBytesVersion = 2;

    explicit FrameReader(QObject *parent = nullptr);
    FrameReader(const FrameSelection &selection, QObject *parent = nullptr);

    // The reader has no input.
    bool connectInput(QObject *sender, const char *signal) override;
    const char *outputSignal() const override;
    int outputKind() const override;
    StageSettings *settings() override;
    void setSettings(const StageSettings &settings) override;
    void start() override;

    // Zeroes the trailing-bytes field of every group record, group by group
    // as the walk finds them; a record of old format carries garbage there.
    static void convertOldRecord(QByteArray &record);

private:
    FrameSelection m_selection;
};
