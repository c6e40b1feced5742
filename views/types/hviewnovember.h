#pragma once

#include "views/types/hviewgatelineview.h" // base class

#include "param/enums/viewtype.h" // the type id

// The beam-profile view extracted from cursors of another view (view-type
// id 18): the shown frames of the scan line along the scan axis against x
// across the extent of the scan's beam fan, one line a beam. It follows its
// master and reference cursors, whose gate chains go into every decoder it
// fills. At the default scale every frame is a whole number of pixels
// wide. GUI thread only, but for the render steps.
class HViewNovember : public HViewGateLineView
{
    Q_OBJECT

public:
    static constexpr int typeId = BeamProfileExtractViewType;

    HViewNovember(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewNovember() override;

    // The second x (7) alone, with the file key and the master's name.
    QList<DataDimension> dataDimensions() const override;
    // The point's scan position and x over the beam fan, mirrored as the
    // picture is; nothing in the special layouts.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;

protected:
    // Whole pixels per frame at the default scale; otherwise the frame
    // scales of the mapping and the geometry's samples over the pixels
    // across.
    void updateRenderScales() override;
    // Across the scan line: the extent of the scan's beam fan.
    void acrossScanRange(float &start, float &end) override;
    // The shown frames, a line a beam, the sample image, the tables and the
    // display settings.
    void resizeContentHook() override;
};
