/*
 * Draws one beam of one recorded frame as an amplitude curve over its samples, with an envelope, a
 * reference curve and, for TOFD scans, coloured indicator bands. The master cursor chooses frame
 * and beam: fillFrameSelection and fillFrameDecoder hand them to the stage chain, renderRequest
 * searches the arriving frame for the interface, and the render passes append the drawing steps.
 * Several buffers in the geometry are sized by the sample count and have to be rebuilt when it
 * changes. Parameter changes return through two change flags, whose slots refresh either the
 * amplitude scales or the settings record and cursor layers.
 */
#include "views/types/hviewalpha.h"

#include "views/framework/drawingcanvas.h"
#include "views/framework/gridpass.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/imagebuffer.h"
#include "views/framework/imageconstants.h"
#include "views/framework/layerpointplace.h"
#include "views/framework/levellookups.h"
#include "views/framework/optionenabledflag.h"
#include "views/framework/rectificationmode.h"
#include "views/framework/renderstagekind.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcurve.h"
#include "views/framework/renderstepenvelope.h"
#include "views/framework/stepoutput.h"
#include "views/framework/viewcontentdescriptor.h"
#include "views/framework/viewgeometry.h"
#include "views/framework/viewlayoutmode.h"
#include "views/types/changeflaglowering.h"

#include "views/types/ascanframesamples.h"
#include "views/types/ascaninterfacegate.h"
#include "views/types/framerangeexport.h"
#include "views/types/tofdsamplespan.h"

#include "document/filenode.h"
#include "document/stages/ascanextractstage.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/holdlateststage.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/fmc/fmcscanparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/part/partconfig.h"
#include "config/part/partgeometryleaves.h"
#include "config/part/partlengthleaves.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/processingconfiggroup.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scanconfigmemberalpha.h"
#include "config/scantypes/scanmembergroup.h"
#include "config/scantypes/tofdscanconfig.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/valuetransform.h"

#include "param/core/computedparam.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/scankind.h"

#include "support/hexception.h"
#include "support/logging.h"

#include "views/cursors/cursorscansetting.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPoint>
#include <QThread>
#include <QtMath>

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <typeinfo>

using hmi::param::ParamLocker;

namespace hviewalpha {

// The scan's member that numbers its group record in a frame.
const char kGroupIndexKey[] = "computedIntA";
const char kSamplingRateKey[] = "samplingRate";
const char kSubSamplingKey[] = "effectiveSubSamplingFactor";

// The envelope minimum starts above every rectified level it is lowered to.
constexpr qint16 envelopeMinimumStart = 255;

const HView::StageList &stages()
{
    // The list stores the addresses of the two stages, so they are static as well and live as long
    // as the list does. Its order is the order of the chain.
    static const HViewStage<AScanExtractStage, DecoderStageKind> decoder;
    static const HViewStage<HoldLatestStage, HeldStageKind> held;
    static const HView::StageList list{&decoder, &held};
    return list;
}

// A reading brought up to date first when it is computed lazily.
QVariant readingValue(hmi::param::Param *reading)
{
    // Refreshing first keeps a caller from using a value computed before the latest change; other
    // parameters are read as they stand. The pointer is dereferenced, so it must not be null.
    if (auto *computed = dynamic_cast<hmi::param::ComputedParam *>(reading))
        computed->updateIfNeeded();
    return reading->variantValue();
}

hmi::param::Param *option(DataViewParams *params, const char *key)
{
    return params->options()->child(QLatin1String(key));
}

bool boolOption(DataViewParams *params, const char *key)
{
    return option(params, key)->variantValue().toBool();
}

double memberDouble(KindTaggedNode *scan, const char *key)
{
    return readingValue(scan->child(QLatin1String(key))).toDouble();
}

// The TOFD indicators: the straightening window and the removal zone.
constexpr QRgb straighteningColour = 0x6000C000;
// Both colours have an alpha of 0x60, 96 of 255, so the picture beneath a band stays visible.
constexpr QRgb removalColour = 0x60C00000;

// A band across the amplitude side between two fractions of the sample
// span, at the sample table's pixels.
void drawSpanBand(ViewGeometry &shown, double startFraction, double endFraction, QRgb colour)
{
    const QVector<qint32> &table = shown.sampleTable;
    if (!shown.canvas || table.isEmpty())
        return;
    // Turns a fraction into a table entry and clamps it to the ends. With 500 entries, 0.25 takes
    // entry 125; 1.0 gives index 500, one past the end, and so takes the last entry; a negative
    // fraction takes the first.
    const auto pixelOf = [&table](double fraction) {
        const double index = std::floor(fraction * table.size());
        return index < 0.0 ? table.first() : index >= table.size() ? table.last() : table.at(int(index));
    };
    // The fractions are put in order here, so a span given backwards, such as 0.6 to 0.4, covers
    // the same band as 0.4 to 0.6.
    const int first = pixelOf(std::min(startFraction, endFraction));
    const int last = pixelOf(std::max(startFraction, endFraction));
    const QSize size = canvasImageSize(shown.canvas);
    const QRect band = framesAlongWidth(shown.layoutMode) ? QRect(QPoint(first, 0), QPoint(last, size.height() - 1))
                                                          : QRect(QPoint(0, first), QPoint(size.width() - 1, last));
    // The canvas is locked before its image is touched. The painter is declared after the guard,
    // so it is destroyed, and has finished with the image, before the lock is released.
    std::lock_guard<DrawingCanvas> locker(*shown.canvas);
    QPainter painter(shown.canvas->image());
    // fromRgba keeps the alpha byte; constructing a QColor directly from the QRgb would ignore it
    // and paint an opaque band.
    painter.fillRect(band, QColor::fromRgba(colour));
}

} // namespace hviewalpha

