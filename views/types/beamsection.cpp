/*
 * Gives a beam cross-section its cursors, display options, beam axis and profile lines.
 * Subscribing and reading options happen under the parameter lock, while the profile lines are
 * made in two render steps: a launch step starts drawing them on a worker thread into a scratch
 * canvas, and a later profile step waits for it and copies the pixels over the picture. If nothing
 * was launched, the profile step draws the lines itself. The tracker and the scratch canvas are
 * shared by both threads, so whoever touches them must first see the task ended.
 */
#include "views/types/beamsection.h"

#include "config/layers/axiskindid.h"
#include "views/framework/curveconstants.h"
#include "views/framework/datamapping.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/renderstate.h"
#include "views/framework/renderstepcurve.h"
#include "views/framework/rendersteptrend.h"
#include "views/framework/scalerecord.h"
#include "views/framework/viewgeometry.h"
#include "views/types/beamgeometrywatch.h"
#include "views/types/beamsectionpicture.h"
#include "views/types/hitrecords.h"
#include "views/types/hviewbravo.h"
#include "views/types/interfaceculling.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"

#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/referenceleaf.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"
#include "param/core/trigger.h"

#include "support/logging.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <future>
#include <mutex>

using hmi::param::ParamLocker;

namespace keys = dataviewoptionkeys;

namespace beamsectiondetail {

// Entry k fills trendColors[k], so this order decides which line gets which colour.
const char *const lineOptionKeys[] = {keys::curLineColor, keys::minLineColor, keys::maxLineColor, keys::avgLineColor};

// Opaque solid pens without antialiasing set a pixel to the pen's colour
// whatever lies beneath: lines drawn apart and copied on are then the lines
// drawn on the canvas. A colour word of alpha 0 is opaque, a negative one is
// off.
bool drawnApartAlike(const std::array<qint32, 4> &colours)
{
    // For example 0x00FF0000 passes as opaque red and 0x80FF0000 passes because it is negative as
    // a signed word, but 0x40FF0000 is positive with alpha 64 and fails, so the lines are then
    // drawn directly on the canvas.
    return qAlpha(curveconstants::trendUnderColour) == 0
        && std::all_of(colours.begin(), colours.end(), [](qint32 c) { return c < 0 || qAlpha(QRgb(c)) == 0; });
}

} // namespace beamsectiondetail

// The profile lines of one frame drawn on a thread of the view's own into a
// transparent canvas of the picture's size, while the render thread colours
// the image.
struct BeamSection::ProfileDrawing
{
    explicit ProfileDrawing(QObject *owner)
        : scratch(owner, 1, 1)
    {
        pool.setMaxThreadCount(1);
        pool.setExpiryTimeout(-1);
    }
    ~ProfileDrawing()
    {
        if (task.valid())
            task.wait();
    }

    // A transparent scratch canvas of the size, kept while the size is.
    void fitScratch(const QSize &size)
    {
        std::lock_guard<DrawingCanvas> lock(scratch);
        QImage *image = scratch.image();
        // An image of the right size is reused without filling it, which relies on copyOnto or
        // clearScratch having left it transparent.
        if (image->size() == size && image->format() == QImage::Format_ARGB32_Premultiplied)
            return;
        *image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image->fill(Qt::transparent);
    }

    // The pixels that the lines set within their boxes onto the canvas,
    // cleared in the scratch.
    void copyOnto(DrawingCanvas *canvas)
    {
        std::lock_guard<DrawingCanvas> lock(*canvas);
        std::lock_guard<DrawingCanvas> scratchLock(scratch);
        QImage *target = canvas->image();
        QImage *source = scratch.image();
        // The loops index scan lines directly, so each box is cut to the part that both images
        // have; a box wholly outside gives an empty area and no rounds.
        const QRect bounds = source->rect() & target->rect();
        for (const QRect &box : qAsConst(boxes)) {
            const QRect area = box & bounds;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                auto *from = reinterpret_cast<QRgb *>(source->scanLine(y));
                auto *to = reinterpret_cast<QRgb *>(target->scanLine(y));
                for (int x = area.left(); x <= area.right(); ++x) {
                    // Clearing a pixel as it is copied does two things: overlapping boxes copy it
                    // once, and the scratch is transparent again for the next frame without a fill
                    // of the whole image.
                    if (qAlpha(from[x]) != 0) {
                        to[x] = from[x];
                        from[x] = 0;
                    }
                }
            }
        }
        boxes.clear();
    }

    // Whatever a drawing left, cleared.
    void clearScratch()
    {
        std::lock_guard<DrawingCanvas> lock(scratch);
        scratch.image()->fill(Qt::transparent);
        boxes.clear();
    }

    DrawingCanvas scratch;
    // The boxes of the segments the task drew; the task's until it ends.
    QVector<QRect> boxes;
    // Valid from the launch until the profile step or the next launch.
    std::future<void> task;
    // Its one thread is kept for the view's life.
    QThreadPool pool;
};

