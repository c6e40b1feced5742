/*
 * Shows each beam's samples inside the scan's wedge-delay gate as one line of a picture. The
 * gate's settings are read under the parameter lock and take two paths: updateSampleRange puts
 * them into the range record, from which the side axes and ranges are taken, and fillFrameDecoder
 * turns them into a sample list per beam and the window ends drawn by the render step. The
 * geometry points into that record, so the two must be unlinked before the record goes. The view
 * lock guards the windows, the record and the line buffers; where both locks are nested here, the
 * view lock is the outer one.
 */
#include "views/types/hviewyankee.h"

#include "config/layers/axiskindid.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hviewlock.h"
#include "views/framework/imagebuffer.h"
#include "views/framework/renderstate.h"
#include "views/types/windowimage.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"

#include "config/configroot.h"
#include "config/extendedscan/calibrationgate.h"
#include "config/extendedscan/extendedscanconfig.h"
#include "config/extendedscan/focalisationleaves.h"
#include "config/extendedscan/gatebeamcount.h"
#include "config/extendedscan/gatefirstbeam.h"
#include "config/extendedscan/gatemode.h"
#include "config/extendedscan/gaterequestedvalue.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"
#include "support/unitname.h"

#include <exception>
#include <typeinfo>

using hmi::param::ParamLocker;

namespace hviewyankee {

// What the record takes from the scan's wedge-delay gate.
struct GateValues
{
    int setting = 0;
    double start = 0.0;
    // A length, not an end: the gate ends at start + range.
    double range = 0.0;
    int firstBeam = 0;
    int beamCount = 0;
    double reference = 0.0;
    // Half the width of the band around the reference, taken off below it and added above it.
    double tolerance = 0.0;
};

// The caller holds the parameter lock.
GateValues gateValues(ExtendedScanConfig &config)
{
    // Everything is copied out as plain numbers, so callers can let go of the parameter lock
    // before they use the values.
    const CalibrationGate &gate = config.wedgeDelayGate();
    GateValues values;
    values.setting = gatemode::modeOf(config.wedgeDelayGateMode());
    values.start = gate.start->variantValue().toDouble();
    values.range = gate.range->variantValue().toDouble();
    values.firstBeam = gate.firstBeam->variantValue().toInt();
    values.beamCount = gate.beamCount->variantValue().toInt();
    values.reference = config.wedgeDelayReference()->variantValue().toDouble();
    values.tolerance = config.wedgeDelayTolerance()->variantValue().toDouble();
    return values;
}

// The members that gateValues reads; the caller holds the parameter lock.
QList<hmi::param::Param *> gateNodes(ExtendedScanConfig &config)
{
    // Keep this list in step with gateValues: a member read there but not listed here could be
    // edited without the view being told.
    const CalibrationGate &gate = config.wedgeDelayGate();
    return {config.wedgeDelayGateMode(),
            gate.start,
            gate.range,
            gate.firstBeam,
            gate.beamCount,
            config.wedgeDelayReference(),
            config.wedgeDelayTolerance()};
}

} // namespace hviewyankee