using namespace hviewalpha;

// Carries the decisions of followOptions, taken under the parameter lock, to applyLayers, which
// changes the cursors once that lock is released. A layer nobody decides on stays false and is
// removed.
struct HViewAlpha::WantedLayers
{
    bool interfaceGate = false;
    bool dac = false;
    bool dgs = false;
    bool tcg = false;
};

HViewAlpha::HViewAlpha(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HView(typeId, fileKey, scanKey, new ViewContentDescriptor(true), true, Axis(MetalPathAxisKind),
            Axis(AmplitudeAxisKind), dataSourceName, hviewalpha::stages())
{
    // The geometry borrows the address of a member, so the destructor has to clear it.
    geometry().scale = &m_scale;
    // The curve is drawn through the sample and level tables, as points are.
    geometry().smoothCurves = false;
    setMappingHook(static_cast<MappingOperation>(&HViewAlpha::resetBuffers));
    // refreshSettingsRecord expects its caller to hold this lock. A failure is logged and not
    // passed on, so the view is still constructed, with its record as it was initialised.
    ParamLocker locker;
    try {
        refreshSettingsRecord();
    } catch (const std::exception &error) {
        logError(QStringLiteral("The A-scan %1 of file %2 could not read its TOFD settings: %3")
                     .arg(viewKey(), fileKey, QString::fromLocal8Bit(error.what())));
    }
}

HViewAlpha::~HViewAlpha()
{
    // shutdown runs while the members still exist; the pointer to m_scale goes next, because the
    // base class outlives that member.
    shutdown();
    geometry().scale = nullptr;
}

bool HViewAlpha::isHorizontallyMirrored() const
{
    const int mode = layoutMode();
    return mode >= 0 && mode < int(horizontalMirrors.size()) && horizontalMirrors[size_t(mode)];
}

bool HViewAlpha::isVerticallyMirrored() const
{
    const int mode = layoutMode();
    // Of the modes 0 to 3, mode 2 alone is not flipped; a mode outside that range answers false.
    return mode == 0 || mode == 1 || mode == 3;
}

void HViewAlpha::pixelOfPoint(CursorMeasurements *point, int &x, int &y)
{
    valuePixel(point, x, y, false);
}

void HViewAlpha::valuePixel(CursorMeasurements *point, int &x, int &y, bool bypass)
{
    const LayerPointPlace place = LayerPointPlace::of(*point);
    HViewLock lock(this);
    const ViewGeometry &shown = geometry();
    // The samples run along the width in the horizontal layouts and along the height in the
    // vertical ones, so just that one coordinate is mirrored. In a mode past the vertical layouts
    // x and y keep the values the caller passed.
    if (isHorizontalLayout()) {
        DataMapping::beamValueToPixelAlpha(place, shown, &x, &y, bypass);
        if (isHorizontallyMirrored())
            x = shown.width - x;
    } else if (layoutMode() <= VerticalMirroredLayout) {
        DataMapping::beamValueToPixel(place, shown, &x, &y, bypass);
        if (isVerticallyMirrored())
            y = shown.height - y;
    }
}

QPoint HViewAlpha::samplePixel(int sampleIndex, int level) const
{
    return samplePixel(sampleIndex, level, false);
}

QPoint HViewAlpha::samplePixel(int sampleIndex, int level, bool bypass) const
{
    // These coordinates remain as the answer in a mode past the vertical layouts, where samples
    // have no pixel. Callers can tell that case by them, unlike with valuePixel, which leaves its
    // arguments alone.
    QPoint pixel(-1, -1);
    const ViewGeometry &shown = const_cast<HViewAlpha *>(this)->geometry();
    if (isHorizontalLayout()) {
        indexToPixelBounded(&pixel, shown, level, sampleIndex, bypass);
        if (isHorizontallyMirrored())
            pixel.setX(shown.width - pixel.x());
    } else if (layoutMode() <= VerticalMirroredLayout) {
        levelToPixel(&pixel, shown, level, sampleIndex, bypass);
        if (isVerticallyMirrored())
            pixel.setY(shown.height - pixel.y());
    }
    return pixel;
}

int HViewAlpha::shownFrame() const
{
    ParamLocker locker;
    auto *layer = dynamic_cast<LayerProperties *>(viewParams()->masterCursor()->target());
    CursorMeasurements *point = layer ? layer->point(0) : nullptr;
    if (!point)
        return -1;
    const qint64 scanStep = readingValue(point->scanStep()).toInt();
    const qint64 indexStep = readingValue(point->indexStep()).toInt();
    // Frames are numbered scan step first: with 200 positions, scan step 5 and index step 3 give 5
    // + 3 x 200 = 605. The sum is formed in 64 bits so that the range test below sees the true
    // number and not one wrapped around.
    const qint64 frame = scanStep + indexStep * qint64(const_cast<HViewAlpha *>(this)->dataMapping().positionCount);
    // A store counts its frames in an int: a frame beyond that is none.
    if (frame < 0 || frame > std::numeric_limits<int>::max())
        return -1;
    return int(frame);
}

int HViewAlpha::shownBeam() const
{
    ParamLocker locker;
    auto *layer = dynamic_cast<LayerProperties *>(viewParams()->masterCursor()->target());
    CursorMeasurements *point = layer ? layer->point(0) : nullptr;
    // The answer without a point is 0, which is also a valid beam. To learn whether the master
    // cursor shows anything, ask shownFrame, which answers -1.
    return point ? readingValue(point->beamIndex()).toInt() : 0;
}

void HViewAlpha::fillFrameSelection(FrameSelection &selection)
{
    fillFrameSource(selection);
    const int frame = shownFrame();
    // The keys are emptied first, so a frame chosen earlier does not remain selected; without a
    // shown frame the selection stays empty.
    selection.keys.clear();
    if (frame >= 0)
        selection.keys.append(quint32(frame));
}

void HViewAlpha::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    setZoomStep(zoomStep());
    ParamLocker locker;
    auto *layer = dynamic_cast<LayerProperties *>(viewParams()->masterCursor()->target());
    CursorMeasurements *point = layer ? layer->point(0) : nullptr;
    // With no point, or a point off the data, the decoder keeps the beam index it already holds.
    if (point && readingValue(point->onData()).toBool())
        decoder.beamIndex = readingValue(point->beamIndex()).toInt();
    // Straightening off, or a span that places no window, tracks nothing.
    decoder.straighten = false;
    decoder.trackingWindow = TrackingWindow();
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    // The rest concerns TOFD scans. Other kinds leave here with straightening off and without a
    // group number from this method.
    if (scan->scanKind() != TofdScanKind)
        return;
    auto &tofd = dynamic_cast<TofdScanConfig &>(*scan->scanParameters());
    decoder.groupNumber = readingValue(scan->child(QLatin1String(kGroupIndexKey))).toInt();
    if (!tofd.activateStraightening()->value())
        return;
    const TofdSampleSpan span(readingValue(tofd.startTime()).toDouble(), readingValue(tofd.stopTime()).toDouble());
    const int samples = readingValue(scan->child(QStringLiteral("amplitudesPerBeamPulser"))).toInt();
    // The window is filled as a local and copied to the decoder after the span has accepted it, so
    // straighten is not switched on together with a window that could not be placed.
    TrackingWindow window;
    if (!span.trackingWindow(samples, readingValue(tofd.lateralWavePosition()).toDouble(),
                             readingValue(tofd.lateralWaveTolerance()).toDouble(),
                             readingValue(tofd.peakPolarity()).toInt(), &window)) {
        logError(QStringLiteral("The A-scan %1 of file %2 does not track the lateral wave: scan %3 has no sample span")
                     .arg(viewKey(), fileKey(), scanKey()));
        return;
    }
    decoder.straighten = true;
    decoder.trackingWindow = window;
}

