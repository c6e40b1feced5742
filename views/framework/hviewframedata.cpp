// What a view adds to its frame decoding from its data source, and its
// reaction to a new position of that source.
#include "views/framework/hview.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/renderstagekind.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"

using hmi::param::ParamLocker;

// Stores the position on each call that gets past the first test, but clears the canvas and asks
// for a render only when a new index step is reached.
void HView::hitTest(double indexPosition, double scanPosition, double thirdPosition)
{
    if (!followsIndexSteps())
        return;
    // Asked before the stored index position is overwritten, while the previous one is still there
    // to compare with.
    const bool newStep = isNewIndexStep(indexPosition);
    m_dataMapping.indexAxisPosition = indexPosition;
    m_dataMapping.scanAxisPosition = scanPosition;
    m_dataMapping.thirdPosition = thirdPosition;
    // While updates are suppressed the position has still been stored, so it is current when they
    // resume.
    if (!newStep || m_updatesSuppressed)
        return;
    {
        HViewLock lock(this);
        if (m_geometry.canvas)
            m_geometry.canvas->clear();
    }
    // The view lock ends with the block above and is not held by this method during the request.
    requestRender();
}

// Hands the decoder the beam of the data source's first point, then builds the line sample map for
// the modes that use one. A data source without a point is an error.
void HView::loadFrameData(FrameDecoder &decoder)
{
    {
        ParamLocker locker;
        auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
        CursorMeasurements *first = layer ? layer->point(0) : nullptr;
        if (!first)
            throw HException(
                QStringLiteral("the data source of view %1 of file %2 has no point").arg(m_viewKey, m_fileKey),
                HException::MissingObject);
        // The readings are brought up to date by their reads.
        if (first->onData()->variantValue().toBool()) {
            const int beam = first->beamIndex()->variantValue().toInt();
            // Valid beams run from 0 to beamCountCap - 1: with a cap of 64, beam 63 passes and 64
            // throws. A point that is off the data leaves decoder.beamIndex as it was.
            if (beam < 0 || beam >= decoder.beamCountCap)
                throw HException(QStringLiteral("the data source of view %1 of file %2 lies on beam %3 of a scan of %4")
                                     .arg(m_viewKey, m_fileKey)
                                     .arg(beam)
                                     .arg(decoder.beamCountCap),
                                 HException::MissingElement);
            decoder.beamIndex = beam;
        }
    }
    const int mode = renderMode();
    // The test takes in both ends and relies on the numeric order of the stage kinds; a kind
    // inserted between them would get a map too.
    if (mode < LineStageKind || mode > GateStageKind)
        return;
    // Must come first, because buildLineSampleMap reads the line count from m_geometry.
    updateLineCount();
    buildLineSampleMap(decoder);
}