BeamSection::BeamSection(HView &view, const QString &kindName, const QString &sourceTriggerName,
                         const QString &displayTriggerName)
    : m_view(view)
    , m_kindName(kindName)
    , m_ptrSourceTrigger(new hmi::param::Trigger(nullptr, sourceTriggerName))
    , m_ptrDisplayTrigger(new hmi::param::Trigger(nullptr, displayTriggerName))
    , m_ptrDrawing(std::make_unique<ProfileDrawing>(&view))
{
    // The same full scale is given to the tracker as its depth scale in fillFrameDecoder, so peaks
    // shown as depths use the range the curves are drawn in.
    m_curves.fullScale = HViewBravo::profileFullScale;
    m_ptrSourceTrigger->connectAffected(&m_view, SLOT(slotSourcesChanged()));
    m_ptrDisplayTrigger->connectAffected(&m_view, SLOT(slotShowBScanChanged()));
}

BeamSection::~BeamSection()
{
    // The worker may still draw for a pass whose steps threw.
    m_ptrDrawing.reset();
    ParamLocker locker;
    delete m_ptrSourceTrigger;
    delete m_ptrDisplayTrigger;
}

void BeamSection::rangeOfSide(int side, float &start, float &end, const RangeOperation &beams,
                              const RangeOperation &samples) const
{
    ::rangeOfSide(side, m_view.layoutMode(), start, end, beams, samples);
}

void BeamSection::relativeToReference(float &start, float &end) const
{
    if (m_hasReferenceCursor) {
        // The end must be reduced before the start is zeroed: 10 to 25 becomes 0 to 15. Without a
        // reference cursor the range stays absolute.
        end -= start;
        start = 0.0f;
    }
}

std::array<qint32, 4> BeamSection::lineColours() const
{
    return m_view.geometry().trendColors;
}

void BeamSection::beamRange(float &start, float &end) const
{
    m_positions.range(m_view.dataMapping(), start, end);
}

void BeamSection::watchDisplayOptions()
{
    // Takes no lock itself, unlike watchSources, so the caller has to hold the parameter lock.
    DataViewOptions *options = m_view.viewParams()->options();
    m_ptrDisplayTrigger->watch(options->child(QLatin1String(keys::showBScan)));
    for (const char *key : beamsectiondetail::lineOptionKeys)
        m_ptrDisplayTrigger->watch(options->child(QLatin1String(key)));
    m_ptrDisplayTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
    readDisplayOptions();
}

void BeamSection::readDisplayOptions()
{
    DataViewOptions *options = m_view.viewParams()->options();
    m_showBScan = options->child(QLatin1String(keys::showBScan))->variantValue().toBool();
    // The colours go straight into the view's geometry, from which lineColours and the render
    // steps take them, so the reading has to be kept apart from a running render pass.
    std::array<qint32, 4> &colours = m_view.geometry().trendColors;
    for (size_t k = 0; k < colours.size(); ++k)
        colours[k] = HViewBravo::lineColour(
            options->child(QLatin1String(beamsectiondetail::lineOptionKeys[k]))->variantValue().toString());
}

void BeamSection::redrawDisplay()
{
    {
        // The view lock is taken before the parameter lock, and the braces release both before the
        // content is painted.
        HViewLock lock(&m_view);
        ParamLocker locker;
        readDisplayOptions();
        m_ptrDisplayTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
        m_view.renderPasses();
    }
    // The held frame is drawn again; only a frame of another place is read.
    m_view.paintContent();
}

