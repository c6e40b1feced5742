/*
 * Turns the scan and view settings of the configuration into the numbers that a view decodes and
 * draws with. fillScanLayout() gives a frame decoder its counts, element selection and sync gate.
 * updateLineCount() lets applyLineRule() choose the number of lines by view type, and relayout()
 * sizes the palette's value buffer from it. refreshScanAxis() renews the frame and axis ranges
 * and, when the frame count has changed, runs the hook that setMappingHook() stored. The methods
 * share m_geometry and m_dataMapping, so a line rule that writes the sample count also affects
 * later steps.
 */
#include "views/framework/hview.h"

#include "views/framework/hviewlock.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewlayoutmode.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/stages/framedecoder.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/fmc/fmcscanparams.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/inspectionconfig.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/probe/probeconfig.h"
#include "config/scan/beamrecordtable.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/probeparamref.h"
#include "config/scan/profileextent.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanunits.h"
#include "config/scantypes/tfmscanparams.h"
#include "config/tfm/fmcacquisitiongroup.h"
#include "config/tfm/transmitreceivepairs.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/computedparam.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/boolleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QtMath>

#include <cmath>
#include <limits>

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

namespace hviewscanlayout {

// The scan's members by their names in its element.
const char kSubRecordKey[] = "computedIntA";
// These strings are looked up as they stand by scanMember(), which throws for a name that the scan
// lacks, so they have to match the scan's child names exactly.
const char kSamplesPerBeamKey[] = "computedIntH";
const char kGainKey[] = "gain";
const char kFirstElementKey[] = "firstActiveElementTx";
const char kElementCountKey[] = "usableElementCountTx";
const char kPairsFlagKey[] = "computedFlagB";
const char kRateKey[] = "samplingRate";
const char kRateDivisorKey[] = "effectiveSubSamplingFactor";
// Not read through scanMember(): beamRecordValues() looks this child up itself, because it is a
// table and not a leaf.
const char kBeamRecordsKey[] = "beamRecords";
// Word 20 of a beam record is the fifth of its transmit side's further
// values.
constexpr int kBeamRecordWord20 = 4;

// The helpers here are free functions without a class's own tr(), so the translation context is
// passed by hand.
QString tr(const char *text)
{
    return QCoreApplication::translate("HView", text);
}

// A member of the scan, read under its own lock; computed members are
// brought up to date by the read. A missing member throws.
Leaf *scanMember(KindTaggedNode *scan, const char *key)
{
    ParamLocker locker;
    auto *leaf = dynamic_cast<Leaf *>(scan->child(QString::fromLatin1(key)));
    // The cast gives null both for a missing child and for a child that is not a leaf, so both end
    // in the same exception.
    if (!leaf)
        throw HException(tr("the scan %1 has no value %2").arg(scan->objectName(), QLatin1String(key)),
                         HException::MissingElement);
    return leaf;
}

int scanInt(KindTaggedNode *scan, const char *key)
{
    // scanMember() drops its own lock when it returns. This outer one keeps the lock held from the
    // lookup to the end of the read.
    ParamLocker locker;
    return scanMember(scan, key)->integerValue();
}

double scanDouble(KindTaggedNode *scan, const char *key)
{
    // The value goes through QVariant, which yields 0 for content that it cannot convert. Only a
    // missing member throws.
    ParamLocker locker;
    return scanMember(scan, key)->variantValue().toDouble();
}

bool scanBool(KindTaggedNode *scan, const char *key)
{
    // A missing flag throws as well; it is not taken for false.
    ParamLocker locker;
    return scanMember(scan, key)->variantValue().toBool();
}

// The truncation of a finite value inside the int range; 0 for a value
// that has no int, as a gate at an unknown rate.
int truncatedInt(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Converting a double outside the int range is undefined in C++, so the value is clamped
    // before the cast. Truncation goes towards zero: 2.7 gives 2 and -2.7 gives -2.
    return int(std::trunc(
        std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()))));
}

