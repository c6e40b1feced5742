#pragma once

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueparents.h"
#include "param/catalogue/scanchoiceentries.h"
#include "param/core/param.h"

// The window of the scan member group, in millimetres.
namespace scanmembergroup {
constexpr double kWindow = 10.0;
constexpr double kWindowLimit = 1000.0;
constexpr double kOffset = 2.0;
constexpr double kSlope = 1.0;
} // namespace scanmembergroup

// The members of the scan member group, one row each in the order in which
// the group builds them: X(Name, Parent, members).
#define QUILLON_SCAN_MEMBER_GROUP_ENTRIES(X) \
    X(AutoRefresh, FlagLeaf, ) \
    X(ShowEnvelope, FlagLeaf, QUILLON_LABELS("Envelope") QUILLON_DESCRIPTION("Shows the envelope of the signal") QUILLON_FLAGS(0x01)) \
    X(ReferenceGain, DoublePhiParam, QUILLON_LABEL("Reference gain") QUILLON_SECOND_LABEL("Gain of the reference") QUILLON_DESCRIPTION("Gain at which the reference was recorded") QUILLON_DEFAULT(0.0) QUILLON_FLAGS(0x01)) \
    X(ShowPeaks, FlagLeaf, QUILLON_LABEL("Peaks") QUILLON_SECOND_LABEL("Show the peaks") QUILLON_DESCRIPTION("Marks the highest echo of each trace") QUILLON_FLAGS(0x07)) \
    X(PeakDetection, Parameter::DetectionChoice, QUILLON_LABELS("Detection") QUILLON_DESCRIPTION("How the peak of a trace is found")) \
    X(WindowStart, DoubleUpsilonParam, QUILLON_LABELS("Window start") QUILLON_DESCRIPTION("Start of the evaluated window") QUILLON_DEFAULT(scanmembergroup::kWindow) QUILLON_FLAGS(0x01) QUILLON_MAXIMUM(scanmembergroup::kWindowLimit)) \
    X(WindowWidth, LengthLeaf, QUILLON_LABELS("Window width") QUILLON_DESCRIPTION("Width of the evaluated window") QUILLON_DEFAULT(scanmembergroup::kWindow) QUILLON_FLAGS(0x01) QUILLON_MAXIMUM(scanmembergroup::kWindowLimit)) \
    X(WindowOffset, DoubleUpsilonParam, QUILLON_LABELS("Window offset") QUILLON_DESCRIPTION("Offset of the window from the surface echo") QUILLON_DEFAULT(scanmembergroup::kOffset) QUILLON_FLAGS(0x01) QUILLON_MAXIMUM(scanmembergroup::kWindowLimit)) \
    X(WindowSlope, LinkableDoubleDeltaParam, QUILLON_LABEL("Slope") QUILLON_SECOND_LABEL("Window slope") QUILLON_DESCRIPTION("Change of the window along the scan") QUILLON_DEFAULT(scanmembergroup::kSlope) QUILLON_FLAGS(0x01) QUILLON_MINIMUM(0.0))

// A group of members of a scan's configuration: what a trace shows and the
// window that is evaluated.
class ScanMemberGroup : public hmi::param::Param
{
    HMI_PARAM_TYPE(ScanMemberGroup, hmi::param::Param)

public:
#define QUILLON_SCAN_MEMBER_GROUP_MEMBER(Name, Parent, members)                                    \
    QUILLON_NESTED_CATALOGUE_CLASS(ScanMemberGroup, Name, Parent, members)
    QUILLON_SCAN_MEMBER_GROUP_ENTRIES(QUILLON_SCAN_MEMBER_GROUP_MEMBER)
#undef QUILLON_SCAN_MEMBER_GROUP_MEMBER

    using Param::Param;
    ~ScanMemberGroup() override;
    QString elementTypeName() const override { return typeName(); }
};
