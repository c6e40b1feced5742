#pragma once

#include "views/framework/renderstagekind.h"
#include "views/types/beamsection.h"        // embedded
#include "views/types/hviewfamilyfoxtrot.h" // base class

#include <array>

#include "param/enums/viewtype.h" // the type id

// The beam cross-section view with profile lines on the line-buffer family
// (view-type id 5): the frame under point 0 of the view's data source, its
// beams side by side against their samples, drawn as an image while
// showBScan is on, and over it the four profile lines (current, lowest,
// highest and mean peak of each beam) in the colours of the line options.
// The beam axis spans the picture's columns (rows in layout modes 2 and 3);
// a reference cursor makes the sample range relative to it. GUI thread only,
// but for the render steps.
class HViewDelta : public HViewFamilyFoxtrot
{
    Q_OBJECT

public:
    static constexpr int typeId = BeamProfileViewType;
    static constexpr int beamGeometryFlag = 3;

    // An empty data-source name makes the view create its own layer.
    HViewDelta(const QString &fileKey, const QString &scanKey, const QString &dataSourceName = QString());
    ~HViewDelta() override;

    static const StageList &stages();

    bool showsBScan() const { return m_section.showsBScan(); }
    bool hasReferenceCursor() const { return m_section.hasReferenceCursor(); }
    // The current, minimum, maximum and average line colours in use.
    std::array<qint32, 4> lineColours() const;

    // Beams across and samples down in layout modes 0 and 1, the other way
    // round in modes 2 and 3: beam positions along the probe, or beam
    // numbers while the scan's beams carry no positions; the metal path.
    Axis axisOfSide1() override;
    Axis axisOfSide2() override;
    // The beams' pixel range (0 to the beam count) and the sample range by
    // the layout mode, the samples from 0 to their extent while the view has
    // a reference cursor; other modes write nothing.
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // A point at its beam across and its sample down, mirrored as the
    // picture is; (-1, -1) in modes above 3.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // A point placed by the beam and the sample under the pixel.
    bool placePointAtPixel(CursorMeasurements &point, int x, int y) override;
    // The focal law (3) and the second x (7), with the file key and the data
    // source's name, so that a cursor moving along them refreshes the view.
    QList<DataDimension> dataDimensions() const override;

    // Under the view lock: the data mapping set up anew from the scan, and
    // the pixel and line tables.
    void rebuildDataMapping();

public slots:
    // Follows the data source and the reference cursor: watches their
    // positions and links anew, asks for an update from the event loop, and
    // sets the data mapping up again when the reference came or went.
    void slotSourcesChanged();
    // Follows showBScan and the line colours: the render passes anew and the
    // held frame drawn again.
    void slotShowBScanChanged();
    void beamGeometryChanged();

protected:
    void fillFrameSelection(FrameSelection &selection) override;
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // The frame's image while showBScan is on, else a cleared picture.
    void renderPass0(RenderState *state) override;
    // The profile lines over it.
    void renderPass1(RenderState *state) override;
    void postConstructHook() override;
    void postConstructSlot1() override;
    void resizeContentHook() override;
    void updateView() override;

private:
    // The line buffer reset, then the picture's pixel table of a column
    // (row) a beam, a row (column) a sample.
    void layoutPicture();
    void beamPixelRange(float &start, float &end);
    void sampleRange(float &start, float &end);

    BeamSection m_section;
};
