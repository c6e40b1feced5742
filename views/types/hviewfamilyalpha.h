#pragma once

#include "views/types/hviewfamilybravo.h" // base class

#include <functional>

class CursorMeasurements;

// The fixed-zoom base of the region views over the scan axis (axis kind 6):
// the sample image of the family, the data window of the geometry, and the
// low amplitude threshold that the amplitude of the data source's first
// point sets; samples of a smaller magnitude show in the below-threshold
// colour. Its table builder runs whenever the mapping changed. GUI thread
// only, but for the render steps.
class HViewFamilyAlpha : public HViewFamilyBravo
{
    Q_OBJECT

public:
    // The threshold: the amplitude, in per cent of the full scale, times
    // thresholdPercent times thresholdFullScale (K1 and K2), rounded with
    // halves up and kept in 16 bits.
    static constexpr double thresholdPercent = 0.01;
    static constexpr double thresholdFullScale = 32768.0;
    // The change flag that the first point's amplitude raises.
    static constexpr int thresholdFlag = 3;
    // The change flag that the corners of a region view's data source
    // raise.
    static constexpr int regionFlag = 5;

    // The first axis is the scan axis; no content value, no snap to data.
    HViewFamilyAlpha(int viewTypeId, const QString &fileKey, const QString &scanKey, const Axis &secondAxis,
                     const QString &dataSourceName, const StageList &stages);
    ~HViewFamilyAlpha() override;

    // The threshold of the amplitude: floor(a x K1 x K2 + 0.5), so that
    // -2.5 gives -2 and 2.5 gives 3, clamped into 16 bits; 0 for an
    // amplitude that is not a number.
    static qint16 thresholdLevel(double amplitude);

    // Under the view lock: the table builder, the data window and the
    // threshold of the first point's amplitude. A failure is logged; what it
    // did not reach keeps its value.
    void applyDisplaySettings();
    // The same, then an update.
    void refreshDisplaySettings() override;
    // The data window: columns 0 to (end - start) / step of the scan axis
    // (the geometry's start and end index), 0 for a step that is not
    // positive or a quotient without an int; rows 0 to the line count less
    // one (its first and last index).
    void setDataWindow();
    // Under the view lock: the frame and line tables, then the per-frame
    // table spread over the canvas image.
    void rebuildBuffers();
    // Under the view lock: the mapping set up anew, then the tables.
    void rebuildDataMapping();
    // The first (x) or third (z) data coordinate of two points of the data
    // source, in their order: a region drawn from right to left decreases.
    // A data source of too few points writes nothing and logs one error
    // line; false then.
    bool regionReadings(int firstPoint, int secondPoint, bool depth, float &start, float &end);
    // Under the parameter lock: the fixed-zoom subscription, the mapping's
    // inputs laying the view out anew, then the first point's amplitude.
    void subscribeThresholdParameters();

    // Under the parameter lock, for the views of a region: the x and z of
    // the data source's points 0 and 3 and the amplitude of point 0 lay the
    // view out anew. A data source whose points cannot be resolved ends the
    // watches with one error line.
    void watchRegionCorners();

public slots:
    void thresholdChanged();
    void regionChanged();

protected:
    // The view type's scale record: whole pixels per frame at the default
    // scale, its own scales otherwise. Under the view lock.
    virtual void updateRenderScales() = 0;
    // The table builder: the render scales, then the per-pixel table of
    // whole pixels per frame at the default scale, else the line tables by
    // the layout mode.
    void rebuildTables();
    // The scan's layout, then the beam and lines of the data source.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    void postConstructHook() override;
    void postConstructSlot1() override;
    void updateView() override;
    // The layout of a region view: the shown frames, one line per pixel
    // across the scan axis over the region from point 0 to the end point
    // (x, or z for depth), the sample image, the tables and the display
    // settings. Under the view lock.
    void layOutRegion(int endPoint, bool depth);
    // The same over the range across that the reader gives; the line step
    // stays when it gives none.
    void layOutAcross(const std::function<bool(float &start, float &end)> &range);
    // Whole pixels per frame at the default scale; otherwise one line per
    // row, the mapping's scales and one sample over the pixels across.
    void updateOneSampleAcrossScales();
    // The data source's first point; the caller holds the parameter lock.
    CursorMeasurements *firstPoint() const;

private:
    void takeThreshold();
};