void HViewAlpha::metalPathRange(float &start, float &end, bool bypass)
{
    dataMapping().indexRangeToValues(&start, &end, geometry(), bypass);
}

void HViewAlpha::amplitudeRange(float &start, float &end) const
{
    HViewAlpha *self = const_cast<HViewAlpha *>(this);
    // Without a full scale there is nothing to divide by, and start and end keep the caller's
    // values.
    const double levels = double(self->dataMapping().levelFullScale);
    if (levels <= 0.0)
        return;
    const double factor = ScanConfig::unitFactorOfPreferences();
    start = float(self->geometry().valueLow / levels * factor);
    // valueHigh is the last level shown, so the end of the range lies one level further. With a
    // full scale of 256, levels 0 to 255 and a factor of 100, the range is 0 to 100 and not 99.6.
    end = float((self->geometry().valueHigh + 1) / levels * factor);
}

void HViewAlpha::rangeOfSide1(float &start, float &end)
{
    rangeOfSide1(start, end, false);
}

void HViewAlpha::rangeOfSide2(float &start, float &end)
{
    rangeOfSide2(start, end, false);
}

void HViewAlpha::rangeOfSide1(float &start, float &end, bool bypass)
{
    // The two sides exchange their quantities between the layouts: the metal path is on side 1 in
    // the horizontal ones and on side 2 in the vertical ones.
    if (isHorizontalLayout())
        metalPathRange(start, end, bypass);
    else if (layoutMode() <= VerticalMirroredLayout)
        amplitudeRange(start, end);
}

void HViewAlpha::rangeOfSide2(float &start, float &end, bool bypass)
{
    if (isHorizontalLayout())
        amplitudeRange(start, end);
    else if (layoutMode() <= VerticalMirroredLayout)
        metalPathRange(start, end, bypass);
}

void HViewAlpha::updateScales()
{
    HViewLock lock(this);
    // The level-view scale counts the samples along the start and end
    // indexes, which the base sets to the beams.
    geometry().startIndex = 0;
    geometry().endIndex = int(dataMapping().sampleCount);
    ImageBuffer::setLevelViewScale(dataMapping(), &geometry());
}

