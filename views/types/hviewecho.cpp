/*
 * Turns the cursor-line view into a C-scan, in which each frame is one line of values across the
 * beams, prepared by a gate stage and a collector stage. The line count follows the scan's beams
 * and is renewed both at layout and before frames are decoded, with the tables rebuilt to match.
 * The view lock and the parameter lock are taken one after the other in fillFrameDecoder, not
 * nested.
 */
#include "views/types/hviewecho.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/scalerecord.h"
#include "views/types/cscangatestage.h"

#include "document/stages/blockcollectorstage.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/views/dataviewoptionkeys.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/palettekind.h"

#include "param/enums/layerkind.h"
#include "support/logging.h"

using hmi::param::Leaf;
using hmi::param::ParamLocker;

namespace keys = dataviewoptionkeys;

namespace hviewecho {

} // namespace hviewecho

HViewEcho::HViewEcho(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewCursorLine(typeId, fileKey, scanKey, true, Axis(SecondYAxisKind), Axis(XAxisKind), dataSourceName, stages(),
                      FrameValues::lines)
{
}

HViewEcho::~HViewEcho()
{
    // Comes before m_follower, which was given a pointer to this view, is destroyed.
    shutdown();
}

const HView::StageList &HViewEcho::stages()
{
    static const HViewStage<CScanGateStage, GateStageKind> gates;
    static const HViewStage<BlockCollectorStage, CollectorStageKind> frames;
    static const StageList list{&gates, &frames};
    return list;
}

QList<DataDimension> HViewEcho::dataDimensions() const
{
    return dimensionsOf({AngularBoxLayerKind});
}

void HViewEcho::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    dataMapping().leafPairValueToPixel(place, &geometry(), &x, &y);
    // Works on the pixel that the mapping has just written, so it has to come last.
    mirrorPixel(x, y);
}

void HViewEcho::acrossRange(float &start, float &end)
{
    dataMapping().beamGeometryRange(&start, &end, &geometry());
}

void HViewEcho::refreshCulling()
{
    try {
        ParamLocker locker;
        Leaf *culling = optionLeaf(keys::iftCulling);
        // Writes only when the culling is off, so a refresh that finds it on changes no parameter.
        // A leaf held by another transaction is left alone until a later refresh.
        if (!culling->isLockedByOtherTransaction() && !culling->variantValue().toBool())
            culling->setVariant(true);
    } catch (const std::exception &error) {
        logError(describeFailure("did not switch its interface culling on", error));
    }
}

void HViewEcho::fillFrameSelection(FrameSelection &selection)
{
    HViewCursorLine::fillFrameSelection(selection);
    // Without encoded axes the keys chosen by the base are enough, and no position is looked up.
    if (dataMapping().encodedAxisCount == 0)
        return;
    double indexPosition = 0.0;
    double scanPosition = 0.0;
    {
        ParamLocker locker;
        const QList<CursorMeasurements *> points = masterPoints();
        if (points.isEmpty())
            return;
        indexPosition = points.first()->indexPosition()->variantValue().toDouble();
        scanPosition = points.first()->scanPosition()->variantValue().toDouble();
    }
    hitTest(indexPosition, scanPosition, 0.0);
}

void HViewEcho::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    m_follower.fillDecodeLists(decoder);
    {
        // The scan's beams may have changed since the last layout: the
        // lines of a frame follow them before the frames are drawn. The
        // per-pixel table of a large canvas takes tens of milliseconds to
        // build, so it is built again only for a new count.
        HViewLock lock(this);
        const int lines = geometry().lineCount;
        updateLineCount();
        // The hook leads to rebuildTables, which takes the view lock again inside this one. Going
        // from 64 to 32 lines runs it, staying at 64 does not.
        if (geometry().lineCount != lines)
            callMappingHook();
    }
    ParamLocker locker;
    // Every palette kind other than the amplitude one counts as depth here.
    decoder.fillSpanWithLevel = optionLeaf(keys::depthAmplitude)->integerValue() != AmplitudePaletteKind;
}

void HViewEcho::subscribeCursorLineParameters()
{
    HViewCursorLine::subscribeCursorLineParameters();
    // Takes no lock of its own, as postConstructHook holds the parameter lock around the whole
    // subscription.
    m_follower.rebind();
}

void HViewEcho::layoutAcross()
{
    updateLineCount();
}

void HViewEcho::updateRenderScales()
{
    HViewCursorLine::updateRenderScales();
    // Set after the base's scales so that they cannot overwrite it.
    renderSettings().pixelScale.cellTotal = dataMapping().cellCount();
}
