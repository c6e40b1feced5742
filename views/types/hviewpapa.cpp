/*
 * Sets up a time-of-flight diffraction scan for display as frames against depth and keeps the
 * mapping in step with layout and parameter changes. After construction, the hooks connect the
 * change flag and set up the data mapping. Each resize then refreshes the shown frames, allocates
 * the image and rebuilds the tables under one view lock. Decoding takes its settings from
 * fillFrameDecoder, which reads the scan under the parameter lock and turns straightening off when
 * no usable window centre results. A raised straightening flag comes back through
 * straighteningChanged, which lowers it and updates the view.
 */
#include "views/types/hviewpapa.h"

#include "config/layers/axiskindid.h"
#include "param/enums/scankind.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/imagebuffer.h"
#include "views/framework/mappingconstants.h"
#include "views/framework/renderstagekind.h"
#include "views/types/changeflaglowering.h"
#include "views/types/datamappingsetup.h"
#include "views/types/hitrecords.h"
#include "views/types/linetables.h"
#include "views/types/scandepthmap.h"
#include "views/types/siderange.h"
#include "views/types/tofdstraightening.h"

#include "document/filenode.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/blockcollectorstage.h"
#include "document/stages/framedecoder.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/tofdscanconfig.h"
#include "config/views/valuetransform.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "param/enums/layerkind.h"
#include "support/logging.h"

#include <cmath>
#include <exception>
#include <limits>

using hmi::param::ParamLocker;

namespace hviewpapadetail {

const char kSamplesPerBeamKey[] = "amplitudesPerBeamPulser";

// what() returns plain bytes, so they are read in the local 8-bit encoding before they go into a
// translated message.
QString whatOf(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

} // namespace hviewpapadetail

HViewPapa::HViewPapa(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyBravo(typeId, fileKey, scanKey, false, true, Axis(SecondYAxisKind), Axis(ZAxisKind), dataSourceName,
                       stages())
{
    // Three pixels a frame until the first layout.
    PixelScale &scale = renderSettings().pixelScale;
    scale.visibleCells = 0;
    scale.linesPerPixel = mappingconstants::fixedCellLinesPerPixel;
    scale.pixelsPerLine = float(mappingconstants::fixedCellPixels);
    // The hook's type is not that of a member of this class, hence the cast. A member pointer
    // converted this way may only be called on an object that really is an HViewPapa.
    setMappingHook(static_cast<MappingOperation>(&HViewPapa::rebuildTables));
}

HViewPapa::~HViewPapa()
{
    // Called here and not left to a base destructor, because once this body has ended virtual
    // calls no longer reach the overrides of this class.
    shutdown();
}

const HView::StageList &HViewPapa::stages()
{
    // Built on the first call and shared by all views of this type. The list holds the addresses
    // of the two descriptors, so they must be static as well and outlive it.
    static const HViewStage<AScanExtractStage, DecoderStageKind> decoder;
    static const HViewStage<BlockCollectorStage, CollectorStageKind> frames;
    static const StageList list{&decoder, &frames};
    return list;
}

QList<DataDimension> HViewPapa::dataDimensions() const
{
    return hitRecords(*this, {FocalLawAxisKind, SecondXAxisKind});
}

void HViewPapa::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    // Scale and first frame are copied together under the view lock, so both belong to the same
    // layout; the lock is released before the point is placed.
    double pixelsPerFrame = 0.0;
    double firstFrame = 0.0;
    {
        HViewLock lock(this);
        const PixelScale &scale = renderSettings().pixelScale;
        pixelsPerFrame = scale.pixelsPerLine;
        // With a first frame index of 40 and a line origin of 5, pixels are counted from frame 45.
        firstFrame = double(dataMapping().firstFrameIndex) + scale.lineOrigin;
    }
    scandepthmap::pointPixel(*this, point, firstFrame, pixelsPerFrame, x, y);
}

// Hands over both ways to get a range, along the scan and along the depth; the shared helper picks
// one from the side number and the layout mode. Side 2 differs in that number alone, so the two
// methods must change together.
void HViewPapa::rangeOfSide1(float &start, float &end)
{
    ::rangeOfSide(
        1, layoutMode(), start, end, [this](float &first, float &last) { scanSideRange(first, last); },
        [this](float &first, float &last) { scandepthmap::depthRange(*this, depthSpan, first, last); });
}

void HViewPapa::rangeOfSide2(float &start, float &end)
{
    ::rangeOfSide(
        2, layoutMode(), start, end, [this](float &first, float &last) { scanSideRange(first, last); },
        [this](float &first, float &last) { scandepthmap::depthRange(*this, depthSpan, first, last); });
}

QString HViewPapa::addHyperbolicCursor(int layerId)
{
    return cursorManager().addCursor(HyperbolicLayerKind, layerId);
}

const TofdScanConfig *HViewPapa::tofdScan()
{
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    // Another scan kind is an ordinary case here and gives null without a log line; the error
    // below is kept for a scan whose kind and settings disagree.
    if (scan->scanKind() != TofdScanKind)
        return nullptr;
    const auto *tofd = dynamic_cast<const TofdScanConfig *>(scan->scanParameters());
    // The flag is a member, so the error appears once per view although decoding asks for the
    // settings again and again.
    if (!tofd && !m_wrongScanLogged) {
        m_wrongScanLogged = true;
        logError(tr("View %1 of file %2 shows scan %3 without straightening: its settings are not those of a "
                    "time-of-flight diffraction scan")
                     .arg(viewKey(), fileKey(), scanKey()));
    }
    return tofd;
}

// Starts from the plain scan layout and adds straightening only when every step succeeds. The
// exits before fillWindow leave the layout as it was; a failure after it takes the window back, so
// the decoder does not straighten around an unusable centre.
void HViewPapa::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    ParamLocker locker;
    try {
        const TofdScanConfig *tofd = tofdScan();
        if (!tofd || !tofd->activateStraightening()->variantValue().toBool())
            return;
        KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
        const int samples =
            static_cast<hmi::param::Leaf *>(scan->child(QLatin1String(hviewpapadetail::kSamplesPerBeamKey)))
                ->integerValue();
        if (!TofdStraightening(*tofd).fillWindow(samples, decoder) || !decoder.straighten)
            return;
        // The inverse transform gives the share of the samples at which depth 0 lies. With 800
        // samples and a share of 0.25 the centre is sample 200; a product of 123.5 becomes 124.
        ValueTransform depth;
        depth.setFromScanGeometry(fileKey(), scanKey(), 0);
        // The sample of depth 0, halves rounded up as qRound does.
        const double centre = std::floor(samples * depth.inverse(0.0) + 0.5);
        // Checked while still a double, because converting a value outside the range of qint32 is
        // undefined. NaN would pass both comparisons, so it needs the separate finite test.
        if (!std::isfinite(centre) || centre < double(std::numeric_limits<qint32>::min())
            || centre > double(std::numeric_limits<qint32>::max())) {
            decoder.straighten = false;
            decoder.trackingWindow = TrackingWindow();
            return;
        }
        decoder.trackingWindow.centre = qint32(centre);
    } catch (const std::exception &error) {
        // The exception may come after fillWindow has already set the window, so flag and window
        // are both reset before the error is logged.
        decoder.straighten = false;
        decoder.trackingWindow = TrackingWindow();
        logError(
            tr("View %1 of file %2 does not straighten: %3").arg(viewKey(), fileKey(), hviewpapadetail::whatOf(error)));
    }
}