void HViewAlpha::resetLevelTables()
{
    HViewLock lock(this);
    // fill also resizes, so both tables have their full length before amplitudeToLevel works on
    // them. drawSpanBand relies on the length of the sample table, since it scales its fractions
    // by it.
    geometry().levelTable.fill(0, imageconstants::levelTableSize);
    geometry().sampleTable.fill(0, int(dataMapping().sampleCount));
    amplitudeToLevel(dataMapping(), &geometry());
}

// Serves as the mapping hook set in the constructor and is called by rebuildDataMapping after a
// change of the sample count. It discards the gathered envelope and the reference curve, which is
// why a mere resize goes through resizeContentHook instead.
void HViewAlpha::resetBuffers()
{
    resetLevelTables();
    resetEnvelope();
    resetReferenceCurve();
}

void HViewAlpha::resetReferenceCurve()
{
    HViewLock lock(this);
    geometry().referenceCurve.fill(0, int(dataMapping().sampleCount));
}

void HViewAlpha::resetEnvelope()
{
    HViewLock lock(this);
    const int samples = int(dataMapping().sampleCount);
    // The maximum starts at 0 to be raised and the minimum at 255 to be lowered. A minimum is kept
    // for SignedRectification alone; in other modes its list is empty, which envelopeSamples takes
    // as a sign that there is none.
    geometry().envelopeMax.fill(0, samples);
    if (dataMapping().rectified == SignedRectification)
        geometry().envelopeMin.fill(envelopeMinimumStart, samples);
    else
        geometry().envelopeMin.clear();
}

void HViewAlpha::setReferenceCurve(const QVector<qint16> &curve)
{
    callOptionalHookB();
    {
        HViewLock lock(this);
        // The curve is stored at whatever length it comes, whereas resetReferenceCurve makes one
        // entry per sample. The redraw is requested after the lock is released.
        geometry().referenceCurve = curve;
    }
    update();
}

void HViewAlpha::envelopeSamples(QVector<qint16> *samples, bool maximum)
{
    HViewLock lock(this);
    const ViewGeometry &shown = geometry();
    // samples is written only when the requested envelope exists. Otherwise it keeps its content,
    // so a caller who must tell the cases apart passes an empty list.
    if (shown.envelopeMax.isEmpty())
        return;
    if (maximum)
        *samples = shown.envelopeMax;
    else if (!shown.envelopeMin.isEmpty())
        *samples = shown.envelopeMin;
}

void HViewAlpha::currentAScanSamples(QVector<qint16> *samples)
{
    // Reads the frame from the store again instead of using what is drawn. The parameter lock is
    // held throughout, so that group, frame and beam are taken from one state of the parameters.
    ParamLocker locker;
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    const int group = readingValue(scan->child(QLatin1String(kGroupIndexKey))).toInt();
    const int frame = shownFrame();
    const int beam = shownBeam();
    FrameStore *store = fileNode()->frameStore();
    // No shown frame, a closed store or an empty frame ends the call silently with samples
    // unchanged; a frame that cannot be taken apart is logged with its reason.
    if (frame < 0 || !store->isOpen())
        return;
    const QByteArray bytes = store->readFrame(frame);
    if (bytes.isEmpty())
        return;
    QString why;
    bool read = false;
    // The type of the scan parameters decides here, not the scan kind: FMC parameters supply the
    // two image counts needed to find the column.
    if (auto *fmc = dynamic_cast<FmcScanParams *>(scan->scanParameters())) {
        // The beam as the view shows it: the run its fixed layout places.
        read = ascanframesamples::readImageColumn(bytes, quint32(group), beam, fmc->tfmComputedCountFirst(),
                                                  fmc->tfmComputedCountSecond(), samples, &why);
    } else {
        read = ascanframesamples::readBeam(bytes, quint32(group), beam, samples, &why);
    }
    if (!read)
        logError(QStringLiteral("The A-scan %1 reads no samples of frame %2 of file %3: %4")
                     .arg(viewKey())
                     .arg(frame)
                     .arg(fileNode()->filePath(), why));
}

void HViewAlpha::searchInterface(const QList<SampleBlock> &blocks)
{
    ViewGeometry &shown = geometry();
    // Kept for the comparison at the end, so that the two resize hooks run only when the last
    // shown index has really moved.
    const int lastBefore = shown.lastIndex;
    AScanInterfaceSearch search;
    {
        ParamLocker locker;
        KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
        ScanConfig *config = scan->scanParameters();
        search.sampleCount = int(dataMapping().sampleCount);
        // An empty list counts as inactive. The search still runs, on an empty block, so lastIndex
        // is set from a result in that case too.
        search.active = config->iftActive()->value() && !blocks.isEmpty();
        search.culling = boolOption(viewParams(), dataviewoptionkeys::iftCulling);
        // The gate is worked out only when the search will use it; with culling on, or the search
        // inactive, none of its parameters are read.
        if (search.active && !search.culling)
            search.gateValid = AScanInterfaceGate::of(
                readingValue(config->iftGateStart()).toDouble(), readingValue(config->iftGateRange()).toDouble(),
                readingValue(config->iftGateThreshold()).toDouble(), memberDouble(scan, kSamplingRateKey),
                memberDouble(scan, kSubSamplingKey), search.sampleCount, &search.gate);
    }
    const AScanInterfaceSearch::Result result = search.on(blocks.isEmpty() ? SampleBlock() : blocks.first());
    shown.lastIndex = result.lastShown;
    // When the search sets no interface, the leading samples of the previous one stay in force.
    // followOptions puts them back to 0 once iftActive is off.
    if (result.interfaceSet)
        m_scale.levelViewScale.leadingSamples = result.interfaceIndex;
    if (result.notify)
        notifyChanged();
    if (result.deselect)
        deselectAllCursors();
    if (shown.lastIndex != lastBefore) {
        afterContentResizeA();
        afterContentResizeB();
    }
}

