#pragma once

#include "views/types/hviewfamilyecho.h" // base class
#include "views/types/lawgraphrecord.h"  // owned

#include "document/frames/framesamplelist.h" // held in a list

#include <QList>
#include <QVector>

#include <array>
#include <memory>

class KindTaggedNode;

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The base of the twin views that draw one amplitude a focal law of one
// scan (view types 28 and 29): the laws along the first axis, their value
// levels along the second. Each law's value is the strongest sample of a
// band along its beam that the scan's calibration gate sets; the curve runs
// through the values, with lines at the levels of the scan's size settings.
// The twins differ in the scan kinds they serve, in the gate and settings
// they read and in their level lines. Scans of other kinds get no extents
// and no watches; a scan without calibration gates is logged once and shows
// no curve. GUI thread only, but for the render steps.
class FocalLawGraphView : public HViewFamilyEcho
{
    Q_OBJECT

public:
    // A setting in percent of the full scale to its level: percent x f1 x f2.
    static constexpr double extentFactorF1 = 16377.0;
    static constexpr double extentFactorF2 = 1.0 / 100.0;
    // Layout modes 0 to 3 mirror the picture horizontally by this table.
    static constexpr std::array<bool, 4> horizontalMirrors{{false, true, false, false}};
    ~FocalLawGraphView() override;

    // Rounds to the nearest whole number, halves upwards (-2.5 gives -2);
    // 0 for a value that is not a number, the ends of the int range beyond
    // them.
    static int nearest(double x);

    // Under the view lock.
    const LawGraphRecord &record() const { return *m_record; }
    const QList<FrameSampleList> &bandLists() const { return m_bandLists; }
    // The value stored for the law, read as unsigned; 0 past the laws.
    quint16 valueOfLaw(int law);

    Axis axisOfSide1() override;
    Axis axisOfSide2() override;
    // Layout modes 0 and 1: the laws on side 1 and the value levels on
    // side 2; modes 2 and 3 the other way round; nothing in other modes.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // Degrees on a focal-law side while the scan element tags its laws by
    // angle (the kind of the beam scans), else the axis's own unit.
    int firstSideUnit() override;
    int secondSideUnit() override;
    bool isHorizontallyMirrored() const override;
    // True in layout modes 0, 1 and 3.
    bool isVerticallyMirrored() const override;
    // The framework's, then, on a scan of the view's kinds, the extents.
    void refreshDisplaySettings() override;

protected:
    // What a twin reads of the scan's band: the gate's mode, start and
    // width, the laws from first to last it covers and its range variant.
    struct BandSettings
    {
        int mode = 0;
        double start = 0.0;
        double width = 0.0;
        int firstLaw = 0;
        int lastLaw = -1;
        int variant = 0;
    };
    // The scan's size settings that the extents take, in percent; the third
    // only on the twin that has one.
    struct SizeSettings
    {
        double first = 0.0;
        double second = 0.0;
        double third = 0.0;
    };

    FocalLawGraphView(int viewTypeId, const QString &fileKey, const QString &scanKey, const QString &dataSourceName);

    // The twin's part, each reading the scan's structure with calibration
    // gates under the parameter lock that the caller holds; each throws
    // std::bad_cast for a scan of another structure.
    virtual bool servesScanKind(int kind) const = 0;
    virtual BandSettings bandSettings(KindTaggedNode &scan) const = 0;
    virtual SizeSettings sizeSettings(KindTaggedNode &scan) const = 0;
    virtual QList<hmi::param::Param *> watchedMembers(KindTaggedNode &scan) const = 0;
    // Whether the value levels always run from 0 to the highest level, or
    // keep the range of the data mapping.
    virtual bool fixesLevelRange() const = 0;
    // The level lines of the twin's settings, drawn in layout modes 0 and 1.
    virtual void drawLevelLines(ViewGeometry &geometry, const LawGraphRecord &record) = 0;

    // Layout modes 0 to 3: the laws and levels anew, the scales from the
    // pixel size (graph scales), then the level and column tables. Other
    // modes: nothing.
    void resizeContentHook() override;
    // The scan's layout, then the band's sample lists. A scan without
    // calibration gates gets empty lists, with an error line naming the
    // view type and the scan kind, the first time.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // The law values of the frame.
    void renderPass0(RenderState *state) override;
    // A cleared picture; in layout modes 0 and 1 the curve and the level
    // lines.
    void renderPass2(RenderState *state) override;
    // The grid.
    void renderPass3(RenderState *state) override;
    // The framework's subscription; on a scan of the view's kinds the
    // render-request and display-settings flags also watch the twin's
    // members.
    void postConstructHook() override;
    void postConstructSlot1() override;

private:
    // Layout modes 0 to 3; the special layouts map no values to pixels.
    bool hasValueMapping() const;
    // Under the view lock: the law range, the level range of the twin, the
    // tables and the values.
    void layOut();
    void rebuildTables();
    int currentScanKind() const;
    KindTaggedNode *scanNode() const;
    QString scanFailure(int scanKind, const char *what) const;

    std::unique_ptr<LawGraphRecord> m_record;
    QList<FrameSampleList> m_bandLists;
    bool m_bandFailureLogged = false;
};
