#include "document/stages/framereaderset.h"

#include "document/stages/samplestage.h"

FrameReaderSet::~FrameReaderSet() = default;

void FrameReaderSet::append(SampleStage *stage)
{
    m_stages.emplace_back(stage);
}

void FrameReaderSet::setSource(QObject *source, const char *signal)
{
    if (m_source)
        QObject::disconnect(m_source, m_sourceSignal.constData(), nullptr, nullptr);
    if (source && head()->connectInput(source, signal)) {
        m_source = source;
        m_sourceSignal = signal;
    } else {
        m_source = nullptr;
        m_sourceSignal.clear();
    }
}

void FrameReaderSet::setReceiver(QObject *receiver, const char *slot)
{
    if (m_receiver)
        QObject::disconnect(last(), nullptr, nullptr, nullptr);
    if (receiver && last()->connectOutput(receiver, slot)) {
        m_receiver = receiver;
        m_receiverSlot = slot;
    } else {
        m_receiver = nullptr;
        m_receiverSlot.clear();
    }
}

void FrameReaderSet::chainReaders()
{
    if (m_source)
        QObject::disconnect(m_source, m_sourceSignal.constData(), nullptr, nullptr);
    for (const auto &stage : m_stages)
        QObject::disconnect(stage.get(), nullptr, nullptr, nullptr);
    for (std::size_t i = 0; i + 1 < m_stages.size(); ++i)
        m_stages[i]->connectTo(m_stages[i + 1].get());
    if (m_source)
        head()->connectInput(m_source, m_sourceSignal.constData());
    if (m_receiver)
        last()->connectOutput(m_receiver, m_receiverSlot.constData());
}