// From another thread the call is queued, so the cursors may still be selected when this method
// returns. The view is the context object of the call, so Qt drops it if the view is destroyed
// first.
void HViewAlpha::deselectAllCursors()
{
    // The render thread finds the interface; the cursors live on the GUI
    // thread.
    if (QThread::currentThread() == thread())
        cursorManager().unselectAllCursors();
    else
        QMetaObject::invokeMethod(
            this, [this] { cursorManager().unselectAllCursors(); }, Qt::QueuedConnection);
}

void HViewAlpha::rebuildDataMapping()
{
    bool resized = false;
    {
        HViewLock lock(this);
        // The old count is noted before the mapping is set up anew. If it is unchanged, the
        // buffers still fit and this method does not reset them, which spares the envelope.
        const quint32 samples = dataMapping().sampleCount;
        setupDataMapping();
        resized = dataMapping().sampleCount != samples;
    }
    if (resized)
        resetBuffers();
    notifyChanged();
}

void HViewAlpha::skipGeometry(double &leg, int &count) const
{
    ParamLocker locker;
    PartConfig *part = fileNode()->configRoot()->part();
    const bool curved = isCurvedPartGeometry(*part->partGeometry());
    const double thickness = part->thickness()->variantValue().toDouble();
    const double radius = readingValue(part->radius()).toDouble();
    auto *layer = dynamic_cast<LayerProperties *>(viewParams()->masterCursor()->target());
    CursorMeasurements *point = layer ? layer->point(0) : nullptr;
    // The beam angle comes from the master's first point, so without one no leg can be worked out
    // and the call throws instead of returning a made-up value.
    if (!point)
        throw HException(QStringLiteral("the master of A-scan %1 of file %2 has no point").arg(viewKey(), fileKey()),
                         HException::MissingObject);
    // Stored in degrees; the cosine test and wallPath are given radians.
    const double angle = qDegreesToRadians(readingValue(point->beamAngle()).toDouble());
    const int skips = option(viewParams(), dataviewoptionkeys::nbSkips)->variantValue().toInt();
    skipGeometry(curved, thickness, radius, angle, skips, leg, count);
}

void HViewAlpha::skipGeometry(bool curved, double thickness, double radius, double angle, int skips, double &leg,
                              int &count)
{
    leg = wallPath(typeId, curved, thickness, radius, angle);
    // Zero skips still leave the first leg, and two skips give three.
    count = skips + 1;
    // A beam along the wall, or turned back from it, and a curved part the
    // beam cannot cross to an inner wall, have no leg to mark.
    const bool grazing = std::fabs(std::cos(angle)) < grazingCosine;
    // A curved part of radius 50 and thickness 60 has no inner wall, while a thickness equal to
    // the radius is still accepted. A rejected case sets the count to 0 but leaves leg as
    // computed, so callers look at the count first.
    const bool noInnerWall = curved && (radius <= 0.0 || thickness > radius);
    if (!std::isfinite(leg) || leg <= 0.0 || grazing || noInnerWall)
        count = 0;
}

