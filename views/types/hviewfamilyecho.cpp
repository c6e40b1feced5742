#include "views/types/hviewfamilyecho.h"

#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/viewcontentdescriptor.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"
#include "document/stages/groupimagestage.h"
#include "document/stages/holdlateststage.h"

#include "config/configroot.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/layers/sourcescan.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <typeinfo>

using hmi::param::ParamLocker;

namespace hviewfamilyecho {

// The boundary of every beam line at the position, by the band mode and the
// variant; empty for a mode or a variant that has none.
GatePoints boundaries(KindTaggedNode &scan, const BeamSegments &lines, int mode, int variant, bool curved,
                      double origin, double position, bool start)
{
    if (mode == HViewFamilyEcho::soundPathBand)
        return scan.rangeFromScanA(lines, origin, position);
    if (mode != 0 && mode != 2)
        return {};
    if (variant == HViewFamilyEcho::commonRangeVariant) {
        // Only the band's start follows a curved part's surface.
        if (start && curved)
            return scan.rangeFromScanB(lines, position);
        return scan.rangeFromScanC(lines, position);
    }
    if (variant == HViewFamilyEcho::anyBeamVariant)
        return scan.rangeFromScanD(lines, position);
    return {};
}

// The start path as a whole number of at least 0; 0 for a value that has
// none.
double wholeOrigin(double value)
{
    if (!std::isfinite(value) || value <= 0.0)
        return 0.0;
    return std::trunc(value);
}

} // namespace hviewfamilyecho

HViewFamilyEcho::HViewFamilyEcho(int viewTypeId, const QString &fileKey, const QString &scanKey, const Axis &firstAxis,
                                 const Axis &secondAxis, const QString &dataSourceName)
    : HView(viewTypeId, fileKey, scanKey, new ViewContentDescriptor(false), true, firstAxis, secondAxis, dataSourceName,
            stages())
{
    geometry().optionalPassA = true;
}

HViewFamilyEcho::~HViewFamilyEcho()
{
    shutdown();
}

const HView::StageList &HViewFamilyEcho::stages()
{
    static const HViewStage<GroupImageStage, DecoderStageKind> decoder;
    static const HViewStage<HoldLatestStage, HeldStageKind> held;
    static const StageList list{&decoder, &held};
    return list;
}

void HViewFamilyEcho::resetLevelTables()
{
    geometry().levelTable.fill(0, levelTableEntries);
    m_lawColumns.fill(0, int(dataMapping().beamCount));
}

void HViewFamilyEcho::clearBeamValues()
{
    HViewLock lock(this);
    m_beamValues.fill(0, int(dataMapping().beamCount));
    m_beamPositions = QVector<qint32>();
}

void HViewFamilyEcho::fillBandSampleLists(FrameDecoder &decoder, int bandMode, double bandStart, double bandWidth,
                                          int firstLaw, int lastLaw, int variant)
{
    KindTaggedNode *scan = nullptr;
    {
        ParamLocker locker;
        scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    }
    // Only the structures with calibration gates cross their beams by bands.
    ExtendedScanConfig &config = dynamic_cast<ExtendedScanConfig &>(*scan->scanParameters());
    BeamGeometryList beams;
    double origin = 0.0;
    int perBeam = 0;
    bool curved = false;
    {
        ParamLocker locker;
        config.beamGeometry(&beams);
        origin = hviewfamilyecho::wholeOrigin(config.startPathLeaf()->variantValue().toDouble());
    }
    {
        ParamLocker locker;
        perBeam = SourceScan(*scan).sampleCount();
    }
    {
        ParamLocker locker;
        curved = config.curvedPartFlag();
    }
    BeamSegments lines;
    lines.reserve(beams.size());
    for (const BeamGeometry &beam : beams)
        lines.append(QLineF(beam.start, beam.end));

    GatePoints starts;
    GatePoints ends;
    {
        ParamLocker locker;
        starts = hviewfamilyecho::boundaries(*scan, lines, bandMode, variant, curved, origin, bandStart, true);
        ends =
            hviewfamilyecho::boundaries(*scan, lines, bandMode, variant, curved, origin, bandStart + bandWidth, false);
    }
    QList<FrameSampleList> lists;
    const bool complete = starts.size() == lines.size() && ends.size() == lines.size();
    const bool commonDepth = (bandMode == 0 || bandMode == 2) && variant == commonRangeVariant;
    if (!(commonDepth && !complete)) {
        QVector<int> first;
        QVector<int> last;
        {
            ParamLocker locker;
            first = scan->sampleListFromScan(lines, starts, perBeam);
            last = scan->sampleListFromScan(lines, ends, perBeam);
        }
        for (int law = 0; law < lines.size(); ++law) {
            QVector<QPair<qint32, qint32>> positions;
            // A boundary that misses the law, or a list shorter than the
            // laws, leaves the law without samples.
            const bool kept = law >= firstLaw && law <= lastLaw && law < first.size() && law < last.size();
            const int s = kept ? first.at(law) : -1;
            const int e = kept ? last.at(law) : -1;
            if (s >= 0 && e >= 0 && s != e) {
                const qint32 base = qint32(qint64(law) * perBeam);
                for (int j = s; j <= e; ++j)
                    positions.append(qMakePair(base + j, j));
            }
            lists.append(FrameSampleList(positions));
        }
    }
    const bool same = lists.size() == decoder.pixelSources.size()
        && std::equal(lists.cbegin(), lists.cend(), decoder.pixelSources.cbegin(),
                      [](const FrameSampleList &a, const FrameSampleList &b) {
                          return a.positions() == b.positions();
                      });
    if (!same)
        decoder.pixelSources = lists;
}

void HViewFamilyEcho::afterResize()
{
    HViewLock lock(this);
    resizeContent();
}

void HViewFamilyEcho::updateView()
{
    requestRender();
}
