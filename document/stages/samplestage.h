#pragma once

#include "document/frames/framerecord.h" // signal argument
#include "document/frames/sampleblock.h" // signal argument

#include <QList>
#include <QObject>

class StageSettings;

// One element of a chain of processing stages: it takes what the previous
// stage emitted through its input slot and emits its own result through its
// output signal. All connections among stages are direct, so a chain
// handles one frame completely inside the reader's emit, and a block that
// points into a frame record is valid only during the emit that delivers it.
class SampleStage : public QObject
{
    Q_OBJECT

public:
    // The kinds of output signal.
    enum OutputKind : int {
        BlockOutput = 1,
        BlockListOutput = 2,
        FrameOutput = 3
    };

    explicit SampleStage(QObject *parent = nullptr);

    // Connects the sender's signal to this stage's input slot, directly.
    virtual bool connectInput(QObject *sender, const char *signal);
    // The signature (as SLOT gives it) of the slot this stage consumes
    // through.
    virtual const char *inputSlot() const;
    // Connects this stage's output signal to the receiver's slot, directly.
    virtual bool connectOutput(QObject *receiver, const char *slot);
    virtual bool connectTo(SampleStage *next);
    // The signature (as SIGNAL gives it) of the signal that delivers the
    // stage's result; outputKind tells which of the three it is.
    virtual const char *outputSignal() const;
    virtual int outputKind() const;

    virtual StageSettings *settings() = 0;
    // Replaces the settings by a copy of the argument, which must be of the
    // stage's own settings type.
    virtual void setSettings(const StageSettings &settings) = 0;
    // Begins a run: buffering stages empty their buffers, the frame reader
    // reads its frames.
    virtual void start();

signals:
    void signalBlockReady(const SampleBlock &block);
    void signalBlockListReady(const QList<SampleBlock> &blocks);
    void signalFrameReady(const FrameRecord &frame);
    void signalProgress(int count);

public slots:
    virtual void slotBlock(const SampleBlock &block);
    virtual void slotBlockList(const QList<SampleBlock> &blocks);
    virtual void slotFrame(const FrameRecord &frame);

protected:
    // The settings argument as the stage's own type; a settings object of
    // another stage kind is a fault of the caller (code 5).
    template <typename Settings>
    static const Settings &settingsOfType(const StageSettings &settings);

private:
    [[noreturn]] static void throwForeignSettings();
};

template <typename Settings>
const Settings &SampleStage::settingsOfType(const StageSettings &settings)
{
    const auto *own = dynamic_cast<const Settings *>(&settings);
    if (!own)
        throwForeignSettings();
    return *own;
}