bool BeamSection::watchSources()
{
    // Remembered because the result tells whether the presence of a reference cursor changed, not
    // whether any cursor did: moving the link from one layer to another returns false, setting or
    // losing it returns true.
    const bool hadReference = m_hasReferenceCursor;
    ParamLocker locker;
    m_ptrSourceTrigger->unwatchAll();
    DataViewParams *params = m_view.viewParams();
    hmi::param::ParamRef *links[] = {params->masterCursor(), params->referenceCursor()};
    bool resolved[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        // An unset or dangling link resolves to nothing.
        auto *layer = dynamic_cast<LayerProperties *>(referencedNodeOrNull(*links[i]));
        resolved[i] = layer != nullptr;
        if (CursorMeasurements *point = layer ? layer->point(0) : nullptr) {
            m_ptrSourceTrigger->watch(point->scanPosition());
            m_ptrSourceTrigger->watch(point->indexPosition());
            m_ptrSourceTrigger->watch(point->sampleIndex());
            m_ptrSourceTrigger->watch(point->beamIndex());
        }
        // The link itself is watched even if it leads nowhere, since there is then no point whose
        // change could announce a new target.
        m_ptrSourceTrigger->watch(links[i]);
    }
    m_hasReferenceCursor = resolved[1];
    m_ptrSourceTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
    return m_hasReferenceCursor != hadReference;
}

std::optional<Axis> BeamSection::axisOfSide(int side) const
{
    switch (sideRange(side, m_view.layoutMode())) {
    case SideRange::Lead:
        // The kind depends on the positions read last, so readBeamPositions has to run before the
        // axes are asked for, or the beams appear by number.
        return Axis(m_positions.axisKind(m_view.dataMapping()));
    case SideRange::Cross:
        return Axis(ZAxisKind);
    case SideRange::Neither:
        break;
    }
    return std::nullopt;
}

void BeamSection::readBeamPositions()
{
    try {
        ParamLocker locker;
        m_positions.read(*m_view.fileNode()->configRoot()->scans()->typedChild(m_view.scanKey()));
    } catch (const std::exception &error) {
        // The beams are then shown by number.
        m_positions.clear();
        logFailure(QT_TRANSLATE_NOOP("BeamSection", "has no beam positions"), error);
    }
}

QList<DataDimension> BeamSection::dataDimensions() const
{
    return hitRecords(m_view, {FocalLawAxisKind, SecondXAxisKind});
}

void BeamSection::selectFrame(FrameSelection &selection) const
{
    ParamLocker locker;
    // Master point and frame keys are read under one hold of the lock, so the keys belong to a
    // single state of the cursor.
    selection.keys =
        beamsectionpicture::frameKeys(beamsectionpicture::masterPoint(m_view), m_view.dataMapping(), selection);
}

void BeamSection::fillFrameDecoder(FrameDecoder &decoder)
{
    ParamLocker locker;
    beamsectionpicture::takeMasterBeam(beamsectionpicture::masterPoint(m_view), decoder);
    HViewBravo::fillCursorPart(decoder, *m_view.viewParams(),
                               *m_view.fileNode()->configRoot()->scans()->typedChild(m_view.scanKey()),
                               m_ptrSourceTrigger);
    // The profile step reads the flag under the view lock, which the update
    // holds; a drawing left by a failed pass ends first.
    finishProfileDrawing();
    // A different scale makes the tracker restart its lowest, highest and mean values at the next
    // frame. The worker reads this scale too, which is why its task is ended first.
    m_profile.setDepthScale(decoder.fillSpanWithLevel ? HViewBravo::profileFullScale : 0.0);
    readDisplayOptions();
}

void BeamSection::subscribe(int beamGeometryFlag, const std::function<void()> &subscription)
{
    // Runs first and under its own lock; it catches its own failures, so the subscription below is
    // still tried.
    applyOptionDefaults();
    try {
        ParamLocker locker;
        // If this throws, the beam geometry is not watched either, and the failure is logged
        // instead of reaching the caller.
        subscription();
        watchBeamGeometry(m_view, beamGeometryFlag);
    } catch (const std::exception &error) {
        logFailure(QT_TRANSLATE_NOOP("BeamSection", "follows none of its parameters"), error);
    }
}

int BeamSection::profileSampleCount(const DataMapping &mapping, const ViewGeometry &shape, ProfileSamples samples)
{
    // The count has to match how the frame's samples are laid out, because the tracker finds beam
    // b at b times this count: with 200 rows, beam 3 begins at sample 600.
    return samples == ProfileSamples::PictureRows ? int(shape.lineCount) : int(mapping.sampleCount);
}

