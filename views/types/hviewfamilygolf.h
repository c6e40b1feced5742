#pragma once

#include "document/live/acquisitionmode.h"
#include "views/types/hviewfamilydelta.h" // base class

// The base of the fixed-zoom scan-axis views: the scan-axis base without the
// zoom actions, whose picture is a 16-bit sample image of the shown frames
// (the frame buffer of the view's scale record) coloured through the
// per-pixel table. File mode 3 clears the image; a resize rebuilds the
// per-pixel, per-line and line-dirty tables. Not made by itself: the view
// types derive from its derived bases. GUI thread only, but for the render
// steps.
class HViewFamilyGolf : public HViewFamilyDelta
{
    Q_OBJECT

public:
    HViewFamilyGolf(int viewTypeId, const QString &fileKey, const QString &scanKey, bool contentValue,
                    bool cursorOption, const Axis &firstAxis, const Axis &secondAxis, const QString &dataSourceName,
                    const StageList &stages);
    ~HViewFamilyGolf() override;

    // The sample image: perFrame samples of every shown frame, in the order
    // of the frame list. Under the view lock.
    const QVector<qint16> &sampleImage() { return renderSettings().frameBuffer.buffer; }
    // The samples one frame holds in the image: the mapping's per-frame
    // sample count.
    int samplesPerFrame() { return int(dataMapping().sampleCount); }

    // Under the view lock: the per-pixel table of the canvas's size and the
    // per-line table of one entry per screen line across the scan axis,
    // both all 0, and one line-dirty flag, set, per shown frame.
    void rebuildLineTables();
    // Under the parameter lock: the base's subscription, then the file's
    // mode, whose change may clear the sample image.
    void subscribeFixedZoomParameters();

public slots:
    // Reads the file's mode; in mode 3 every sample of the image becomes 0
    // and, unless updates are suppressed, the view updates.
    void fileModeChanged();

protected:
    // The fixed step: the frames of a rendering go into the sample image.
    void renderPass1(RenderState *state) override;
    // The layout-dependent step: the sample image coloured into the picture
    // in layout modes 0 to 3; other modes draw nothing.
    void renderPass2(RenderState *state) override;
};
