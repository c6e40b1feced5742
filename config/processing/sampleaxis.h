#pragma once

#include "param/core/param.h" // node() reads the guarded pointer

#include <QPointer>

class KindTaggedNode;

// The sample axis of one scan as the processing code sees it: how many
// samples a beam has, where the first and the last lie, and the conversion
// between sample indexes and positions. Every answer is read from the scan's
// configuration under the global parameter lock, so that it is always
// current. The five virtual queries describe the curve settings of the
// processing node that owns the axis; the base answers as a node without
// such settings. Shared by a node, its cache and its curves.
class SampleAxis
{
public:
    // The scan members the processing code reads, by role.
    enum class Member {
        AxisStart,
        AxisEnd,
        SampleCount,
        BeamCount,
        SecondCount,
        Gain,
        AxisMode,
        Velocity
    };

    // The node is a scan element or a node below one; it is not owned.
    explicit SampleAxis(hmi::param::Param *node);
    virtual ~SampleAxis();

    SampleAxis(const SampleAxis &) = delete;
    SampleAxis &operator=(const SampleAxis &) = delete;

    virtual bool interpolationEnabled() const;
    virtual double channelFactor(int channel) const;
    virtual bool stepsEnabled() const;
    virtual bool linearFit() const;
    virtual int channelCount() const;

    // Each of these throws HException code 3 when the node is gone or lies
    // under no scan element.
    unsigned sampleCount() const;
    // The scan element's own beam count.
    unsigned beamCount() const;
    double startPosition() const;
    double endPosition() const;
    unsigned secondCount() const;

    // The nearest sample index of a position; positions outside the axis
    // give indexes outside [0, n - 1]. Not an exact inverse of positionOf.
    int indexOf(double position) const;
    double positionOf(int index) const;

    // The gain range of a beam relative to the scan's gain. Without an
    // instrument for the file's hardware profile: from minus the gain up to
    // the headroom below the gain's maximum. With one: the limits that the
    // instrument gives for the gain plus the beam's own sensitivity offset
    // (an extended scan's, by magnitude in whole gain steps), neither above
    // the headroom. Writes nothing when the axis has no node.
    void gainRange(int beam, double *lower, double *upper) const;
    // The setting of the instrument's register table whose key is the
    // scan's sampling rate: the phased-array channels' table for a scan
    // that is neither plain nor TOFD, else the conventional channels'. 0
    // without such an entry, or when the profile does not resolve.
    unsigned instrumentTableValue() const;

    hmi::param::Param *node() const { return m_node.data(); }
    // The scan element that holds the node; throws HException code 3 when
    // there is none.
    KindTaggedNode *scanElement() const;

    // The member of the scan that holds the node. Throws HException code 3
    // when the node lies under no scan element, and the tree's exception
    // when the scan lacks the member. The caller holds the lock.
    static hmi::param::Param *scanMember(hmi::param::Param *node, Member member);
    static KindTaggedNode *scanElementOf(hmi::param::Param *node);

private:
    double memberValue(Member member) const;

    QPointer<hmi::param::Param> m_node;
};

// The nearest sample index of x on an axis of n samples from start to end:
// int((x - start) × (n - 1) / (end - start) + 1/2), truncated toward zero.
// A result outside the range of int saturates; on an axis of fewer than two
// samples or without length every position is index 0.
int sampleIndexOf(double x, double start, double end, unsigned n);

// The smallest gap between two curve points, in samples, on an axis of n
// samples taken with the second count m.
int minimumSampleSpan(unsigned m, unsigned n);
