#pragma once

#include <QByteArray>
#include <QPointer>

#include <memory>
#include <vector>

class QObject;
class SampleStage;

// Owns the stages of one chain, head first, and wires them: each stage's
// output to the next one's input, an outside source into the head and the
// last stage's output to a receiver. Source and receiver are guarded: one
// that is destroyed is forgotten. setSource, setReceiver and chainReaders
// need at least one stage.
class FrameReaderSet
{
public:
    FrameReaderSet() = default;
    FrameReaderSet(const FrameReaderSet &) = delete;
    FrameReaderSet &operator=(const FrameReaderSet &) = delete;
    virtual ~FrameReaderSet();

    // Takes the stage (which has no Qt parent) into the chain, after the
    // others.
    void append(SampleStage *stage);
    int stageCount() const { return int(m_stages.size()); }
    SampleStage *stage(int index) const { return m_stages.at(std::size_t(index)).get(); }
    SampleStage *head() const { return stage(0); }
    SampleStage *last() const { return stage(stageCount() - 1); }

    // Signal and slot signatures as SIGNAL and SLOT give them.
    void setSource(QObject *source, const char *signal);
    void setReceiver(QObject *receiver, const char *slot);
    QObject *source() const { return m_source; }
    QObject *receiver() const { return m_receiver; }
    void chainReaders();

private:
    std::vector<std::unique_ptr<SampleStage>> m_stages;
    QPointer<QObject> m_source;
    QByteArray m_sourceSignal;
    QPointer<QObject> m_receiver;
    QByteArray m_receiverSlot;
};