// A product of counts from the file, kept inside the int range.
int countProduct(qint64 a, qint64 b)
{
    // Multiplying in 64 bits lets the clamp see the true product: 100000 times 100000 is
    // 10000000000 and comes back as 2147483647 instead of a wrapped number.
    const qint64 product = a * b;
    return int(std::clamp<qint64>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The beam profile of the scan, brought up to date.

// W: the width that the beams of the profile cover.
double profileWidth(KindTaggedNode *scan)
{
    const BeamProfile profile = SourceScan(*scan).geometryTableProfile();
    return profileMaxExtent(profile) - profileMinExtent(profile);
}

// The first or second coordinate of a point of the data-source layer,
// through the layer's own axes.
double layerCoordinate(LayerProperties *layer, int index, bool first)
{
    CursorMeasurements *point = layer->point(index);
    // The axis and the point are checked together below, since either one may be null.
    const LayerAxis *axis = first ? layer->axes().first() : layer->axes().second();
    if (!point || !axis)
        throw HException(tr("the data-source layer %1 has no point %2 on axes").arg(layer->objectName()).arg(index),
                         HException::MissingElement);
    return axis->value(*point);
}

// The element states of the probe that the scan receives with, as the
// decoder's bit set: word i holds the bits 32 i to 32 i + 31.
void copyElementTable(ScanConfig *scan, std::bitset<FrameDecoder::kSelectionBits> &bits)
{
    ParamLocker locker;
    auto *probe = dynamic_cast<ProbeConfig *>(scan->probeNameRx()->target());
    if (!probe)
        throw HException(tr("the receiving probe of scan %1 is not found").arg(scan->element()->objectName()),
                         HException::MissingObject);
    // The loop below reads kSelectionBits / 8 bytes from this block, so the block size must not
    // fall below that.
    unsigned char block[ProbeConfig::kElementBlockSize];
    if (!probe->fillElementBlock(block))
        throw HException(tr("the element states of probe %1 are not valid").arg(probe->objectName()),
                         HException::MissingElement);
    constexpr int wordBits = 32;
    for (int word = 0; word < FrameDecoder::kSelectionBits / wordBits; ++word) {
        quint32 value = 0;
        // memcpy avoids a misaligned read from the byte block. The word takes the byte order of
        // the machine.
        std::memcpy(&value, block + word * sizeof(value), sizeof(value));
        // The lowest bit of a word comes first: bit 3 of word 1 lands at index 35.
        for (int bit = 0; bit < wordBits; ++bit)
            bits[size_t(word * wordBits + bit)] = (value >> bit) & 1u;
    }
}

} // namespace hviewscanlayout

// Works in two stages. The first reads the basic counts inside the try block; a failure there is
// logged, and the decoder keeps what was set up to that point. The second adds what TFM scans, FMC
// scans and the sync gate need, and its exceptions go on to the caller.
void HView::fillScanLayout(FrameDecoder &decoder)
{
    KindTaggedNode *scan = nullptr;
    ScanConfig *config = nullptr;
    try {
        {
            ParamLocker locker;
            FileNode *file = fileNode();
            scan = file->configRoot()->scans()->typedChild(m_scanKey);
            config = scan->scanParameters();
            decoder.copySamples = file->hasAcquisitionData();
        }
        decoder.groupNumber = hviewscanlayout::scanInt(scan, hviewscanlayout::kSubRecordKey);
        int beams = 0;
        {
            ParamLocker locker;
            beams = scan->beamCount();
        }
        decoder.beamCountCap = beams;
        // Beams times samples per beam. The TFM and FMC branches further down replace this figure
        // for their scans.
        decoder.expectedSampleCount =
            hviewscanlayout::countProduct(beams, hviewscanlayout::scanInt(scan, hviewscanlayout::kSamplesPerBeamKey));
        decoder.gainDb = hviewscanlayout::scanDouble(scan, hviewscanlayout::kGainKey);
        bool kindFour = false;
        {
            ParamLocker locker;
            kindFour = config->isTfmScan();
        }
        decoder.multiplexed = kindFour;
        if (kindFour) {
            decoder.firstSelectionBit = hviewscanlayout::scanInt(scan, hviewscanlayout::kFirstElementKey);
            decoder.selectedBeamCount = hviewscanlayout::scanInt(scan, hviewscanlayout::kElementCountKey);
            // A first value only: a scan with the pairs flag gets the root of its pair count
            // instead, further down.
            decoder.extraScansPerBeam = decoder.selectedBeamCount;
            hviewscanlayout::copyElementTable(config, decoder.beamSelection);
        }
    } catch (const std::exception &e) {
        logCritical(hviewscanlayout::tr("The layout of scan %1 of file %2 is incomplete: %3")
                        .arg(m_scanKey, m_fileKey, QString::fromLocal8Bit(e.what())));
    }
    // Null means that the lookup of the scan failed, and there is nothing left to read. After a
    // later failure, such as a missing gain, the scan is set and the second stage still runs.
    if (!scan)
        return;

    // One lock covers the whole second stage, so the gate values and the rate that converts them
    // belong to the same state of the configuration.
    ParamLocker locker;
    if (config->isTfmScan() && hviewscanlayout::scanBool(scan, hviewscanlayout::kPairsFlagKey)) {
        decoder.selectBeams = true;
        // The count is multiplied by the beams a second time: 64 beams of 500 samples made 32000
        // above and make 2048000 here.
        decoder.expectedSampleCount = hviewscanlayout::countProduct(decoder.expectedSampleCount, scan->beamCount());
        auto *tfm = dynamic_cast<TfmScanParams *>(config);
        if (!tfm)
            throw HException(hviewscanlayout::tr("Scan %1 of file %2 is of kind 4 without the structure of one")
                                 .arg(m_scanKey, m_fileKey),
                             HException::Internal);
        const unsigned pairs = countTransmitReceivePairs(tfm->acquisitionSetup()->elementSet());
        // The pairs are treated as a square of transmitters and receivers, and the root is one
        // side of it: 4096 pairs give 64. A count that is no square is cut down, so 200 gives 14.
        decoder.extraScansPerBeam = int(std::sqrt(double(pairs)));
    }
    decoder.fixedLayout = config->isFmcScan();
    if (decoder.fixedLayout) {
        auto *fmc = dynamic_cast<FmcScanParams *>(config);
        if (!fmc)
            throw HException(hviewscanlayout::tr("Scan %1 of file %2 is of kind 5 without the structure of one")
                                 .arg(m_scanKey, m_fileKey),
                             HException::Internal);
        decoder.fixedBeamCount = fmc->tfmComputedCountFirst();
        // Replaces the earlier count instead of scaling it, because the beams here are those of
        // the fixed layout and not scan->beamCount().
        decoder.expectedSampleCount = hviewscanlayout::countProduct(
            decoder.fixedBeamCount, hviewscanlayout::scanInt(scan, hviewscanlayout::kSamplesPerBeamKey));
        decoder.fixedSamplesPerBeam = fmc->tfmComputedCountSecond();
    }

    GateSettings &gate = decoder.syncGate;
    const bool gatePresent = config->iftActive()->variantValue().toBool();
    // Without a gate the view's own option is not consulted, and alignment stays off whatever it
    // says.
    if (!gatePresent) {
        gate.reset();
        decoder.alignOnSync = false;
        return;
    }
    DataViewParams *params = viewParams();
    const auto *gateOption = params
        ? dynamic_cast<Leaf *>(params->options()->child(QLatin1String(dataviewoptionkeys::viewGateIndication)))
        : nullptr;
    // Alignment needs a view node and a leaf for the option; if either is absent it is off,
    // without an exception.
    decoder.alignOnSync = gateOption && gateOption->variantValue().toBool();
    // Samples per second after subsampling. A divisor of 0 makes this infinite or NaN, and
    // truncatedInt() then turns both ends of the window into 0.
    const double rate = hviewscanlayout::scanDouble(scan, hviewscanlayout::kRateKey)
        / double(hviewscanlayout::scanInt(scan, hviewscanlayout::kRateDivisorKey));
    const double start = config->iftGateStart()->variantValue().toDouble();
    const double width = config->iftGateRange()->variantValue().toDouble();
    const double threshold = config->iftGateThreshold()->variantValue().toDouble();
    gate.enabled = true;
    // Microseconds become a sample index: at 50000000 samples per second a start of 2 microseconds
    // is sample 100.
    gate.windowStart = hviewscanlayout::truncatedInt(start / scanunits::kMicrosecondsPerSecond * rate + sampleRounding);
    // The width is rounded by itself and then added to the rounded start. A start of 10.4 samples
    // and a width of 10.4 give 10 and 20, while rounding their sum would give 21. The addition is
    // done in double, so the outer call can clamp a sum beyond the int range.
    gate.windowEnd = hviewscanlayout::truncatedInt(
        hviewscanlayout::truncatedInt(rate * (width / scanunits::kMicrosecondsPerSecond) + sampleRounding)
        + double(gate.windowStart));
    gate.targetPosition = 0;
    // Halves go up as with qRound; a full-scale threshold stops at the top
    // of the 16-bit range.
    const double level = std::floor(threshold * thresholdPercentScale * thresholdFullScale + sampleRounding);
    // An infinite or NaN level becomes 0, not the top of the range. The clamp has to come before
    // the cast, as qint16 cannot hold a larger value.
    gate.threshold = std::isfinite(level) ? qint16(std::clamp(level, -32768.0, 32767.0)) : qint16(0);
    gate.detectionMode = GateSettings::CrossingDetection;
    gate.rectified = false;
}

void HView::updateLineCount()
{
    // In the other render modes the view has a single line, and no configuration is read for it.
    if (renderMode() != LineStageKind && renderMode() != GateStageKind) {
        m_geometry.lineCount = 1;
        return;
    }
    // The rules throw when a layer, scan or view structure is missing. The error is logged here,
    // and the line count stays as it was last set.
    try {
        ParamLocker locker;
        applyLineRule(m_viewTypeId, dataSourceNode());
    } catch (const std::exception &e) {
        logError(hviewscanlayout::tr("The line count of view %1 of file %2 is not known: %3")
                     .arg(m_viewKey, m_fileKey, QString::fromLocal8Bit(e.what())));
    }
}

// Chooses the line count by view type and, for some types, also sets the index range, the frame
// range, the fan fraction or the mapping's sample count. The caller holds the parameter lock. A
// type without a case leaves everything as it is.
void HView::applyLineRule(int viewType, Param *source)
{
    const bool horizontal = m_geometry.layoutMode < VerticalLayout;
    // The side of the view that the lines are spread over: the height in the layout modes below
    // VerticalLayout, the width from there on.
    const int extent = horizontal ? m_geometry.height : m_geometry.width;
    // The layer is resolved only by the cases that call this, so the other view types work with a
    // null source.
    auto sourceLayer = [source, this]() {
        auto *layer = dynamic_cast<LayerProperties *>(source);
        if (!layer)
            throw HException(hviewscanlayout::tr("view %1 has no data-source layer").arg(m_viewKey),
                             HException::MissingObject);
        return layer;
    };
    FileNode *file = fileNode();
    KindTaggedNode *scan = file->configRoot()->scans()->typedChild(m_scanKey);
    auto viewRange = [this]() {
        DataViewParams *params = viewParams();
        if (!params)
            throw HException(hviewscanlayout::tr("view %1 has no view structure").arg(m_viewKey),
                             HException::MissingObject);
        Param *options = params->options();
        // rangeExtent receives the end of the range and not its length: a first frame of 20 with
        // 100 visible frames gives 20 and 120.
        m_geometry.rangeOrigin = static_cast<Leaf *>(options->child(QLatin1String(dataviewoptionkeys::frameStart)))
                                     ->variantValue()
                                     .toDouble();
        m_geometry.rangeExtent = m_geometry.rangeOrigin
            + static_cast<Leaf *>(options->child(QLatin1String(dataviewoptionkeys::visibleFrameCount)))
                  ->variantValue()
                  .toDouble();
    };
    // The index axis plus the width of the beams, in whole lines.
    auto indexSpan = [file, scan]() {
        const EncoderAxisConfig *index = file->configRoot()->encoders()->indexAxis();
        const double span = index->stopValue() - index->startValue() + hviewscanlayout::profileWidth(scan);
        // At least 1, because the result serves as a divisor and as a sample count. An index axis
        // from 0 to 30 with beams 20.5 wide gives 50.5, hence 50.
        return std::isfinite(span) ? std::max(1, hviewscanlayout::truncatedInt(span)) : 1;
    };

    switch (viewType) {
    case 28:
    case 29:
    case 30:
    case 31:
        // One line for each beam. The index range and the sample count are left alone.
        m_geometry.lineCount = scan->beamCount();
        break;
    case 9:
    case 14:
    case 21: {
        LayerProperties *layer = sourceLayer();
        // The range runs between points 0 and 2 of the layer on its first axis, and lineStep
        // divides it into lines.
        setLineCountFromRange(hviewscanlayout::layerCoordinate(layer, 0, true),
                              hviewscanlayout::layerCoordinate(layer, 2, true), m_geometry.lineStep);
        break;
    }
    case 10:
    case 13:
    case 22: {
        LayerProperties *layer = sourceLayer();
        // The counterpart on the second axis, which is measured between points 0 and 1.
        setLineCountFromRange(hviewscanlayout::layerCoordinate(layer, 0, false),
                              hviewscanlayout::layerCoordinate(layer, 1, false), m_geometry.lineStep);
        break;
    }
    case 6:
    case 12:
    case 18:
    case 27: {
        m_geometry.lineCount = scan->beamCount();
        viewRange();
        const double width = hviewscanlayout::profileWidth(scan);
        int span = 1;
        // Such a scan has no index span to spread over, so the span remains 1.
        if (scan->scanParameters()->isPlainOrTofdScan()) {
            m_dataMapping.sampleCount = 1;
        } else {
            span = indexSpan();
            m_dataMapping.sampleCount = quint32(span);
        }
        // The beams' share of the span, in pixels: a width of 20 in a span of 50 on a height of
        // 400 gives 160.
        m_geometry.fanFraction = float(width / span * (horizontal ? m_geometry.height : m_geometry.width));
        break;
    }
    case 26:
        // One line per pixel, and at least one, so that lastIndex cannot become negative in a view
        // without size.
        m_geometry.lineCount = std::max(extent, 1);
        m_geometry.firstIndex = 0;
        m_geometry.lastIndex = m_geometry.lineCount - 1;
        m_dataMapping.sampleCount = quint32(m_geometry.lineCount);
        break;
    case 25:
        // With a plain or TOFD scan the lines are the positions of the index axis. Otherwise they
        // are pixels, and the sample count carries the index span.
        if (scan->scanParameters()->isPlainOrTofdScan()) {
            m_geometry.lineCount = file->configRoot()->encoders()->indexAxis()->positionCountValue();
            m_dataMapping.sampleCount = 1;
        } else {
            m_dataMapping.sampleCount = quint32(indexSpan());
            m_geometry.lineCount = extent;
        }
        viewRange();
        // Set after both branches, since lastIndex depends on the line count that either of them
        // chose.
        m_geometry.firstIndex = 0;
        m_geometry.lastIndex = m_geometry.lineCount - 1;
        break;
    default:
        break;
    }
}

// Divides a range into lines of one step each, but never into more lines than the view has pixels
// on that side. From 0 to 100 with a step of 0.5 there are 200 steps: a view 150 pixels high gets
// 150 lines and is marked as decimated, one 400 pixels high gets 200 and is not.
void HView::setLineCountFromRange(double low, double high, double step)
{
    // A partial step at the end counts as a whole one. A high below low gives a negative number,
    // which the clamp makes 0 and the line count then makes 1.
    const double steps = std::ceil((high - low) / step);
    // No step, or no finite number of them, is one line.
    const qint64 n = step > 0.0 && std::isfinite(steps)
        ? qint64(std::clamp(steps, 0.0, double(std::numeric_limits<int>::max())))
        : 1;
    const int extent = m_geometry.layoutMode < VerticalLayout ? m_geometry.height : m_geometry.width;
    m_geometry.lineCount = n < 2 ? 1 : int(std::min<qint64>(std::max(extent, 1), n));
    m_geometry.firstIndex = 0;
    m_geometry.lastIndex = m_geometry.lineCount - 1;
    // True only when the pixel limit cut the count, so a range of zero steps shown as one line is
    // not decimated.
    m_geometry.decimated = m_geometry.lineCount < n;
    m_dataMapping.sampleCount = quint32(m_geometry.lineCount);
}

void HView::relayoutFramesPerLine()
{
    // The size passed on is worked out from the line and frame counts as they are before
    // relayout() renews them. The first factor is widened, so the product is formed in 64 bits.
    relayout(false, qint64(m_geometry.lineCount) * m_dataMapping.frameCount * 2, true);
}

void HView::relayoutBeamsPerLine()
{
    // Sizes the value buffer by beams, and does not copy the line count into the sample count
    // afterwards.
    relayout(true, qint64(m_geometry.lineCount) * 2, false);
}

void HView::relayoutFramesPerLineTwin()
{
    // Differs from relayoutFramesPerLine() only in the previous size, which leaves out the frame
    // count.
    relayout(false, qint64(m_geometry.lineCount) * 2, true);
}

// Renews the line count and then gives the value buffer one zeroed entry per line and beam, or per
// line and frame. A buffer beyond the limit is emptied instead, and afterLayout() is not called.
void HView::relayout(bool byBeams, qint64 previousSize, bool copyLineCount)
{
    m_previousLineBufferSize = int(std::min<qint64>(previousSize, std::numeric_limits<int>::max()));
    updateLineCount();
    if (copyLineCount)
        m_dataMapping.sampleCount = quint32(m_geometry.lineCount);
    // Must come after updateLineCount(), which may change the line count.
    const qint64 entries =
        qint64(m_geometry.lineCount) * (byBeams ? m_dataMapping.beamCount : m_dataMapping.frameCount);
    ViewPaletteState &palette = m_geometry.palette;
    if (entries > maxLineBufferEntries) {
        logLineBufferLimit(
            LineBufferUse::valueBuffer,
            hviewscanlayout::tr(
                "View %1 of file %2 shows no data: a value buffer of %3 entries is beyond the limit of %4")
                .arg(m_viewKey, m_fileKey)
                .arg(entries)
                .arg(maxLineBufferEntries));
        palette.buffer.clear();
        palette.bufferCount = 0;
        return;
    }
    // Forgets the logged message, so that a later overrun is reported again even with the same
    // text.
    withinLineBufferLimit(LineBufferUse::valueBuffer);
    // fill() also resizes the buffer, so entries of an earlier layout do not survive.
    palette.buffer.fill(0, int(std::max<qint64>(entries, 0)));
    palette.bufferCount = palette.buffer.size();
    palette.fillValue = 0;
    afterLayout();
}

void HView::refreshScanAxis()
{
    // Declared outside the locked block, because the hook is called after the locks taken there
    // are released.
    bool changed = false;
    {
        HViewLock viewLock(this);
        ParamLocker locker;
        // Cleared first, so the flag is reset even when the function returns early for an
        // unencoded view without data.
        static_cast<hmi::param::BoolLeaf *>(m_changeFlags[scanAxisFlag])->setValue(false);
        FileNode *file = fileNode();
        EncodersConfig *encoders = file->configRoot()->encoders();
        DataMapping &mapping = m_dataMapping;
        mapping.encodedAxisCount = quint32(encoders->encodedAxisCount());
        DataViewParams *params = viewParams();
        auto firstFrame = [params]() {
            return params ? static_cast<Leaf *>(params->options()->child(QLatin1String(dataviewoptionkeys::frameStart)))
                                ->integerValue()
                          : 0;
        };
        // The frames shown at the view's zoom, computed by its options.
        const quint32 frames = params
            ? quint32(std::max(
                0,
                static_cast<Leaf *>(params->options()->child(QLatin1String(dataviewoptionkeys::visibleFrameCount)))
                    ->integerValue()))
            : 0;
        if (!encoders->isEncoded()) {
            if (!m_hasAcquisitionData)
                return;
            mapping.firstFrameIndex = firstFrame();
            mapping.scanAxisStep = unencodedScanStep;
            // Without an encoder the axis has no origin of its own, and positions are frame
            // numbers times the fixed step.
            mapping.scanAxisStart = mapping.firstFrameIndex * mapping.scanAxisStep;
            mapping.indexAxisCount = 1;
            mapping.positionCount = quint32(file->configRoot()->inspection()->encodedFrameCount()->integerValue());
            changed = frames != mapping.frameCount;
            mapping.frameCount = frames;
            mapping.scanAxisEnd = mapping.scanAxisStart + mapping.frameCount * mapping.scanAxisStep;
        } else {
            const EncoderAxisConfig *scanAxis = encoders->scanAxis();
            mapping.scanAxisStep = scanAxis->stepValue();
            const double origin = scanAxis->startValue();
            // Without acquired data the whole configured axis is shown: 101 positions of step 1
            // from 0 end at 100.
            if (!file->hasAcquisitionData()) {
                mapping.firstFrameIndex = 0;
                mapping.scanAxisStart = origin;
                mapping.scanAxisEnd = (scanAxis->positionCountValue() - 1) * mapping.scanAxisStep + origin;
            } else {
                mapping.firstFrameIndex = firstFrame();
                mapping.scanAxisStart = mapping.firstFrameIndex * mapping.scanAxisStep + origin;
                // The end is the position of the last visible frame. With an origin of 5, a step
                // of 2, first frame 10 and 20 frames, the start is 25 and the end 63. The
                // subtraction is done in double, so 0 frames give -1 and not a wrapped unsigned
                // number.
                mapping.scanAxisEnd = mapping.scanAxisStart + (double(frames) - 1.0) * mapping.scanAxisStep;
            }
            mapping.indexAxisCount = 1;
            mapping.axisFlag = 1;
            mapping.positionCount = quint32(scanAxis->positionCountValue());
            changed = frames != mapping.frameCount;
            if (changed)
                m_layoutPending = true;
            mapping.frameCount = frames;
            // Without an encoder setup the index axis fields keep their earlier values.
            if (encoders->setupValue() != NoEncoderSetup) {
                const EncoderAxisConfig *index = encoders->indexAxis();
                mapping.indexAxisStart = index->startValue();
                mapping.indexAxisStep = index->stepValue();
                mapping.indexAxisEnd = index->stopValue();
            }
        }
    }
    if (changed)
        callMappingHook();
}

// Answers a change of the layout flag by resizing the view to its present size, dropping the value
// buffer and refreshing.
void HView::resetAndRelayout()
{
    {
        // This block ends before the view lock is taken. refreshScanAxis() takes the view lock
        // first and the parameter lock second, and holding them here in the opposite order could
        // deadlock.
        ParamLocker locker;
        static_cast<hmi::param::BoolLeaf *>(m_changeFlags[layoutFlag])->setValue(false);
    }
    if (!m_laidOut)
        return;
    HViewLock viewLock(this);
    resize(m_geometry.width, m_geometry.height, nullptr);
    afterLayout();
    ViewPaletteState &palette = m_geometry.palette;
    // Assigning a new vector gives up the old storage; bufferCount follows so that it matches the
    // empty buffer.
    palette.buffer = QVector<QRgb>();
    palette.bufferCount = 0;
    palette.fillValue = 0;
    refresh();
}

QVector<float> HView::scaledValues(const QVector<float> &values)
{
    QVector<float> scaled;
    scaled.reserve(values.size());
    for (float value : values)
        scaled.append(float(double(value) * beamAngleNumerator / beamAngleDenominator));
    return scaled;
}

QVector<float> HView::beamRecordValues(KindTaggedNode *scan)
{
    ParamLocker locker;
    auto *table = dynamic_cast<BeamRecordTable *>(scan->child(QLatin1String(hviewscanlayout::kBeamRecordsKey)));
    if (!table)
        throw HException(hviewscanlayout::tr("the scan %1 has no beam records").arg(scan->objectName()),
                         HException::MissingElement);
    // The table is computed, so it is brought up to date before its records are counted and read.
    table->updateIfNeeded();
    QVector<float> values;
    values.reserve(table->records().size());
    for (const BeamRecord &record : table->records())
        values.append(float(record.transmit.further[hviewscanlayout::kBeamRecordWord20]));
    return values;
}

// The two overloads exclude each other: a sizing clears the operation, and an operation clears the
// sizing flag, so callMappingHook() finds one of them at most.
void HView::setMappingHook(LineBufferSizing sizing)
{
    m_hasMappingSizing = true;
    m_mappingSizing = sizing;
    m_mappingOperation = nullptr;
}

void HView::setMappingHook(MappingOperation operation)
{
    m_hasMappingSizing = false;
    m_mappingOperation = operation;
}

// Logs a message once per use of the buffer while it stays the same, so repeated layouts do not
// fill the log. The text holds the number of entries, so a different size is logged anew.
void HView::logLineBufferLimit(LineBufferUse use, const QString &message)
{
    QString &logged = m_lineBufferLimitLogged[int(use)];
    if (logged == message)
        return;
    logged = message;
    logError(message);
}

void HView::withinLineBufferLimit(LineBufferUse use)
{
    m_lineBufferLimitLogged[int(use)].clear();
}

// A stored sizing goes before an operation. With neither, as after setting a null operation, the
// change is logged as an error.
void HView::callMappingHook()
{
    if (m_hasMappingSizing)
        sizeLineBuffer(m_mappingSizing);
    else if (m_mappingOperation)
        (this->*m_mappingOperation)();
    else
        logError(
            hviewscanlayout::tr("View %1 of file %2 has no operation for a changed mapping").arg(m_viewKey, m_fileKey));
}
