#pragma once

#include "views/types/extractioncursorfollower.h" // embedded
#include "views/types/hviewfamilyalpha.h"         // base class

// A fixed-zoom view extracted from cursors of another view: the shown frames
// of the scan line along the scan axis against a range across it, each
// frame the line of its beams' gate peaks. It follows its master and
// reference cursors, whose gate chains go into every decoder it fills; the
// follower goes before the family's members. GUI thread only, but for the
// render steps.
class HViewGateLineView : public HViewFamilyAlpha
{
    Q_OBJECT

public:
    ~HViewGateLineView() override;

    ExtractionCursorFollower &follower() { return m_follower; }
    // Layout modes 0 and 1: the scan axis across and the range across the
    // scan line down; the other modes the other way round.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;

protected:
    HViewGateLineView(int viewTypeId, const QString &fileKey, const QString &scanKey, const QString &dataSourceName);

    // The range across the scan line that the view's type draws.
    virtual void acrossScanRange(float &start, float &end) = 0;
    // The scan's layout, both cursors' gate chains and the beam direction,
    // the line count taken anew, each frame's gate line laid out as a run
    // of the sample image, then the tables. The beam of the master's point
    // is not taken: every beam is in the line.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // The family's subscription, then the follower's references.
    void postConstructHook() override;

private:
    ExtractionCursorFollower m_follower{this};
};
