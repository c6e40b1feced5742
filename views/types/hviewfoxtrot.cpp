/*
 * Shows the frames of a scan line against metal path for a single beam, fed by a beam stage and a
 * collector stage. Filling the decoder takes the scan's layout first and then the beam of the
 * master's first point. Points and the range across go through the view's data mapping, and the
 * subscription adds a watch on the source view's culling, which refreshCulling copies.
 */
#include "views/types/hviewfoxtrot.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/viewlayoutmode.h"

#include "document/stages/ascanextractstage.h"
#include "document/stages/blockcollectorstage.h"
#include "document/stages/framedecoder.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"

#include "param/core/paramlocker.h"
#include "param/enums/layerkind.h"

using hmi::param::ParamLocker;

namespace hviewfoxtrot {

} // namespace hviewfoxtrot

HViewFoxtrot::HViewFoxtrot(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewCursorLine(typeId, fileKey, scanKey, true, Axis(SecondYAxisKind), Axis(MetalPathAxisKind), dataSourceName,
                      stages(), FrameValues::samples)
{
}

HViewFoxtrot::~HViewFoxtrot()
{
    shutdown();
}

const HView::StageList &HViewFoxtrot::stages()
{
    // The list stores the addresses of the stages, so they are static too: built at the first
    // call, shared by all views of this type and destroyed after the list.
    static const HViewStage<AScanExtractStage, BeamStageKind> beam;
    static const HViewStage<BlockCollectorStage, CollectorStageKind> frames;
    static const StageList list{&beam, &frames};
    return list;
}

QList<DataDimension> HViewFoxtrot::dataDimensions() const
{
    return dimensionsOf({AngularLayerKind, AngularBoxLayerKind});
}

void HViewFoxtrot::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    // In any layout outside modes 0 to 3 the caller's x and y stay untouched.
    if (quint32(layoutMode()) > VerticalMirroredLayout)
        return;
    dataMapping().leafIntValueToPixel(place, geometry(), &x, &y, false, 0.0);
    mirrorPixel(x, y);
}

void HViewFoxtrot::acrossRange(float &start, float &end)
{
    const DataMapping &mapping = dataMapping();
    start = mapping.sampleStart;
    end = mapping.sampleEnd;
}

void HViewFoxtrot::refreshCulling()
{
    copySourceCulling();
}

void HViewFoxtrot::fillFrameDecoder(FrameDecoder &decoder)
{
    // Must come before the point is read: it supplies the beam that stands when no point applies,
    // and run later it would overwrite the point's beam.
    fillScanLayout(decoder);
    {
        ParamLocker locker;
        const QList<CursorMeasurements *> points = masterPoints();
        // A point off the data keeps the layout's beam.
        CursorMeasurements *first = points.isEmpty() ? nullptr : points.first();
        if (first && first->onData()->variantValue().toBool())
            decoder.beamIndex = first->beamIndex()->variantValue().toInt();
    }
    // Sets the step to the value it already has, once the parameter lock is released.
    setZoomStep(zoomStep());
}

void HViewFoxtrot::subscribeCursorLineParameters()
{
    HViewCursorLine::subscribeCursorLineParameters();
    watchSourceCulling();
}