void HViewAlpha::paintSkipLines(QPainter *painter)
{
    double leg = 0.0;
    int count = 0;
    // The geometry is tried before any painting, so a missing master point costs the skip marks
    // and a log line while the rest of the picture is unaffected. A count of 0 also paints
    // nothing, without a message.
    try {
        skipGeometry(leg, count);
    } catch (const std::exception &error) {
        logError(QStringLiteral("The A-scan %1 of file %2 draws no skip marks: %3")
                     .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
        return;
    }
    if (count > 0)
        HView::paintSkipLines(painter);
}

QString HViewAlpha::addDefaultCursor()
{
    return addGateCursor(-1);
}

QList<DataDimension> HViewAlpha::dataDimensions() const
{
    const QString source = dataSourcePath();
    QList<DataDimension> records;
    // Fills the same fields as hitRecords, for the fixed list hitKinds; a field added to one has
    // to be added to the other.
    for (int kind : hitKinds) {
        DataDimension record;
        record.shown = false;
        record.axisKind = kind;
        record.fileKey = fileKey();
        record.dataSourcePath = source;
        records.append(record);
    }
    return records;
}

FrameRangeExport HViewAlpha::shownBeamExport(int scanOption)
{
    FrameRangeExport request;
    {
        ParamLocker locker;
        KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
        request.groupIndex = readingValue(scan->child(QLatin1String(kGroupIndexKey))).toInt();
    }
    request.parent = widget();
    // The ends of the request are exclusive, so adding one selects a single frame and a single
    // beam: beam 12 becomes firstBeam 12 and endBeam 13.
    request.firstFrame = shownFrame();
    request.endFrame = request.firstFrame + 1;
    request.firstBeam = shownBeam();
    request.endBeam = request.firstBeam + 1;
    request.scanOption = scanOption;
    request.scanKey = scanKey();
    return request;
}

bool HViewAlpha::exportToCsv(const QString &path)
{
    // The plain export passes scan option 0; the two forms that take an output object or a sample
    // list pass 1.
    return shownBeamExport(0).exportTo(path);
}

bool HViewAlpha::exportToCsv(const QString &path, QObject *output)
{
    FrameRangeExport request = shownBeamExport(1);
    request.output = output;
    return request.exportTo(path);
}

bool HViewAlpha::exportToCsv(const QString &path, QVector<qint16> *samples)
{
    // Emptied before the export, so that a request refused for want of an exporter does not leave
    // the samples of an earlier one. The request keeps the raw pointer, so the list has to outlive
    // the call.
    samples->clear();
    FrameRangeExport request = shownBeamExport(1);
    request.samples = samples;
    return request.exportTo(path);
}

void HViewAlpha::clearTofdFields()
{
    m_record = AScanSettingsRecord();
}

void HViewAlpha::refreshSettingsRecord()
{
    // The caller holds the parameter lock, as the constructor and refreshAScanDisplaySettings do.
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    if (scan->scanKind() != TofdScanKind) {
        clearTofdFields();
        return;
    }
    auto &tofd = dynamic_cast<TofdScanConfig &>(*scan->scanParameters());
    // The new record is filled as a local and assigned at the end, so an exception on the way
    // leaves the previous m_record whole.
    AScanSettingsRecord record;
    ValueTransform depth;
    depth.setFromScanGeometry(fileKey(), scanKey(), 0);
    // The transform leads from path to depth, so its inverse gives the path positions of depth 0
    // and, next, of the part's thickness.
    record.pathStart = depth.inverse(0.0);
    record.thicknessPosition = depth.inverse(readingValue(fileNode()->configRoot()->part()->thickness()).toDouble());
    record.geometryValid = true;
    const TofdSampleSpan span(readingValue(tofd.startTime()).toDouble(), readingValue(tofd.stopTime()).toDouble());
    // The bands are fractions of the sample span and cannot exist without one. The two path
    // positions do not depend on it, so the record is stored with these and without bands.
    if (!span.isValid()) {
        logError(QStringLiteral("The A-scan %1 of file %2 shows no TOFD indicators: scan %3 has no sample span")
                     .arg(viewKey(), fileKey(), scanKey()));
        m_record = record;
        return;
    }
    if (tofd.activateStraightening()->value() && readingValue(tofd.straighteningIndicators()).toBool()) {
        // The window is centred on the position: position 13 with tolerance 1 runs from 12 to 14.
        // The removal zone below is given by its start and length instead, so start 15 with range
        // 2 runs from 15 to 17.
        const double m = readingValue(tofd.lateralWavePosition()).toDouble();
        const double t = readingValue(tofd.lateralWaveTolerance()).toDouble();
        record.straighteningStart = span.fraction(m - t);
        record.straighteningEnd = span.fraction(m + t);
        record.positivePolarity = readingValue(tofd.peakPolarity()).toInt() != 0;
        record.straighteningShown = true;
    }
    if (readingValue(tofd.removalActive()).toBool() && readingValue(tofd.removalIndicators()).toBool()) {
        const double s = readingValue(tofd.removalZoneStart()).toDouble();
        const double r = readingValue(tofd.removalZoneRange()).toDouble();
        record.removalStart = span.fraction(s);
        record.removalEnd = span.fraction(s + r);
        record.removalShown = true;
    }
    m_record = record;
}

HViewAlpha::WantedLayers HViewAlpha::followOptions()
{
    WantedLayers wanted;
    DataViewParams *params = viewParams();
    // Ties an option to its cursor kind and, by pointer to member, to its field in WantedLayers,
    // so that one loop serves the three curves. A further curve needs a row here, in applyLayers
    // and in subscribeAScanParameters.
    struct Curve
    {
        const char *option;
        int kind;
        bool WantedLayers::*wanted;
    };
    static const Curve curves[] = {{dataviewoptionkeys::dacShow, dacLayerKind, &WantedLayers::dac},
                                   {dataviewoptionkeys::dgsShow, dgsLayerKind, &WantedLayers::dgs},
                                   {dataviewoptionkeys::tcgShow, tcgLayerKind, &WantedLayers::tcg}};
    for (const Curve &curve : curves) {
        const bool available = cursorScanSettingOn(*this, curve.kind);
        hmi::param::Param *shown = option(params, curve.option);
        setOptionEnabled(shown, available);
        // Both have to agree: an option left on does not bring up a curve whose scan setting is
        // off.
        wanted.*curve.wanted = available && shown->variantValue().toBool();
    }
    hmi::param::Param *culling = option(params, dataviewoptionkeys::iftCulling);
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    const bool interfaceActive = scan->scanParameters()->iftActive()->value();
    setOptionEnabled(culling, interfaceActive);
    if (interfaceActive) {
        // Culling and the gate exclude each other: while iftActive is on, the gate is wanted
        // exactly when culling is off.
        wanted.interfaceGate = !culling->variantValue().toBool();
    } else {
        // With iftActive off, the offset left by an earlier search is removed, so the samples
        // count from the start again.
        m_scale.levelViewScale.leadingSamples = 0;
        notifyChanged();
    }
    return wanted;
}

void HViewAlpha::applyLayers(const WantedLayers &wanted)
{
    const std::pair<int, bool> layers[] = {{interfaceGateLayerKind, wanted.interfaceGate},
                                           {dacLayerKind, wanted.dac},
                                           {dgsLayerKind, wanted.dgs},
                                           {tcgLayerKind, wanted.tcg}};
    // Kinds that are not wanted are removed as well as wanted ones added, so the caller need not
    // know which layers were there before.
    for (const auto &layer : layers) {
        if (layer.second)
            cursorManager().addCursor(layer.first, -1);
        else if (cursorManager().hasCursorOfKind(layer.first))
            cursorManager().deleteCursorsOfKind(layer.first);
    }
}

void HViewAlpha::refreshAmplitudeFactor()
{
    lowerChangeFlag(*this, amplitudeFactorFlag);
    // The scales are set ahead of the level tables, in the same order as in resizeContentHook. The
    // envelope and the reference curve are left alone.
    updateScales();
    resetLevelTables();
    update();
}

void HViewAlpha::refreshAScanDisplaySettings()
{
    lowerChangeFlag(*this, displaySettingsFlag);
    HViewLock lock(this);
    // These are filled while the parameter lock is held and acted on after the inner block has
    // released it, so the cursors are not changed under that lock.
    WantedLayers wanted;
    bool interfaceOff = false;
    bool culled = false;
    bool updateDue = false;
    try {
        ParamLocker locker;
        wanted = followOptions();
        KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
        interfaceOff = !scan->scanParameters()->iftActive()->value();
        // followOptions asks for the gate whenever iftActive is on and culling is off, so an
        // active interface without a wanted gate means that culling is on.
        culled = !interfaceOff && !wanted.interfaceGate;
        if (scan->scanKind() == TofdScanKind) {
            // This handler is separate so that an unreadable TOFD record is only logged and the
            // layers still follow their options. A failure caught by the outer handler returns
            // before a cursor is touched.
            try {
                refreshSettingsRecord();
            } catch (const std::exception &error) {
                logError(QStringLiteral("The A-scan %1 of file %2 could not read its TOFD settings: %3")
                             .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
            }
            updateDue = !updatesSuppressed();
        } else {
            clearTofdFields();
        }
    } catch (const std::exception &error) {
        logError(QStringLiteral("The A-scan %1 of file %2 could not follow its options: %3")
                     .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
        return;
    }
    if (interfaceOff || culled)
        cursorManager().unselectAllCursors();
    applyLayers(wanted);
    if (updateDue)
        update();
}

void HViewAlpha::subscribeAScanParameters()
{
    subscribeParameters();
    ParamLocker locker;
    DataViewParams *params = viewParams();
    if (!params)
        return;
    hmi::param::Param *settings = changeFlag(displaySettingsFlag);
    settings->connectAffected(this, SLOT(refreshAScanDisplaySettings()));
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    ScanConfig *config = scan->scanParameters();
    // The option, then the switch of the scan that lets the layer exist.
    const auto *dac = dynamic_cast<ScanConfigMemberAlpha *>(scan->findChild(QStringLiteral("dacParams")));
    const auto *dgs = dynamic_cast<ProcessingConfigGroup *>(scan->findChild(QStringLiteral("dgsParams")));
    const auto *tcg = dynamic_cast<ScanMemberGroup *>(scan->findChild(QStringLiteral("tcgGroup")));
    const std::pair<const char *, hmi::param::Param *> curves[] = {
        {dataviewoptionkeys::dacShow, dac ? dac->mainFlag() : nullptr},
        {dataviewoptionkeys::dgsShow, dgs ? dgs->mainFlag() : nullptr},
        {dataviewoptionkeys::tcgShow, tcg ? tcg->showPeaks() : nullptr}};
    // The option is watched in any case, the scan's switch only if the scan has that member:
    // findChild and the pointer casts above turn a missing or different member into null.
    for (const auto &curve : curves) {
        settings->watch(option(params, curve.first));
        if (curve.second)
            settings->watch(curve.second);
    }
    settings->watch(config->iftActive());
    settings->watch(option(params, dataviewoptionkeys::iftCulling));
    if (scan->scanKind() == TofdScanKind) {
        auto &tofd = dynamic_cast<TofdScanConfig &>(*config);
        // These nodes feed refreshSettingsRecord, so that a change to one of them reaches the
        // bands through the slot connected above.
        hmi::param::Param *const tofdNodes[] = {
            tofd.lateralWavePosition(),     tofd.peakPolarity(),
            tofd.lateralWaveTolerance(),    tofd.activateStraightening(),
            tofd.straighteningIndicators(), tofd.removalIndicators(),
            tofd.removalZoneStart(),        tofd.removalZoneRange(),
            tofd.removalActive(),           fileNode()->configRoot()->part()->thickness()};
        for (hmi::param::Param *node : tofdNodes)
            settings->watch(node);
    }
    hmi::param::Param *prefs = hmi::param::ParamSys::root()->findChild(QStringLiteral("prefs"));
    // The preference may be absent, in which case the second flag is not connected and the
    // amplitude scales do not follow it.
    if (hmi::param::Param *factor = prefs ? prefs->findChild(QStringLiteral("amplitudeRange")) : nullptr) {
        hmi::param::Param *scales = changeFlag(amplitudeFactorFlag);
        scales->connectAffected(this, SLOT(refreshAmplitudeFactor()));
        scales->watch(factor);
    }
}

void HViewAlpha::renderRequest(const RenderInput &input)
{
    // The search needs samples. For other input, or a null frame, it is skipped and the shown
    // range and interface of the last search stay.
    if (input.kind == RenderInput::Frame && !input.frame.isNull())
        searchInterface({input.frame});
}

void HViewAlpha::renderPass0(RenderState *state)
{
    // The picture anew with the A-scan pen, the grid, then the envelope
    // raised by the frame.
    state->renderList.append([](DataMapping &mapping, ViewGeometry &shown, const RenderInput &input) {
        if (!shown.canvas)
            return;
        shown.canvas->clear();
        const void *output = nullptr;
        int count = 0;
        aScanPenStep(mapping, &shown, input.frame.samples(), int(input.frame.count()), &output, &count);
    });
    state->renderList.append([](DataMapping &mapping, ViewGeometry &shown, const RenderInput &) {
        if (shown.canvas)
            gridPass(mapping, shown);
    });
    // Unlike the two steps before it, this one does not test for a canvas, so the frame is handed
    // on to the envelope even when there is no picture to draw.
    state->renderList.append([this](DataMapping &mapping, ViewGeometry &shown, const RenderInput &input) {
        const void *output = nullptr;
        int count = 0;
        envelopeAccumulateStep(mapping, &shown, input.frame.samples(), int(input.frame.count()), &output, &count,
                               m_curves);
    });
}

void HViewAlpha::renderPass1(RenderState *state)
{
    state->renderList.append([this](DataMapping &mapping, ViewGeometry &shown, const RenderInput &input) {
        // The record is read when the step runs, so refreshed settings count without the list
        // being built again. The bands are painted before the curve, which therefore lies on top
        // of them.
        if (m_record.straighteningShown)
            drawSpanBand(shown, m_record.straighteningStart, m_record.straighteningEnd, straighteningColour);
        if (m_record.removalShown)
            drawSpanBand(shown, m_record.removalStart, m_record.removalEnd, removalColour);
        const void *output = nullptr;
        int count = 0;
        aScanStep(mapping, &shown, input.frame.samples(), int(input.frame.count()), &output, &count, m_curves);
    });
}

CurveDrawStep HViewAlpha::storedCurveStep()
{
    // The step reads m_curves at the time it is called, not a copy from now. It captures the view
    // itself, which is sound because it is stored in m_curves, a member of that same view.
    return [this](const DataMapping &mapping, ViewGeometry *shown, const qint16 *input, int count, const void **output,
                  int *outputCount) { aScanCurveStep(mapping, shown, input, count, output, outputCount, m_curves); };
}

void HViewAlpha::renderPass2(RenderState *state)
{
    // Set while the list is built, because envelopeDrawStep receives m_curves when it runs and has
    // to find the step for drawing its lines there.
    m_curves.curveDrawStep = storedCurveStep();
    state->renderList.append([this](DataMapping &mapping, ViewGeometry &shown, const RenderInput &input) {
        const void *output = nullptr;
        int count = 0;
        envelopeDrawStep(mapping, &shown, input.frame.samples(), int(input.frame.count()), &output, &count, m_curves);
    });
}

void HViewAlpha::renderPass3(RenderState *state)
{
    // Kept apart from curveDrawStep, so the reference curve does not depend on renderPass2 having
    // been called.
    m_curves.referenceDrawStep = storedCurveStep();
    state->renderList.append([this](DataMapping &mapping, ViewGeometry &shown, const RenderInput &input) {
        const void *output = nullptr;
        int count = 0;
        referenceCurveStep(mapping, &shown, input.frame.samples(), int(input.frame.count()), &output, &count, m_curves);
    });
}

void HViewAlpha::postConstructHook()
{
    // An exception is logged and goes no further, so the view can be opened even if it will not
    // follow its parameters.
    try {
        subscribeAScanParameters();
    } catch (const std::exception &error) {
        logError(QStringLiteral("The A-scan %1 of file %2 follows none of its parameters: %3")
                     .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
    }
}

void HViewAlpha::postConstructSlot1()
{
    // The mapping is brought up to date before the scan axis is refreshed.
    rebuildDataMapping();
    refreshScanAxis();
}

void HViewAlpha::postConstructSlot4()
{
    // Runs the slot once by hand, so that layers and indicators match the options without waiting
    // for a first change.
    refreshAScanDisplaySettings();
}

void HViewAlpha::afterResize()
{
    // The lock spans both calls, so no other holder of it can come between the new sizes and the
    // refresh.
    HViewLock lock(this);
    resizeContent();
    refresh();
}

void HViewAlpha::resizeContentHook()
{
    // Scales and tables depend on the size; the envelope and the reference curve are stored per
    // sample and survive a resize.
    updateScales();
    resetLevelTables();
}
