/*
 * Works out which samples of each focal law lie within a band, and which segment stands for each
 * law's beam. For a band, the beams become lines, boundaries() finds where the band's start and
 * end cross them, the scan turns the crossings into sample numbers, and bandPositions turns those
 * into positions in the decoder's frame. The law number is the index that ties these lists
 * together, so their order must be kept. The parameter lock is taken for short reads, inside the
 * view lock where a method holds both.
 */
#include "views/types/hviewfamilyecho.h"

#include "views/framework/datamappinglookups.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/viewcontentdescriptor.h"
#include "views/types/beamsectionpicture.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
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
#include <limits>
#include <typeinfo>

using hmi::param::ParamLocker;

namespace hviewfamilyecho {

// The boundary of every beam line at the position, by the band mode and the
// variant; empty for a mode or a variant that has none.
GatePoints boundaries(KindTaggedNode &scan, const BeamSegments &lines, int mode, int variant, bool curved,
                      double origin, double position, bool start)
{
    // A sound path band is the one case that uses the origin; the variant and the curved surface
    // play no part in it.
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
    // The finite test comes first because a NaN would pass the comparison with 0. Thus 12.7 gives
    // 12, while -3, NaN and infinity give 0.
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
    // Called here and not left to the base, because the beam values and positions are gone by the
    // time HView's destructor runs.
    shutdown();
}

const HView::StageList &HViewFamilyEcho::stages()
{
    // The list holds pointers, so the stages are static and outlive every view that shares them.
    // The function is static too, as the constructor calls it before the base exists.
    static const HViewStage<GroupImageStage, DecoderStageKind> decoder;
    static const HViewStage<HoldLatestStage, HeldStageKind> held;
    static const StageList list{&decoder, &held};
    return list;
}

void HViewFamilyEcho::resetLevelTables()
{
    geometry().levelTable.fill(0, levelTableEntries);
    // This is the table that lawColumns() returns, with one entry a law and not one a pixel.
    geometry().sampleTable.fill(0, int(dataMapping().beamCount));
}

void HViewFamilyEcho::clearBeamValues()
{
    HViewLock lock(this);
    m_beamValues.fill(0, int(dataMapping().beamCount));
    // An empty vector, not one of zeros, stands for "no positions", since 0 is itself a valid
    // position.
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
        // The beams and the start path are read under one lock, so both come from the same state
        // of the parameters.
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
    // Lines are added in the order of the beams, so an index into lines is the law number from
    // here on.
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
    // A boundary list of another length than the beams means that some beam was not reached. That
    // empties the whole result only for a depth band in the common-range variant; other bands go
    // on law by law.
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
        // A law without samples still gets an entry, an empty one, so that the index in the lists
        // stays the law number.
        for (int law = 0; law < lines.size(); ++law) {
            // A boundary that misses the law, or a list shorter than the
            // laws, leaves the law without samples.
            const bool kept = law >= firstLaw && law <= lastLaw && law < first.size() && law < last.size();
            const int s = kept ? first.at(law) : -1;
            const int e = kept ? last.at(law) : -1;
            lists.append(FrameSampleList(bandPositions(law, s, e, perBeam)));
        }
    }
    // The sizes are compared first because std::equal is given no end for the second list and
    // would read past a shorter one.
    const bool same = lists.size() == decoder.pixelSources.size()
        && std::equal(lists.cbegin(), lists.cend(), decoder.pixelSources.cbegin(),
                      [](const FrameSampleList &a, const FrameSampleList &b) {
                          return a.positions() == b.positions();
                      });
    if (!same)
        decoder.pixelSources = lists;
}

QVector<QPair<qint32, qint32>> HViewFamilyEcho::bandPositions(int law, int first, int last, int perBeam)
{
    QVector<QPair<qint32, qint32>> positions;
    if (first < 0 || last < 0 || perBeam <= 0 || law < 0)
        return positions;
    // With perBeam = 100, a band from 98 to 150 becomes 98 to 99. A band from 120 to 150 lies
    // wholly beyond the law: both ends become 99, and the test for equal ends leaves it empty.
    const int s = std::min(first, perBeam - 1);
    const int e = std::min(last, perBeam - 1);
    // The product is 64-bit so that the range test below sees the true value and not an overflowed
    // one. base + e is the largest position, so testing it covers the rest.
    const qint64 base = qint64(law) * perBeam;
    // The frame's positions are 32-bit: a law beyond them has none.
    if (s == e || e < s || base + e > std::numeric_limits<qint32>::max())
        return positions;
    positions.reserve(e - s + 1);
    // For law 2, samples 10 to 12 and perBeam = 100 this gives (210, 10), (211, 11) and (212, 12).
    for (int j = s; j <= e; ++j)
        positions.append(qMakePair(qint32(base + j), qint32(j)));
    return positions;
}

QList<BeamSegment> HViewFamilyEcho::beamSegments()
{
    HViewLock lock(this);
    KindTaggedNode *scan = nullptr;
    {
        ParamLocker locker;
        scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    }
    int perBeam = 0;
    {
        ParamLocker locker;
        perBeam = SourceScan(*scan).sampleCount();
    }
    BeamProfile profile;
    {
        ParamLocker locker;
        profile = datamapping::profileOf(fileKey(), scanKey());
    }
    int kind = 0;
    {
        ParamLocker locker;
        kind = scan->scanKind();
    }
    const bool ownAngles = kind == 0;
    const bool sharedAngle = kind == 1;
    // Kinds 4 to 6 pass this test but match neither flag, so the loop leaves their angle at the
    // segment's initial value.
    if (!ownAngles && !sharedAngle && kind != 4 && kind != 5 && kind != 6)
        return {};
    QList<BeamSegment> segments;
    segments.reserve(profile.size());
    for (int law = 0; law < profile.size(); ++law) {
        const ProfileSegment &beam = profile.at(law);
        const Point3D &start = beam.nearPoint;
        const Point3D &end = beam.farPoint;
        BeamSegment segment;
        if (ownAngles)
            segment.angle = beam.axisAngle;
        else if (sharedAngle)
            segment.angle = profile.first().axisAngle;
        // The share is a fraction of the beam's length. With 100 samples it is 0.005, so a beam
        // from z = 0 to z = 50 is drawn from 0.25 to 49.75. Without samples the beam keeps its
        // full length, which avoids a division by 0.
        const double share = perBeam > 0 ? segmentShortening / perBeam : 0.0;
        const double dx = (end.x() - start.x()) * share;
        const double dz = (end.z() - start.z()) * share;
        segment.start = Point3D(start.x() + dx, start.y(), start.z() + dz);
        segment.end = Point3D(end.x() - dx, end.y(), end.z() - dz);
        // The hook gets the beam's full end, not the shortened one, and runs before the append
        // because the list stores a copy.
        adjustBeamSegment(segment, law, end);
        segments.append(segment);
    }
    return segments;
}

void HViewFamilyEcho::adjustBeamSegment(BeamSegment &, int, const Point3D &)
{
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

void HViewFamilyEcho::fillFrameSelection(FrameSelection &selection)
{
    // The source is filled in first, since frameKeys is handed this same selection. The parameter
    // lock is taken only afterwards and covers finding the master point and the keys.
    fillFrameSource(selection);
    hmi::param::ParamLocker locker;
    selection.keys = beamsectionpicture::frameKeys(beamsectionpicture::masterPoint(*this), dataMapping(), selection);
}