HViewYankee::HViewYankee(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewYankee(typeId, fileKey, scanKey, dataSourceName)
{
}

HViewYankee::HViewYankee(int viewTypeId, const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyEcho(viewTypeId, fileKey, scanKey, Axis(FocalLawAxisKind), Axis(MetalPathAxisKind), dataSourceName)
    , m_rangeRecord(new SampleRangeRecord)
{
    // The record sits on the heap and is never replaced, so this pointer holds until the
    // destructor clears it.
    geometry().scale = &m_rangeRecord->scale;
    updateSampleRange();
    // The casts turn pointers to this class's methods into the base's pointer types, a conversion
    // that C++ does not make by itself.
    setResetOperation(static_cast<ResetOperation>(&HViewYankee::resetLineBuffers));
    setMappingHook(static_cast<MappingOperation>(&HViewYankee::mappingChanged));
}

HViewYankee::~HViewYankee()
{
    // Comes first, while the members that a queued render step reaches through its captured view
    // still exist. An HViewZulu has already made this call in its own destructor, so it has to
    // bear repeating.
    shutdown();
    // The geometry belongs to the base part and outlives m_rangeRecord, so it must not keep
    // pointing at the record.
    geometry().scale = nullptr;
}

void HViewYankee::updateSampleRange()
{
    HViewLock lock(this);
    // The windows are copied ahead of the kind check, so the record gets them even on scans whose
    // gate is not read.
    m_rangeRecord->windowStarts = m_windowStarts;
    m_rangeRecord->windowEnds = m_windowEnds;
    const int kind = currentScanKind();
    if (!takesGateRange(kind))
        return;
    // The read goes into a local copy first: if it throws, the record keeps its former range whole
    // instead of a mix of old and new values.
    hviewyankee::GateValues values;
    try {
        ParamLocker locker;
        values = hviewyankee::gateValues(gatedScan());
    } catch (const std::bad_cast &) {
        logError(scanFailure(kind, "shows no sample range"));
        return;
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 keeps its sample range: %3")
                     .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
        return;
    }
    RangePreset &range = m_rangeRecord->scale.rangePreset;
    // A gate starting at 10 with a range of 25 becomes the pair (10, 35).
    const QPair<double, double> gateRange(values.start, values.start + values.range);
    // The selector set below tells readers which pair holds the range. Along the sound path it is
    // the first pair, with the second zeroed; in other modes it is the second, and the first
    // carries the gate's first beam and beam count.
    if (values.setting == metalPathSetting) {
        range.firstPair = gateRange;
        range.secondPair = qMakePair(0.0, 0.0);
    } else {
        range.secondPair = gateRange;
        range.firstPair = qMakePair(double(values.firstBeam), double(values.beamCount));
    }
    m_rangeRecord->centre = values.reference;
    // A reference of 20 with a tolerance of 0.5 gives 19.5 and 20.5 as the limits.
    m_rangeRecord->lower = values.reference - values.tolerance;
    m_rangeRecord->upper = values.reference + values.tolerance;
    range.selector = values.setting;
}

QPair<qint16, qint32> HViewYankee::pointOfLine(int i)
{
    HViewLock lock(this);
    const QVector<qint16> &values = beamValues();
    const QVector<qint32> &positions = beamPositions();
    if (i < 0 || i >= values.size() || i >= positions.size())
        return qMakePair(qint16(0), qint32(0));
    const qint64 lineStart = qint64(i) * dataMapping().sampleCount;
    return qMakePair(values.at(i), qint32(positions.at(i) - lineStart));
}

Axis HViewYankee::axisOfSide1()
{
    const int mode = layoutMode();
    if (mode == 2 || mode == 3) {
        // The selector comes from the last successful gate read, so the axis changes with the
        // gate's mode and not just with the layout.
        return Axis(m_rangeRecord->scale.rangePreset.selector == metalPathSetting ? MetalPathAxisKind : ZAxisKind);
    }
    return Axis(FocalLawAxisKind);
}

Axis HViewYankee::axisOfSide2()
{
    const int mode = layoutMode();
    if (mode == 0 || mode == 1) {
        return Axis(m_rangeRecord->scale.rangePreset.selector == metalPathSetting ? MetalPathAxisKind : ZAxisKind);
    }
    if (mode == 2 || mode == 3)
        return Axis(FocalLawAxisKind);
    // Outside modes 0 to 3 the sides keep the axes given to the constructor: focal law on side 1,
    // metal path on side 2.
    return Axis(MetalPathAxisKind);
}

void HViewYankee::rangeOfSide1(float &start, float &end)
{
    // In any other mode neither output is written, so the caller's initial values stand.
    const int mode = layoutMode();
    if (mode == 0 || mode == 1)
        dataMapping().beamRange(&start, &end);
    else if (mode == 2 || mode == 3)
        DataMapping::presetRange(&start, &end, geometry());
}

void HViewYankee::rangeOfSide2(float &start, float &end)
{
    const int mode = layoutMode();
    if (mode == 0 || mode == 1)
        DataMapping::presetRange(&start, &end, geometry());
    else if (mode == 2 || mode == 3)
        dataMapping().beamRange(&start, &end);
}

int HViewYankee::firstSideUnit()
{
    const Axis axis = axisOfSide1();
    // Only beams of source kind 0 are labelled in degrees; other focal-law sides use the axis's
    // own unit.
    if (axis.kind() == FocalLawAxisKind && dataMapping().sourceKind == 0)
        return Unit::DegreeSign;
    if (axis.kind() == MetalPathAxisKind)
        return dataMapping().globalDisplayOption == 1 ? Unit::Inch : Unit::Millimetre;
    return axis.unit();
}

int HViewYankee::secondSideUnit()
{
    const Axis axis = axisOfSide2();
    if (axis.kind() == FocalLawAxisKind && dataMapping().sourceKind == 0)
        return Unit::DegreeSign;
    if (axis.kind() == MetalPathAxisKind || axis.kind() == ZAxisKind)
        return dataMapping().globalDisplayOption == 1 ? Unit::Inch : Unit::Millimetre;
    return axis.unit();
}

void HViewYankee::refreshDisplaySettings()
{
    HViewFamilyEcho::refreshDisplaySettings();
    // The gate's leaves are watched by the display-settings flag, so an edited gate reaches the
    // record through this call.
    updateSampleRange();
}

void HViewYankee::resizeContentHook()
{
    const int mode = layoutMode();
    if (mode < 0 || mode > 3)
        return;
    HViewLock lock(this);
    // The new pixel scale goes in before the tables and buffers are rebuilt for the resized
    // picture.
    ImageBuffer::setLinePixelScale(dataMapping(), &geometry());
    resetLevelTables();
    resetLineBuffers(renderGeneration());
}

void HViewYankee::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    const int kind = currentScanKind();
    try {
        hviewyankee::GateValues values;
        {
            // The parameter lock ends with this block, before the view lock is taken below.
            // Holding it longer would nest the two in the opposite order to updateSampleRange, and
            // two threads could then block each other.
            ParamLocker locker;
            values = hviewyankee::gateValues(gatedScan());
        }
        // The gate's last beam is passed inclusively: first beam 5 with a count of 4 gives 5 - 1 +
        // 4 = 8. The scan kind is not checked beforehand; a scan without gates is caught by the
        // cast in gatedScan.
        fillBandSampleLists(decoder, values.setting, values.start, values.range, values.firstBeam,
                            values.firstBeam - 1 + values.beamCount, commonRangeVariant);
    } catch (const std::bad_cast &) {
        // Told once: every rendering of the view would tell it again.
        if (!m_windowFailureLogged)
            logError(scanFailure(kind, "shows no windows"));
        // Never set back, so the message appears once in the life of the view. The handler below
        // has no such flag and logs at each failure.
        m_windowFailureLogged = true;
        // With no lists left, the loop below does not run and both window vectors end up empty.
        decoder.pixelSources.clear();
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 shows no windows: %3")
                     .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
        decoder.pixelSources.clear();
    }
    HViewLock lock(this);
    m_windowStarts.clear();
    m_windowEnds.clear();
    const qint64 stride = dataMapping().sampleCount;
    qint64 offset = 0;
    for (const FrameSampleList &beam : qAsConst(decoder.pixelSources)) {
        const QVector<QPair<qint32, qint32>> &positions = beam.positions();
        if (positions.isEmpty()) {
            // -1 marks a beam without samples in the gate and keeps the vectors at one entry per
            // beam, so an index still names the same beam.
            m_windowStarts.append(-1);
            m_windowEnds.append(-1);
        } else {
            // Positions are frame-wide, so the beam's block start is taken off. With a stride of
            // 1000, the beam at index 2 with samples 2150 to 2480 gets the window 150 to 480. The
            // first and last entries are taken as the ends, which needs a list in ascending order.
            m_windowStarts.append(int(positions.first().first - offset));
            m_windowEnds.append(int(positions.last().first - offset));
        }
        // Advances for empty beams too, since their block still takes up room in the frame.
        offset += stride;
    }
    // Copied at once, so the record matches the new windows without waiting for the next
    // updateSampleRange.
    m_rangeRecord->windowStarts = m_windowStarts;
    m_rangeRecord->windowEnds = m_windowEnds;
}

void HViewYankee::renderPass0(RenderState *state)
{
    addWindowPicture(state);
}

void HViewYankee::addWindowPicture(RenderState *state)
{
    // The step is only queued here and runs later with the captured view, which therefore has to
    // outlive the render list's use of it.
    state->renderList.append([this](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        if (!shape.canvas)
            return;
        // Cleared before the input is checked, so that input other than a frame leaves an empty
        // picture and not the previous one.
        shape.canvas->clear();
        if (input.kind != RenderInput::Frame || input.frame.isNull())
            return;
        windowimage::draw(shape, input.frame.samples(), int(input.frame.count()), int(mapping.sampleCount),
                          m_windowStarts, m_windowEnds, beamValues(), beamPositions());
    });
}

void HViewYankee::postConstructHook()
{
    // Held over the lookup and the watching, so the leaves cannot change in between.
    // currentScanKind takes the same lock again inside, so it must allow nesting.
    ParamLocker locker;
    subscribeParameters();
    const int kind = currentScanKind();
    if (!takesGateRange(kind))
        return;
    try {
        const QList<hmi::param::Param *> nodes = hviewyankee::gateNodes(gatedScan());
        for (hmi::param::Param *node : nodes) {
            // The range record follows the display settings, the windows a
            // new rendering.
            changeFlag(displaySettingsFlag)->watch(node);
            changeFlag(renderRequestFlag)->watch(node);
        }
    } catch (const std::bad_cast &) {
        logError(scanFailure(kind, "follows no sample range"));
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 follows no sample range: %3")
                     .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
    }
}

void HViewYankee::postConstructSlot1()
{
    {
        // The mapping has to be set up before mappingChanged, which sizes the lines by its beam
        // count. The block ends the lock first, as the steps that follow take it themselves.
        HViewLock lock(this);
        setupDataMapping();
        refreshScanOptions();
    }
    mappingChanged();
    applyPaletteOptions();
}

// The unnamed argument is there for the reset hook's signature and is not used.
void HViewYankee::resetLineBuffers(int)
{
    HViewLock lock(this);
    const int lines = int(dataMapping().beamCount);
    beamValues().fill(0, lines);
    beamPositions().fill(0, lines);
}

void HViewYankee::layOut()
{
    HViewLock lock(this);
    geometry().firstIndex = 0;
    // One past the last line: 64 beams give the bounds 0 and 64.
    geometry().lastIndex = int(dataMapping().beamCount);
    resetLevelTables();
    resetLineBuffers(renderGeneration());
}

// Also installed as the mapping hook by the constructor. Each of the two steps takes the view lock
// for itself, so it is free between them.
void HViewYankee::mappingChanged()
{
    updateSampleRange();
    layOut();
}

ExtendedScanConfig &HViewYankee::gatedScan() const
{
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    // Casting to a reference makes a scan of another structure throw std::bad_cast, which callers
    // report apart from other errors, instead of giving a null pointer.
    return dynamic_cast<ExtendedScanConfig &>(*scan->scanParameters());
}

int HViewYankee::currentScanKind() const
{
    try {
        ParamLocker locker;
        return fileNode()->configRoot()->scans()->typedChild(scanKey())->scanKind();
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 finds no scan %3: %4")
                     .arg(viewKey(), fileKey(), scanKey(), QString::fromLocal8Bit(error.what())));
        // takesGateRange refuses -1, so callers that ask it stop quietly after this one log line.
        return -1;
    }
}

bool HViewYankee::takesGateRange(int scanKind)
{
    return scanKind == 0 || scanKind == 1 || scanKind == 4 || scanKind == 6;
}

QString HViewYankee::scanFailure(int scanKind, const char *what) const
{
    return tr("View %1 of type %2 on scan %3 of kind %4 of file %5 %6: the scan has no calibration gates")
        .arg(viewKey())
        .arg(viewTypeId())
        .arg(scanKey())
        .arg(scanKind)
        .arg(fileKey(), QLatin1String(what));
}
