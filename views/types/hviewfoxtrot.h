#pragma once

#include "views/framework/renderstagekind.h"
#include "views/types/hviewcursorline.h" // base class

#include "param/enums/viewtype.h" // the type id

// The scan-axis view over metal path (view-type id 7): the frames of the
// scan line of the master's first point along the scan axis, and across it
// the samples of the beam that point lies on. A point off the data leaves
// the beam of the scan's layout. The view keeps its interface culling equal
// to that of the view its master lies on. GUI thread only.
class HViewFoxtrot : public HViewCursorLine
{
    Q_OBJECT

public:
    static constexpr int typeId = MetalPathViewType;

    HViewFoxtrot(const QString &fileKey, const QString &scanKey, const QString &dataSourceName);
    ~HViewFoxtrot() override;

    static const StageList &stages();

    // The angular cursor (3) and the angular box (7), each with the file
    // key and the master's name.
    QList<DataDimension> dataDimensions() const override;
    // A layer point at its frame's pixel along the scan axis and its
    // sample's across, mirrored as the view is; nothing in the special
    // layouts.
    void pixelOfPoint(CursorMeasurements *point, int &x, int &y) override;
    // The samples' whole metal path.
    void acrossRange(float &start, float &end) override;
    void refreshCulling() override;

protected:
    void fillFrameDecoder(FrameDecoder &decoder) override;
    // The base's, then the culling of the view the master lies on.
    void subscribeCursorLineParameters() override;
};
