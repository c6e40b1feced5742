#pragma once

#include "views/framework/renderstagekind.h"
#include "views/types/beampositions.h"    // embedded
#include "views/types/hviewfamilybravo.h" // base class

#include "param/enums/viewtype.h" // the type id

// The plain beam cross-section view (view-type id 19): the frame under the
// first point of the view's master cursor, a cursor placed on another view,
// as its beams side by side (a column a beam in layout modes 0 and 1)
// against their samples, without profile lines. It takes the interface
// culling of the master cursor's view, so that both show the same part of
// the data. GUI thread only, but for the render steps.
class HViewOscar : public HViewFamilyBravo
{
    Q_OBJECT

public:
    static constexpr int typeId = PlainBeamSectionViewType;
    // The pixels per sample of the scale record before its first layout,
    // and the samples per line, its reciprocal.
    static constexpr float initialPixelsPerSample = 3.0f;
    static constexpr float initialPixelsPerLine = 1.0f / 3.0f;
    // The change flags that the scan's beam geometry and the interface
    // culling of the master cursor's view raise.
    static constexpr int beamGeometryFlag = 3;
    static constexpr int sourceCullingFlag = 5;

    HViewOscar(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewOscar() override;

    static const StageList &stages();

    // Beams across and samples down in layout modes 0 and 1, the other way
    // round in modes 2 and 3: the beams by their positions along the probe,
    // or by number while the scan's beams carry no positions.
    Axis axisOfSide1() override;
    Axis axisOfSide2() override;
    void rangeOfSide1(float &start, float &end) override;
    void rangeOfSide2(float &start, float &end) override;
    // A point at its beam across and its sample down, mirrored as the
    // picture is.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // A point placed by the beam and the sample under the pixel.
    bool placePointAtPixel(CursorMeasurements &point, int x, int y) override;
    // The focal law (3) and the second x (7).
    QList<DataDimension> dataDimensions() const override;
    // The framework's display settings, then the master cursor's view's
    // interface culling copied into this view's, unless another transaction
    // holds it. A master that designates no view is logged and copies
    // nothing.
    void refreshDisplaySettings() override;
    // Under the view lock: the mapping anew from the scan, the beam
    // positions and the picture's layout.
    void rebuildDataMapping();

public slots:
    void beamGeometryChanged();
    // The master cursor's view changed its interface culling: taken over.
    void sourceCullingChanged();

protected:
    // The frame under the master's first point.
    void fillFrameSelection(FrameSelection &selection) override;
    // The scan's layout; the master point's beam while it lies on the data.
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // The held frame coloured into the picture in place of the family's
    // sample image.
    void renderPass2(RenderState *state) override;
    // The family's subscription, the scan's beam geometry and the interface
    // culling of the master cursor's view.
    void postConstructHook() override;
    void postConstructSlot1() override;
    void resizeContentHook() override;
    void updateView() override;

private:
    // The view structure that owns the master cursor's layer; throws when
    // there is none. The caller holds the parameter lock.
    DataViewParams *masterOwner() const;
    // The mapping changed: the picture laid out anew.
    void layOutPicture();

    BeamPositions m_beams;
};
