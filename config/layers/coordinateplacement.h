#pragma once

#include "config/layers/cursorpointrecord.h" // the place is held by value

#include <QtGlobal>

#include <cstring>

// What one placement of a cursor point by its data coordinates read, and the
// place it gave the point. A placement is a function of what it reads: one
// that finds every input and the point's place as the kept placement left
// them would give the point that place again, and has nothing to do.
class CoordinatePlacement
{
public:
    // Everything a placement on a scan of many beams reads, by value: the
    // coordinates asked for, whether the point snaps to the data and
    // whether the layer projects it straight onto the beams, the version of
    // the scan's beam records, its sample count and its ultrasound axis.
    // The layer, the scan and the kind are read only through these.
    // Compared bit for bit: a NaN or a zero of the other sign is another
    // input.
    struct Inputs
    {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        bool snapsToData = false;
        bool directProjection = false;
        quint64 recordsVersion = 0;
        int sampleCount = 0;
        double startValue = 0.0;
        double rangeValue = 0.0;
    };

    // Keeps a placement that placed the point without a failure.
    void keep(const Inputs &inputs, const CursorPointRecord &placed)
    {
        m_kept = true;
        m_inputs = inputs;
        m_placed = placed;
    }
    // Forgets the kept placement: none matches until the next is kept.
    void forget() { m_kept = false; }
    // Whether a placement from the inputs would give a point that holds the
    // record nothing new: the inputs are the kept ones and the record holds
    // the kept place (its indexes, coordinates and what the indexes give;
    // its amplitude and view positions are no part of a placement).
    bool leavesAsIs(const Inputs &inputs, const CursorPointRecord &current) const
    {
        return m_kept && sameInputs(inputs, m_inputs) && samePlace(current, m_placed);
    }

    // Bit for bit, as the inputs and places are compared.
    static bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    // The same place: indexes, coordinates and what the indexes give.
    static bool samePlace(const CursorPointRecord &a, const CursorPointRecord &b)
    {
        return a.beamIndex == b.beamIndex && a.sampleIndex == b.sampleIndex && sameBits(a.x, b.x) && sameBits(a.y, b.y)
            && sameBits(a.z, b.z) && sameBits(a.path, b.path) && sameBits(a.angle, b.angle) && a.onData == b.onData;
    }

private:
    static bool sameInputs(const Inputs &a, const Inputs &b)
    {
        return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z) && a.snapsToData == b.snapsToData
            && a.directProjection == b.directProjection && a.recordsVersion == b.recordsVersion
            && a.sampleCount == b.sampleCount && sameBits(a.startValue, b.startValue)
            && sameBits(a.rangeValue, b.rangeValue);
    }

    bool m_kept = false;
    Inputs m_inputs;
    CursorPointRecord m_placed;
};
