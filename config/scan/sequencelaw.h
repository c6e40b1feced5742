#pragma once

#include "config/probe/proberecord.h" // held by value
#include "config/scan/beamrecord.h"   // BeamRecords
#include "config/scan/lawrecord.h"    // LawRecords

// What the laws of an imported sequence are computed on: both probes as the
// scan fills them, the sound velocity in the part, and whether the probes
// differ (the second then faces the first).
class LawComputationContext
{
public:
    void setUp(const ProbeRecord &transmitter, const ProbeRecord &receiver, double velocity, bool probesDiffer)
    {
        m_transmitter = transmitter;
        m_receiver = receiver;
        m_velocity = velocity;
        m_probesDiffer = probesDiffer;
    }

    const ProbeRecord &transmitter() const { return m_transmitter; }
    const ProbeRecord &receiver() const { return m_receiver; }
    double velocity() const { return m_velocity; }
    bool probesDiffer() const { return m_probesDiffer; }

private:
    ProbeRecord m_transmitter;
    ProbeRecord m_receiver;
    double m_velocity = 0.0;
    bool m_probesDiffer = false;
};

// One sequence of an imported focal-law file, as a scan applies it: its
// element bounds, and its laws as beam records and law records, one of each
// per law in the same order. The computations make it; it never changes.
class SequenceLaw
{
public:
    virtual ~SequenceLaw();

    // Element indexes from 0 over the sequence's laws.
    virtual int firstElementTx() const = 0;
    virtual int lastElementTx() const = 0;
    virtual int firstElementRx() const = 0;
    virtual int lastElementRx() const = 0;
    // The most elements one law fires, which the scan activates; the most
    // one law receives on.
    virtual int lawValueE() const = 0;
    virtual int lawValueF() const = 0;

    // Each throws as the kind's conversions do (HException for an element
    // beyond its probe or a law that cannot be applied).
    virtual LawRecords makeLawRecords(int transmitCount, int receiveCount, bool probesDiffer) const = 0;
    virtual BeamRecords makeBeamRecords(const LawComputationContext &context) const = 0;
};
