#pragma once

#include "views/framework/renderstagekind.h"
#include "views/types/hviewcursorline.h" // base class

#include "param/enums/viewtype.h" // the type id

// The end view (view-type id 10): the frames of the scan line of the
// master's first point along the scan axis against the depth z across it,
// within the master's z span, a box of four corner points. Each frame gives
// one line of values across z, the strongest sample of the frame that the
// probe and beam geometry place on each line inside the box. Samples
// weaker than the master's first amplitude take the below-threshold colour.
// The view keeps its interface culling equal to that of the view its
// master lies on. GUI thread only.
class HViewHotel : public HViewCursorLine
{
    Q_OBJECT

public:
    static constexpr int typeId = EndViewType;
    // The low amplitude threshold: the master's amplitude, in per cent,
    // times thresholdPercent times thresholdFullScale (c1 and c2), as a
    // 16-bit level.
    static constexpr double thresholdPercent = 0.01;
    static constexpr double thresholdFullScale = 32768.0;

    HViewHotel(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewHotel() override;

    static const StageList &stages();

    // The gate (5) and the angular box (7), each with the file key and the
    // master's name.
    QList<DataDimension> dataDimensions() const override;
    // A layer point at its frame's pixel along the scan axis and at its
    // share of the master's z span across, mirrored as the view is; nothing
    // in the special layouts.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // As the base, but on a file of two encoded axes whose index axis is
    // counted, where both ends are the index-axis value of the first line
    // shown (the mapping's sample range to time, with k its cell share).
    void scanAxisRange(float &start, float &end) override;
    // The z of the master's points 0 and 1, in that order; nothing, with
    // one error line, for a master without them.
    void acrossRange(float &start, float &end) override;
    void refreshCulling() override;
    // The master's first amplitude as the level below which samples take
    // the below-threshold colour; halves go up, so that -2.5 gives -2.
    static qint16 thresholdLevel(double amplitude);

protected:
    // A master that the view made itself becomes a box over the beams
    // before the base's hook watches it.
    void postConstructHook() override;
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // The base's, then the z and x of the master's corners 0 and 3 and its
    // first amplitude, which lay the picture out anew, and the culling of
    // the view the master lies on.
    void subscribeCursorLineParameters() override;
    // One line per pixel across the scan axis over the master's z span,
    // and the threshold.
    void layoutAcross() override;
};
