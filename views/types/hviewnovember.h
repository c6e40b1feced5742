#pragma once

#include "views/types/extractioncursorfollower.h" // embedded
#include "views/types/hviewfamilyalpha.h"         // base class

// The beam-profile view extracted from cursors of another view (view-type
// id 18): the shown frames of the scan line along the scan axis against x
// across the extent of the scan's beam fan, one line a beam. It follows its
// master and reference cursors, whose gate chains go into every decoder it
// fills. At the default scale every frame is a whole number of pixels
// wide. GUI thread only, but for the render steps.
class HViewNovember : public HViewFamilyAlpha
{
    Q_OBJECT

public:
    static constexpr int typeId = 18;

    HViewNovember(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewNovember() override;

    ExtractionCursorFollower &follower() { return m_follower; }
    // The second x (7) alone, with the file key and the master's name.
    QList<DataDimension> dataDimensions() const override;
    // The point's scan position and x over the beam fan, mirrored as the
    // picture is; nothing in the special layouts.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // Layout modes 0 and 1: the scan axis across and the beam fan down; the
    // other modes the other way round.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;

protected:
    // Whole pixels per frame at the default scale; otherwise the frame
    // scales of the mapping and the geometry's samples over the pixels
    // across.
    void updateRenderScales() override;
    // The scan's layout, both cursors' gate chains and the beam direction,
    // each frame's gate line laid out as a run of the sample image, then
    // the tables. The beam of the master's point is not taken: every beam
    // is in the line.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // The family's subscription, then the follower's references.
    void postConstructHook() override;
    // The shown frames, a line a beam, the sample image, the tables and the
    // display settings.
    void resizeContentHook() override;

private:
    void fanRange(float &start, float &end);

    ExtractionCursorFollower m_follower{this};
};
