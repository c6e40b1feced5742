#pragma once

#include "views/framework/hview.h"           // base class
#include "views/framework/imagesteprecord.h" // embedded
#include "views/framework/scalerecord.h"     // owned

#include <memory>

// The base of the views that colour one line of values per frame and move
// their picture by a line each frame (the scrolling and shifting displays).
// It owns the pixel-scale record that its geometry points to, converts
// points through the mode's line-and-sample mapping with the view's mirror,
// and builds three render passes: the frame's samples coloured into the line
// buffer, the picture moved in the screen direction of the layout, then the
// grid. Its derived types reset their per-line buffer under the view lock
// through resetViewBuffersLocked. GUI thread only, but for the render steps.
class HViewFamilyFoxtrot : public HView
{
    Q_OBJECT

public:
    // The four scale factors of a fresh scale record, and its sample extent.
    static constexpr float initialScale = 1.0f;
    static constexpr qint32 initialSampleExtent = 1024;
    // The display word of the geometry that picks the picture's motion: the
    // picture scrolls, or shifts by one line; other words move nothing.
    enum PictureMotion : int {
        scrollPicture = 0,
        shiftPicture = 1
    };

    HViewFamilyFoxtrot(int viewTypeId, const QString &fileKey, const QString &scanKey, bool cursorOption,
                       const Axis &firstAxis, const Axis &secondAxis, const QString &dataSourceName,
                       const StageList &stages);
    ~HViewFamilyFoxtrot() override;

    ScaleRecord &samplingRecord() { return *m_samplingRecord; }
    // The point's line and sample through the layout mode's mapping, then
    // mirrored as the picture is.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // Under the view lock: the view type's reset operation for the current
    // settings generation, then the per-line buffer (one entry per line of
    // the layout: the rows in layout modes 2 and 3, else the columns) sized
    // anew and all zeros.
    void resetViewBuffersLocked();

protected:
    // The sample and line steps of the scale record, from its extents and the
    // view's size; a size of no pixels keeps the steps as they were. Derived
    // types run it first in their own layout.
    void resizeContentHook() override;
    // A new size lays the picture out again.
    void afterResize() override;
    void renderPass0(RenderState *state) override;
    void renderPass1(RenderState *state) override;
    void renderPass2(RenderState *state) override;

private:
    std::unique_ptr<ScaleRecord> m_samplingRecord;
    // The scrolling steps' state from one frame to the next; render thread.
    ImageStepRecord m_motion;
};
