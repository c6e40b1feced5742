// The line sample map of the views that show the samples inside a box.
#include "views/framework/hview.h"

#include "views/framework/linesamplemap.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"

#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/computedparam.h"
#include "param/core/paramlocker.h"

#include "param/enums/viewtype.h"
#include "support/hexception.h"

#include <cmath>

using hmi::param::ParamLocker;

namespace {

// Name under which computedInt looks up the value among the scan's children.
const char kSamplesPerBeamKey[] = "computedIntH";
constexpr int fanViewType = BeamTopViewType;

// The box of the layer's points 0, 1 and 2, each coordinate read through
// the layer's own axes; false without those points or axes.
bool boxOf(hmi::param::Param *node, LineSampleMap::Box &box)
{
    // The locker covers the whole reading, so the coordinates belong to one state of the layer.
    ParamLocker locker;
    auto *layer = dynamic_cast<LayerProperties *>(node);
    if (!layer || !layer->axes().first() || !layer->axes().second())
        return false;
    // All three points are checked before the box is written, so on false it is left untouched.
    CursorMeasurements *points[3] = {};
    for (int i = 0; i < 3; ++i) {
        points[i] = layer->point(i);
        if (!points[i])
            return false;
    }
    const LayerAxis &first = *layer->axes().first();
    const LayerAxis &second = *layer->axes().second();
    // Point 0 gives the start corner, point 1 only the y end and point 2 only the x end. Points
    // (2, 10), (2, 30) and (7, 30) give x0 = 2, y0 = 10, y1 = 30 and x2 = 7.
    box.x0 = first.value(*points[0]);
    box.y0 = second.value(*points[0]);
    box.y1 = second.value(*points[1]);
    box.x2 = first.value(*points[2]);
    return true;
}

int computedInt(hmi::param::Param *scan, const char *key)
{
    ParamLocker locker;
    hmi::param::Param *member = scan->child(QLatin1String(key));
    // A computed parameter is brought up to date before it is read, or an outdated number could
    // come back; other parameters are read as they are.
    if (auto *computed = dynamic_cast<hmi::param::ComputedParam *>(member))
        computed->updateIfNeeded();
    return member->variantValue().toInt();
}

} // namespace

// Gathers the box, the scan's sizes and its beam profile, and leaves the finished map in
// decoder.pixelSources. It also sets the range origin and extent in m_geometry, so it changes the
// view as well as the decoder.
void HView::buildLineSampleMap(FrameDecoder &decoder)
{
    try {
        LineSampleMap::Box box;
        int beams = 0;
        int samplesPerBeam = 0;
        KindTaggedNode *scan = nullptr;
        {
            ParamLocker locker;
            if (!boxOf(dataSourceNode(), box))
                return;
            scan = dynamic_cast<KindTaggedNode *>(fileNode()->configRoot()->scans()->child(m_scanKey));
            if (!scan)
                throw HException(QStringLiteral("%1 is no scan").arg(m_scanKey), HException::MissingObject);
            beams = scan->beamCount();
            samplesPerBeam = computedInt(scan, kSamplesPerBeamKey);
        }
        // A degenerate box spans no area to map, so the decoder and the geometry stay as they are.
        if (box.isDegenerate())
            return;
        callMappingHook();
        // Read after the mapping hook, so a line count changed by the hook is the one used.
        int lineCount = m_geometry.lineCount;
        const BeamProfile profile = SourceScan(*scan).geometryTableProfile();
        const LineSampleMap::Direction direction = LineSampleMap::directionOf(m_viewTypeId);
        if (m_viewTypeId == fanViewType) {
            ParamLocker locker;
            const EncoderAxisConfig *index = fileNode()->configRoot()->encoders()->indexAxis();
            // Only the local count is replaced, worked out from the profile and the length of the
            // index axis; m_geometry.lineCount keeps its value.
            lineCount = LineSampleMap::fanLineCount(lineCount, profile, index->stopValue() - index->startValue());
        }
        // The range runs across the direction of the lines: along y for alongX, along x for
        // alongY. The extent is never negative, while the origin stays at point 0: y0 = 30 and y1
        // = 10 give origin 30 and extent 20. Another direction leaves both fields alone.
        if (direction == LineSampleMap::Direction::alongX) {
            m_geometry.rangeOrigin = box.y0;
            m_geometry.rangeExtent = std::fabs(box.y1 - box.y0);
        } else if (direction == LineSampleMap::Direction::alongY) {
            m_geometry.rangeOrigin = box.x0;
            m_geometry.rangeExtent = std::fabs(box.x2 - box.x0);
        }
        // The map needs exactly one profile record for each beam, so 63 records for 64 beams are
        // refused. The range set above remains even then.
        if (profile.isEmpty() || profile.size() != beams)
            throw HException(tr("the beam profile of scan %1 has %2 records for %3 beams")
                                 .arg(m_scanKey)
                                 .arg(profile.size())
                                 .arg(beams),
                             HException::MissingElement);
        decoder.pixelSources = LineSampleMap::build(profile, samplesPerBeam, box, lineCount, direction);
    } catch (const HException &) {
        // The view then shows no samples until the next layout.
        decoder.pixelSources.clear();
    }
}
