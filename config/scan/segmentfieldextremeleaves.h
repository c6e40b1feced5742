#pragma once

#include "param/catalogue/catalogueparents.h" // ComputedSignedLengthLeaf

#include "support/profilesegment.h" // the segments the extremes read

class ProbeDependentArrayParam;

// The depth a scan's beam geometry spans: the smallest depth of the beams'
// near points and the largest of their far points, over the segments of the
// scan's beam geometry table. While the table is invalid, and while it holds
// no segment, the computation fails and the leaf keeps its value.
class SegmentFieldExtremeLeaf : public ComputedSignedLengthLeaf
{
    HMI_PARAM_TYPE(SegmentFieldExtremeLeaf, ComputedSignedLengthLeaf)

public:
    // The table outlives the leaf.
    SegmentFieldExtremeLeaf(hmi::param::Param *parent, const QString &name, ProbeDependentArrayParam *table);
    ~SegmentFieldExtremeLeaf() override;

protected:
    bool recompute() override;
    // The segment's field and whether a value is beyond the extreme so far.
    virtual double field(const ProfileSegment &segment) const = 0;
    virtual bool isBeyond(double value, double extreme) const = 0;

private:
    ProbeDependentArrayParam *m_table;
};

// The smallest depth of the beams' near points.
class SegmentFieldMinimumLeaf : public SegmentFieldExtremeLeaf
{
    HMI_PARAM_TYPE(SegmentFieldMinimumLeaf, SegmentFieldExtremeLeaf)

public:
    using SegmentFieldExtremeLeaf::SegmentFieldExtremeLeaf;
    ~SegmentFieldMinimumLeaf() override;
    QString elementTypeName() const override { return typeName(); }

protected:
    double field(const ProfileSegment &segment) const override { return segment.nearPoint.z(); }
    bool isBeyond(double value, double extreme) const override { return value < extreme; }
};

// The largest depth of the beams' far points.
class SegmentFieldMaximumLeaf : public SegmentFieldExtremeLeaf
{
    HMI_PARAM_TYPE(SegmentFieldMaximumLeaf, SegmentFieldExtremeLeaf)

public:
    using SegmentFieldExtremeLeaf::SegmentFieldExtremeLeaf;
    ~SegmentFieldMaximumLeaf() override;
    QString elementTypeName() const override { return typeName(); }

protected:
    double field(const ProfileSegment &segment) const override { return segment.farPoint.z(); }
    bool isBeyond(double value, double extreme) const override { return value > extreme; }
};
