#pragma once

#include "config/layers/axiskindid.h"
#include "views/types/hviewfamilyecho.h"   // base class
#include "views/types/samplerangerecord.h" // owned

#include <QPair>
#include <QVector>

#include <memory>

#include "param/enums/viewtype.h" // the type id

class ExtendedScanConfig;

// The wedge-delay window view (view-type id 30): every beam of the frame
// that the data source shows as one line of the picture (a column in
// layout modes 0 and 1, a row in modes 2 and 3), its samples from the first
// to the last of the beam's window in the scan's wedge-delay gate across
// the other extent. The sample side shows the gate's sound path or depth
// range as the gate's mode says; the record also keeps the reference
// position and its tolerance. A scan without calibration gates shows no
// window and logs an error naming the view type and the scan kind. GUI
// thread only, but for the render steps.
class HViewYankee : public HViewFamilyEcho
{
    Q_OBJECT

public:
    static constexpr int typeId = WedgeDelayWindowViewType;
    // The axis kinds of the sides: the focal law, the metal path and depth.
    // The gate mode that measures along the sound path.
    static constexpr int metalPathSetting = 1;

    HViewYankee(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    // The same view under another view-type id, for the view types built on
    // this one.
    HViewYankee(int viewTypeId, const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewYankee() override;

    // Under the view lock.
    const SampleRangeRecord &rangeRecord() const { return *m_rangeRecord; }
    const QVector<int> &windowStarts() const { return m_windowStarts; }
    const QVector<int> &windowEnds() const { return m_windowEnds; }

    // Under the view lock: the record takes the windows and, on scans of
    // kinds 0, 1, 4 and 6, the gate's mode, its sound-path or depth range,
    // its beams and the reference position with its tolerance; on other
    // kinds the record's values stay. A scan without calibration gates is
    // logged and changes nothing else.
    void updateSampleRange();
    // The largest sample of line i's window in the frame drawn last and its
    // position within the line's block; (0, 0) past the lines.
    QPair<qint16, qint32> pointOfLine(int i);

    Axis axisOfSide1() override;
    Axis axisOfSide2() override;
    // Layout modes 0 and 1: the beams on side 1 and the sample range on
    // side 2; modes 2 and 3 the other way round; nothing in other modes.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // Degrees on a focal-law side of beams by angle, inches or millimetres
    // on a metal-path or depth side by the unit system, else the axis's own.
    int firstSideUnit() override;
    int secondSideUnit() override;
    // The framework's, then the sample range.
    void refreshDisplaySettings() override;

protected:
    // Layout modes 0 to 3: pixels per line from the lines along the beams'
    // extent over the geometry's line bounds (0 for bounds without
    // extent), then the tables and buffers anew. Other modes: nothing.
    void resizeContentHook() override;
    // The scan's layout, then the gate's band of samples and the windows it
    // leaves each beam. A scan without calibration gates gets empty sample
    // lists and no windows, with an error line naming the view type and the
    // scan kind, the first time.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // The picture of the windows.
    void renderPass0(RenderState *state) override;
    // Adds the step that draws the picture of the windows.
    void addWindowPicture(RenderState *state);
    // The framework's subscription; on scans of kinds 0, 1, 4 and 6 the
    // display-settings and render-request flags also watch what the record
    // and the windows take from the scan.
    void postConstructHook() override;
    void postConstructSlot1() override;

private:
    // Under the view lock: the per-line values and positions sized to the
    // mapping's lines, all 0; the frame's generation is not adopted.
    void resetLineBuffers(int frameGeneration);
    // Under the view lock: the line bounds of the beams, the level tables
    // and the buffers.
    void layOut();
    void mappingChanged();
    // The scan's structure with calibration gates; throws std::bad_cast for
    // one without. The caller holds the parameter lock.
    ExtendedScanConfig &gatedScan() const;
    int currentScanKind() const;
    static bool takesGateRange(int scanKind);
    QString scanFailure(int scanKind, const char *what) const;

    std::unique_ptr<SampleRangeRecord> m_rangeRecord;
    QVector<int> m_windowStarts;
    QVector<int> m_windowEnds;
    bool m_windowFailureLogged = false;
};