void BeamSection::finishProfileDrawing()
{
    ProfileDrawing &drawing = *m_ptrDrawing;
    if (!drawing.task.valid())
        return;
    // Waits without calling get, so an exception stored by the abandoned task is dropped with its
    // future. The lines it drew are wiped, as no step will copy them.
    drawing.task.wait();
    drawing.task = std::future<void>();
    drawing.clearScratch();
}

// Has to be appended ahead of the profile step, which looks for the task started here; the steps
// placed between the two run while the worker draws.
void BeamSection::appendProfileLaunch(RenderState *state, ProfileSamples samples)
{
    state->renderList.append([this, samples](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        finishProfileDrawing();
        // Returning here leaves no valid task, and that is the sign for the profile step to draw
        // the lines itself. An earlier task has already been ended above, so a stale one cannot be
        // mistaken for this frame's.
        if (!shape.canvas || input.kind != RenderInput::Frame || input.frame.isNull()
            || !beamsectiondetail::drawnApartAlike(shape.trendColors))
            return;
        ProfileDrawing &drawing = *m_ptrDrawing;
        drawing.fitScratch(canvasImageSize(shape.canvas));
        // The task reads copies: the steps between may change the geometry.
        const int beams = int(mapping.beamCount);
        const int count = profileSampleCount(mapping, shape, samples);
        const int generation = m_view.renderGeneration();
        const int layoutMode = shape.layoutMode;
        const std::array<qint32, 4> colours = shape.trendColors;
        const CurveStepRecord curves = m_curves;
        // Its samples held by the block, whoever owns the input's.
        const SampleBlock frame = input.frame.keepable();
        // A packaged task can only be moved, while the function given to the pool must be
        // copyable, hence the shared pointer. It also carries an exception from the worker into
        // the future.
        auto task = std::make_shared<std::packaged_task<void()>>(
            [this, beams, count, generation, layoutMode, colours, curves, frame] {
                // The frame is counted in the tracker here, on the worker, so m_profile must not
                // be touched elsewhere until the task ends.
                ProfileDrawing &target = *m_ptrDrawing;
                target.boxes = drawTrendRecords(&target.scratch, layoutMode, colours,
                                                m_profile.profileOf(frame, beams, count, generation), curves);
            });
        // The future is taken before the start, so the task can be waited for from the moment it
        // may run.
        drawing.task = task->get_future();
        drawing.pool.start([task] { (*task)(); });
    });
}

void BeamSection::appendProfileStep(RenderState *state, ProfileSamples samples)
{
    state->renderList.append([this, samples](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        if (input.kind != RenderInput::Frame || input.frame.isNull())
            return;
        ProfileDrawing &drawing = *m_ptrDrawing;
        if (!drawing.task.valid()) {
            // The frame has not been profiled in this pass yet, so profiling it here counts it
            // once, as the worker would have done.
            trendRecordsStep(mapping, &shape,
                             m_profile.profileOf(input.frame, int(mapping.beamCount),
                                                 profileSampleCount(mapping, shape, samples),
                                                 m_view.renderGeneration()),
                             m_curves);
            return;
        }
        // Moved out first, so that the member is invalid even when the task threw and the next
        // pass does not wait for it again.
        std::future<void> task = std::move(drawing.task);
        task.wait();
        try {
            task.get();
        } catch (...) {
            // The boxes are assigned only when the drawing returns, so after a throw some pixels
            // may lie in no recorded box, and only a fill of the whole scratch removes them.
            drawing.clearScratch();
            throw;
        }
        // Copied only now, so the lines lie above whatever the steps since the launch have
        // painted.
        drawing.copyOnto(shape.canvas);
    });
}

void BeamSection::applyOptionDefaults()
{
    try {
        ParamLocker locker;
        // A failure leaves the option as it was and is only logged, so subscribe carries on.
        switchOnInterfaceCulling(*m_view.viewParams()->options());
    } catch (const std::exception &error) {
        logFailure(QT_TRANSLATE_NOOP("BeamSection", "kept its interface culling"), error);
    }
}

void BeamSection::logFailure(const char *what, const std::exception &error) const
{
    // All values go into one call of arg, which replaces the markers in a single pass; a percent
    // sign and digit inside a key or an error text is therefore not taken for a marker. The text
    // in what is only marked for translation by the callers and translated here.
    logError(QCoreApplication::translate("BeamSection", "%1 %2 of file %3 %4: %5")
                 .arg(m_kindName, m_view.viewKey(), m_view.fileKey(), QCoreApplication::translate("BeamSection", what),
                      QString::fromLocal8Bit(error.what())));
}
