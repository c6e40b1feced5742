/*
 * Connects stages by the signatures that the virtual inputSlot and outputSignal return, so a stage
 * that overrides these is wired correctly by the same connect methods. A stage that overrides
 * outputSignal has to override outputKind to match.
 */
#include "document/stages/samplestage.h"

#include "support/hexception.h"

SampleStage::SampleStage(QObject *parent)
    : QObject(parent)
{
}

bool SampleStage::connectInput(QObject *sender, const char *signal)
{
    // Signatures are matched at run time: one that does not fit gives false, not a compile error.
    return bool(QObject::connect(sender, signal, this, inputSlot(), Qt::DirectConnection));
}

const char *SampleStage::inputSlot() const
{
    return SLOT(slotBlock(SampleBlock));
}

bool SampleStage::connectOutput(QObject *receiver, const char *slot)
{
    return bool(QObject::connect(this, outputSignal(), receiver, slot, Qt::DirectConnection));
}

bool SampleStage::connectTo(SampleStage *next)
{
    return bool(QObject::connect(this, outputSignal(), next, next->inputSlot(), Qt::DirectConnection));
}

const char *SampleStage::outputSignal() const
{
    return SIGNAL(signalBlockReady(SampleBlock));
}

int SampleStage::outputKind() const
{
    return BlockOutput;
}

void SampleStage::start()
{
}

// Input of a kind that a stage does not override is dropped without an emit, here and in the two
// slots below.
void SampleStage::slotBlock(const SampleBlock &)
{
}

void SampleStage::slotBlockList(const QList<SampleBlock> &)
{
}

void SampleStage::slotFrame(const FrameRecord &)
{
}

void SampleStage::throwForeignSettings()
{
    throw HException(QStringLiteral("A processing stage was given the settings of another kind of stage"),
                     HException::Internal);
}