void HViewPapa::updateRenderScales()
{
    updateFrameSampleScale();
}

void HViewPapa::rebuildTables()
{
    // resizeContentHook calls this with its own HViewLock still held, so the lock has to allow
    // nesting in one thread.
    HViewLock lock(this);
    updateRenderScales();
    buildSampleTables(LineTableCount::Samples);
}

void HViewPapa::postConstructHook()
{
    // Held to the end of the method, as tofdScan and the parameters watched below need it.
    ParamLocker locker;
    subscribeFixedZoomParameters();
    hmi::param::Param *flag = changeFlag(straighteningFlag);
    // Connected before the scan is examined, so the slot is in place even when there is nothing to
    // watch or the lookup throws.
    flag->connectAffected(this, SLOT(straighteningChanged()));
    try {
        const TofdScanConfig *tofd = tofdScan();
        if (!tofd)
            return;
        // Three parameters feed one flag, so a change to whichever of them ends in the same slot.
        // A setting that fillFrameDecoder starts to depend on has to be watched here too.
        flag->watch(tofd->lateralWavePosition());
        flag->watch(tofd->activateStraightening());
        flag->watch(fileNode()->configRoot()->part()->thickness());
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 does not watch its straightening: %3")
                     .arg(viewKey(), fileKey(), hviewpapadetail::whatOf(error)));
    }
}

void HViewPapa::straighteningChanged()
{
    lowerChangeFlag(*this, straighteningFlag);
    update();
}

void HViewPapa::postConstructSlot1()
{
    setUpDataMapping(*this);
    applyPaletteOptions();
}

void HViewPapa::resizeContentHook()
{
    // One lock spans all the steps, so no other holder of it meets new frames with old tables. The
    // order matters: the frames are settled first, then the image, then the fit to that image, and
    // the scales and sample tables come last.
    HViewLock lock(this);
    refreshShownFrames();
    allocateSampleImage();
    rebuildFrameTables();
    ImageBuffer::fitToImage(dataMapping(), &geometry(), nullptr);
    rebuildTables();
}

void HViewPapa::updateView()
{
    requestRender();
}
