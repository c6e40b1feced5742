#pragma once

#include "views/framework/renderstagekind.h"
#include "views/types/beamsection.h"      // embedded
#include "views/types/hviewfamilybravo.h" // base class

#include <array>

#include "param/enums/viewtype.h" // the type id

// The beam cross-section view with profile lines on the scan-axis base
// (view-type id 4): the frame under the first point of its master cursor,
// its beams side by side (a column a beam in layout modes 0 and 1) against
// their samples, the frame's image while showBScan is on, and over it the
// four profile lines (current, lowest, highest and mean peak of each beam)
// in the colours of the line options. A reference cursor makes the sample
// range relative to it. GUI thread only, but for the render steps.
class HViewCharlie : public HViewFamilyBravo
{
    Q_OBJECT

public:
    static constexpr int typeId = BeamProfileImageViewType;
    static constexpr int beamGeometryFlag = 3;

    HViewCharlie(const QString &fileKey, const QString &scanKey, const QString &dataSourceName = QString());
    ~HViewCharlie() override;

    static const StageList &stages();

    bool showsBScan() const { return m_section.showsBScan(); }
    bool hasReferenceCursor() const { return m_section.hasReferenceCursor(); }
    std::array<qint32, 4> lineColours() const;

    // Beams across and samples down in layout modes 0 and 1, the other way
    // round in modes 2 and 3.
    Axis axisOfSide1() override;
    Axis axisOfSide2() override;
    // The beam range and the sample range by the layout mode, the samples
    // from 0 to their extent while the view has a reference cursor; other
    // modes write nothing.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // A point placed by the beam and the sample under the pixel.
    bool placePointAtPixel(CursorMeasurements &point, int x, int y) override;
    // The focal law (3) and the second x (7), so that a cursor moving along
    // them refreshes the view.
    QList<DataDimension> dataDimensions() const override;
    // The framework's display settings, then interface culling on.
    void refreshDisplaySettings() override;
    // Under the view lock: the mapping anew from the scan, the beam
    // positions and the picture's layout.
    void rebuildDataMapping();

public slots:
    // Follows the master and the reference cursor: watches them anew, asks
    // for an update from the event loop, and lays the view out again when
    // the reference came or went.
    void slotSourcesChanged();
    // Follows showBScan and the line colours: the render passes anew and
    // the held frame drawn again.
    void slotShowBScanChanged();
    void beamGeometryChanged();

protected:
    void fillFrameSelection(FrameSelection &selection) override;
    // The scan's layout, the master point's beam while it lies on the data,
    // both cursors' gate chains and the depth flag.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // In place of the family's sample image: the frame's image while
    // showBScan is on, else a cleared picture, then the profile lines.
    void renderPass2(RenderState *state) override;
    void postConstructHook() override;
    void postConstructSlot1() override;
    void resizeContentHook() override;
    void updateView() override;

private:
    void sampleRange(float &start, float &end);
    void layOutPicture();

    BeamSection m_section;
};
