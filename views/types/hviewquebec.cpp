#include "views/types/hviewquebec.h"

#include "views/framework/datamapping.h"

HViewQuebec::HViewQuebec(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewRegion(typeId, fileKey, scanKey, Axis(0), rangeEndPoint, false, &DataMapping::geometryValueToPixel,
                  dataSourceName)
{
}

HViewQuebec::~HViewQuebec()
{
    shutdown();
}

void HViewQuebec::updateRenderScales()
{
    if (isDefaultScale()) {
        updateWholePixelScale();
        return;
    }
    const DataMapping &mapping = dataMapping();
    const ViewGeometry &shape = geometry();
    PixelScale &scale = renderSettings().pixelScale;
    scale.lineOrigin = 0;
    scale.sampleExtent = shape.lineCount;
    scale.cellTotal = qint32(mapping.frameCount);
    scale.lineExtent = qint32(mapping.frameCount);
    scale.sampleOrigin = 0;
    DataMapping::setScales(shape);
    // One sample across: each line is one value of its frame.
    DataMapping::setLineScale(shape, 1.0f);
    scale.cellTotal = mapping.cellCount();
}
