#pragma once

#include "views/types/extractioncursorfollower.h" // embedded
#include "views/types/hviewfamilycharlie.h"       // base class

#include "param/enums/viewtype.h" // the type id

// The extracted region view (view-type id 12): the frames of the scan line
// along the scan axis against x across the extent of the scan's beam fan,
// each frame the line of its beams' gate peaks, a value a beam. It follows
// its master and reference cursors, whose gate chains go into every decoder
// it fills, and always shows interface-culled data. On a full-matrix-capture
// scan its lines are the grid points across the region of interest. The
// view container offers it no cursors and no export. GUI thread only, but
// for the render steps.
class HViewJuliett : public HViewFamilyCharlie
{
    Q_OBJECT

public:
    static constexpr int typeId = ExtractedRegionViewType;

    HViewJuliett(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewJuliett() override;

    static const StageList &stages();

    ExtractionCursorFollower &follower() { return m_follower; }
    // The extent of the scan's beam fan; no view lock, as the rulers ask for
    // it under the parameter lock.
    bool regionRange(float &start, float &end) override;

public slots:
    // The base's refresh, then the interface culling switched on where it
    // is off and free, and the layout anew, drawn at the next rendering. A
    // failure is logged.
    void refreshDisplaySettings() override;

protected:
    void placeToPixel(const LayerPointPlace &place, int *x, int *y) override;
    // The scan's layout, both cursors' gate chains and the beam direction,
    // the line count anew and each frame's gate line a value a line, then
    // the index table.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // Under the parameter lock: the base view's subscription, the scan's
    // interface gate and the follower's cursors; on a full-matrix-capture
    // scan also its grid point counts across and down, which the frame
    // layout follows. A kind-5 scan of another structure is logged and
    // leaves them unwatched.
    void postConstructHook() override;
    // The family's layout, its line count kept to the grid of a
    // full-matrix-capture scan.
    void resizeContentHook() override;
    // The base view's set-up, then on a full-matrix-capture scan the grid's
    // points across as the line count and its columns as the beam count.
    void setupRegionMapping() override;

private:
    // On a full-matrix-capture scan, the grid's counts; the caller holds
    // the view lock.
    void takeGridCounts();

    ExtractionCursorFollower m_follower{this};
};
