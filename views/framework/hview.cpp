/*
 * Ties one 2-D view of a file to its parameter structure, its data-source layer and a render
 * thread of its own. A resize builds the list of render steps and starts the thread; requestRender
 * collects settings through the fill operations and posts them with the layout's generation, and
 * redraw then asks for a refresh or queues the file's last frame. Layout work and posting run
 * under the view lock, access to the parameter tree under the parameter lock. Since a rendering
 * may wait for either lock, shutdown gives both a chance to be free before the destructor takes
 * the view apart.
 */
#include "views/framework/hview.h"

#include "document/live/acquisitionmode.h"
#include "views/framework/changeflagleaf.h"
#include "views/framework/drawingcanvas.h"
#include "views/framework/gridoptions.h"
#include "views/framework/hviewlock.h"
#include "views/framework/hviewstagedescriptor.h"
#include "views/framework/hviewwidget.h"
#include "views/framework/hviewworker.h"
#include "views/framework/paletteregistry.h"
#include "views/framework/renderstate.h"
#include "views/framework/viewcontentdescriptor.h"
#include "views/framework/viewlayoutmode.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"
#include "document/live/sharedframebuffer.h"
#include "document/stages/ascansettings.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"
#include "document/stages/gridsettings.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/encoders/encoderaxisconfig.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/preferencesbase.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/layermembernode.h"
#include "config/views/viewlist.h"

#include "param/catalogue/viewlayerentries.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"
#include "param/core/paramunlocker.h"
#include "param/values/boolleaf.h"
#include "param/values/flagsetleaf.h"

#include "param/enums/layerkind.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "support/stacktrace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

using hmi::param::ParamLocker;

namespace {

// The change-flag nodes, in the order the view makes them; the first is a
// flag set, the others plain flags.
const char *const changeFlagNames[] = {"renderRequestChanged", "partValuesSet",   "dataMappingInput",
                                       "displaySettings",      "scanAxisSetting", "overlayCurveInputs",
                                       "paletteSettings",      "layoutSetting"};

// How long shutdown waits for a rendering, and the depth of the trace then.
constexpr qint64 renderWaitLimitMs = 30000;
constexpr int renderWaitTraceDepth = 10;
const char *const renderWaitTraceSeparator = "\n    | ";
// The view types whose rendering requests redraw once the requests pause.
constexpr int firstDelayedRedrawType = 25;
constexpr int lastDelayedRedrawType = 27;
// Each further request starts the time anew: requests at 0, 200 and 400 ms lead to one redraw at
// about 900 ms.
constexpr int delayedRedrawMs = 500;

QString exceptionText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const HException *>(&error))
        return own->message();
    // Other exceptions carry only bytes, read here in the local 8-bit encoding.
    return QString::fromLocal8Bit(error.what());
}

} // namespace

HView::HView(int viewTypeId, const QString &fileKey, const QString &scanKey, ViewContentDescriptor *descriptor,
             bool cursorOption, const Axis &firstAxis, const Axis &secondAxis, const QString &dataSourceName,
             const StageList &stages)
    : m_viewTypeId(viewTypeId)
    , m_cursorOption(cursorOption)
    , m_firstAxis(firstAxis)
    , m_secondAxis(secondAxis)
    , m_cursorManager(this, cursorOption, firstAxis, secondAxis)
    , m_scanKey(scanKey)
    , m_fileKey(fileKey)
    , m_contentDescriptor(descriptor)
    , m_stages(stages)
{
    // Checked before anything is entered in the file, and before the first and last stage are
    // taken from the list, which must not be empty then.
    if (m_stages.isEmpty() || !m_contentDescriptor) {
        const QString message =
            QStringLiteral("View of type %1 on file %2 not made: it has no %3")
                .arg(m_viewTypeId)
                .arg(m_fileKey,
                     m_stages.isEmpty() ? QStringLiteral("render stages") : QStringLiteral("content descriptor"));
        logCritical(message);
        throw HException(message, HException::Internal);
    }
    {
        ParamLocker locker;
        m_changeFlags[0] = new hmi::param::FlagSetLeaf(nullptr, QLatin1String(changeFlagNames[0]));
        // Index 0 is the flag set made above, so the plain flags begin at 1. changeFlagCount must
        // not exceed the number of names in changeFlagNames.
        for (int i = 1; i < changeFlagCount; ++i)
            m_changeFlags[i] = new ChangeFlagLeaf(nullptr, QLatin1String(changeFlagNames[i]));
    }
    // With a single stage both kinds are the same.
    m_renderState.reset(new RenderState(m_stages.first()->stageKind(), m_stages.last()->stageKind()));
    try {
        bindToFile(dataSourceName);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the flags made above have to be
        // deleted by hand before the exception goes on.
        destroyChangeFlags();
        throw;
    }
    m_pixelSize = QPoint(0, 0);
    resetDisplayState();
    ParamLocker locker;
    m_hasAcquisitionData = fileNode()->hasAcquisitionData();
    m_renderState->redrawTimer.setSingleShot(true);
    connect(&m_renderState->redrawTimer, &QTimer::timeout, this, &HView::redraw);
    // Made after bindToFile, which sets the view key handed over here, and after the look at the
    // file's acquisition data. It is only started by resizeContent, once the view has a size.
    m_ptrRenderThread.reset(new HViewWorker(QList<const AbstractStageCreator *>(m_stages.cbegin(), m_stages.cend()),
                                            this, m_hasAcquisitionData, m_fileKey, m_viewKey,
                                            !m_stages.isEmpty() && m_stages.first()->decodesFramesApart()));
    // The thread emits after each rendering, from its own thread: it asks
    // for the view's look at the end of its renderings only when no request
    // is in flight, not with an event a frame (each wakes this thread's
    // loop). The view outlives its thread.
    connect(
        m_ptrRenderThread.get(), &HViewWorker::frameRendered, m_ptrRenderThread.get(),
        [this] {
            // exchange gives the old value: the first rendering of a burst finds false and queues
            // a call, the later ones find true and return. Five renderings that end while one call
            // is waiting lead to one renderingEnded.
            if (m_renderState->renderEndAsked.exchange(true))
                return;
            // If the call cannot be queued the flag is lowered again, or no later rendering would
            // ask.
            if (!QMetaObject::invokeMethod(
                    this,
                    [this] {
                        // Lowered before the look, so that a rendering ending during
                        // renderingEnded queues a new call instead of being missed.
                        m_renderState->renderEndAsked = false;
                        renderingEnded();
                    },
                    Qt::QueuedConnection))
                m_renderState->renderEndAsked = false;
        },
        Qt::DirectConnection);
}

void HView::renderingEnded()
{
    // A rendering that ends while the view is not marked busy has nothing to end and writes no
    // line.
    if (!m_renderState->renderBusy)
        return;
    endRenderBusy();
    // The view paints from here on: a line that tells it when.
    logInfo(QStringLiteral("View %1 of file %2 ended its first rendering").arg(m_viewKey, m_fileKey));
}

HView::~HView()
{
    // Has to come first: the render passes use the canvas and the grid options deleted below.
    shutdown();
    // Deleted under the parameter lock all the same, the view leaves the file
    // in transactions of its own, as it does without the lock.
    hmi::param::ParamUnlocker unlocker;
    // The geometry holds plain pointers, but the view owns both objects.
    delete m_geometry.canvas;
    m_geometry.canvas = nullptr;
    delete m_geometry.gridOptions;
    m_geometry.gridOptions = nullptr;
    destroyChangeFlags();
    m_cursorManager.deleteAllCursors();
    // A layer named by the creator of the view stays in the file. One of the view's own goes
    // before the structure does, because its name is looked up in that structure.
    if (m_ownsDataSource)
        removeOwnLayer();
    removeViewStructure();
}

// Adds a structure for this view to the file's list and fills it under one hold of the parameter
// lock. When a step throws, the handler tries to take the structure out again and passes the
// failure on.
void HView::bindToFile(const QString &dataSourceName)
{
    ParamLocker locker;
    // Declared outside the try block, since the handler needs both to take the structure back.
    ViewList *views = nullptr;
    DataViewParams *params = nullptr;
    try {
        FileNode *file = fileNode();
        views = file->liveDataSource()->views();
        params = dynamic_cast<DataViewParams *>(views->append(DataViewParams::typeName()));
        if (!params)
            throw HException(QStringLiteral("the list of views made no 2-D view structure"), HException::Internal);
        static_cast<Parameter::EntryA029 *>(params->viewTypeLeaf())->setValue(ThirtyFourWayChoice(m_viewTypeId));
        params->viewTypeLeaf()->setEditState(hmi::param::Param::LockedEdit);
        params->setWidget(this);
        params->setScanKey(m_scanKey);
        ConfigRoot *config = file->configRoot();
        // A child of another class gives null here and ends in the same handler as a failed
        // lookup.
        auto *scan = dynamic_cast<KindTaggedNode *>(config->scans()->child(m_scanKey));
        if (!scan)
            throw HException(QStringLiteral("%1 is no scan").arg(m_scanKey), HException::MissingObject);
        params->setScan(scan);
        m_contentDescriptor->limitTo(config->encoders()->isEncoded());
        // The name the list gave the structure is the key by which viewParams finds it from here
        // on. It must be set before resolveDataSource, which builds the name of a new layer from
        // it.
        m_viewKey = params->objectName();
        // A data source that cannot be resolved does not stop the view from being made: the result
        // is then an empty string, which is set as the target name.
        params->masterCursor()->setTargetName(resolveDataSource(dataSourceName));
        params->masterCursor()->connectAffected(this, SLOT(checkDataSource()));
        const auto *preferences =
            dynamic_cast<PreferencesBase *>(hmi::param::ParamSys::rootNode()->child(QStringLiteral("prefs")));
        // Without a preferences node of this class the palette option keeps the value the
        // structure came with.
        if (preferences)
            params->options()
                ->child(QLatin1String(dataviewoptionkeys::palette))
                ->setValueFromVariant(preferences->defaultPalette()->variantValue());
        PairNode::setValues(*params->dataPosition(), config->encoders()->scanAxis()->startValue(),
                            config->encoders()->indexAxis()->startValue());
    } catch (const std::exception &error) {
        const QString message = QStringLiteral("View of type %1 on file %2, scan %3 not made: %4")
                                    .arg(m_viewTypeId)
                                    .arg(m_fileKey, m_scanKey, exceptionText(error));
        logCritical(message);
        if (params) {
            // A failed removal is only logged, so that the caller still gets the first error and
            // not this one.
            try {
                views->remove(params);
            } catch (const std::exception &removal) {
                logError(QStringLiteral("The structure of a view not made stays in file %1: %2")
                             .arg(m_fileKey, exceptionText(removal)));
            }
        }
        // The key would name a structure that no longer belongs to a view.
        m_viewKey.clear();
        // Standard exceptions of whatever class leave as an HException of kind MissingObject, also
        // the Internal one thrown above.
        throw HException(message, HException::MissingObject);
    }
}

// Gives the object name of the layer called name, or makes a layer when name is empty. A failure
// ends in a log line and an empty string, not in an exception, and bindToFile relies on that.
QString HView::resolveDataSource(const QString &name)
{
    ParamLocker locker;
    try {
        if (!name.isEmpty()) {
            m_ownsDataSource = false;
            return fileNode()->liveDataSource()->cursors()->child(name)->objectName();
        }
        return createDataSourceLayer();
    } catch (const std::exception &error) {
        logError(QStringLiteral("View %1 of file %2 has no data source: %3")
                     .arg(m_viewKey, m_fileKey, exceptionText(error)));
    } catch (...) {
        logError(QStringLiteral("View %1 of file %2 has no data source: unknown failure").arg(m_viewKey, m_fileKey));
    }
    return QString();
}

QString HView::createDataSourceLayer()
{
    hmi::param::ParamList *layers = fileNode()->liveDataSource()->cursors();
    QString name;
    // The empty name makes the loop run at least once; then n rises until the list has no child of
    // that name. For a view key V with V_source1 taken it stops at V_source2.
    for (int n = 1; name.isEmpty() || layers->hasChild(name); ++n)
        name = QStringLiteral("%1_source%2").arg(m_viewKey).arg(n);
    // The snapshot is closed by commitStructure on both ways out, also when the layer's
    // constructor throws.
    layers->takeSnapshot();
    LayerProperties *layer = nullptr;
    try {
        layer = new LayerProperties(layers, name, -1, DataSourceLayerKind, m_cursorManager.cursorsAxes(), m_viewKey);
    } catch (...) {
        layers->commitStructure();
        throw;
    }
    layers->commitStructure();
    // The commit may refuse the layer; the exception then reaches resolveDataSource, which turns
    // it into an empty name.
    if (!hmi::param::ParamSys::commitOrRejectPending())
        throw HException(QStringLiteral("the new layer %1 was refused").arg(name), HException::Internal);
    // Set only once the layer is accepted, so that the destructor does not try to remove a refused
    // one.
    m_ownsDataSource = true;
    // The single point can be reached only after the resize. It starts at beam 0 and sample 0 and
    // goes through a second commit of its own.
    layer->pointCount()->resize(1);
    CursorMeasurements *point = layer->point(0);
    point->beamIndex()->setValue(0);
    point->sampleIndex()->setValue(0);
    // A refused point is no reason to give up the layer, which is in the file by now: its name is
    // returned all the same.
    if (!hmi::param::ParamSys::commitOrRejectPending())
        logError(QStringLiteral("The point of layer %1 of file %2 was refused").arg(name, m_fileKey));
    return layer->objectName();
}

void HView::resetDisplayState()
{
    HViewLock lock(this);
    // A width or height of 0 means that the view has no size yet; resizeContent returns without
    // doing anything until both are set.
    m_geometry.width = 0;
    m_geometry.height = 0;
    m_geometry.palette.paletteName = PaletteRegistry::defaultPaletteName();
    // Runs once, on a fresh view: there is no previous grid record.
    m_geometry.gridOptions = new GridOptions;
    m_geometry.zoomMode = false;
    m_geometry.overwriteLastLine = false;
    // Needs the view key, so this function can run only after bindToFile.
    m_dataMapping.resetToDefaults(m_fileKey, m_scanKey, m_viewKey);
    m_cachedFileValue = 0.0;
    m_cachedFileValue2 = 0.0;
}

void HView::shutdown()
{
    // The destructor calls this again after an earlier shutdown; the second call has nothing left
    // to do.
    if (m_shutDown)
        return;
    // Set before the waiting begins: resizeContent looks at it and does not start the thread
    // again.
    m_shutDown = true;
    // Painting and rendering stop for good.
    if (HViewWidget *shown = widget())
        shown->setBusy();
    if (hmi::param::ParamSys::isLockedByCurrentThread())
        logError(QStringLiteral("View %1 of file %2 is shut down under the parameter lock, which its rendering may "
                                "wait for: the lock is given away while the view stops and goes; views are released "
                                "through HView::release")
                     .arg(m_viewKey, m_fileKey));
    // A redraw still pending would make a request to a thread that is about to stop.
    m_renderState->redrawTimer.stop();
    {
        ParamLocker locker;
        try {
            // Otherwise a change of the target while the view goes would run checkDataSource and
            // report the source as lost.
            if (DataViewParams *params = viewParams())
                params->masterCursor()->disconnect(this);
        } catch (const std::exception &error) {
            logWarning(QStringLiteral("View %1 of file %2 shuts down without its structure: %3")
                           .arg(m_viewKey, m_fileKey, exceptionText(error)));
        }
    }
    // A destructor cannot wait for the event loop: the render thread, which
    // may wait for the lock inside a rendering, gets it instead.
    hmi::param::ParamUnlocker unlocker;
    stopRenderThread();
    // Without arguments this cuts whatever is connected to the view's own signals; connections
    // from the render thread's signals are not touched by it.
    disconnect();
    QElapsedTimer clock;
    // One clock serves both waits, so the limit of 30 seconds covers them together: if the first
    // takes 20, the second has 10 left.
    clock.start();
    // The first wait runs without the view lock, which a rendering may need in order to end. The
    // second, under the lock, catches one that began in between.
    waitForRender(clock, "before the view lock");
    HViewLock lock(this);
    waitForRender(clock, "under the view lock");
}

// Polls the flag and gives up the processor between two looks. After the limit it logs a stack
// trace and returns with the rendering still marked as running, so the caller goes on either way.
void HView::waitForRender(const QElapsedTimer &clock, const char *stage)
{
    if (!m_renderInProgress.load())
        return;
    logWarning(QStringLiteral("View %1 waits for its rendering to end (%2)").arg(m_viewKey, QLatin1String(stage)));
    while (m_renderInProgress.load()) {
        if (clock.elapsed() > renderWaitLimitMs) {
            logWarning(QStringLiteral("View %1 stops waiting for its rendering (%2): %3")
                           .arg(m_viewKey, QLatin1String(stage),
                                stackTrace(renderWaitTraceDepth).join(QLatin1String(renderWaitTraceSeparator))));
            return;
        }
        QThread::yieldCurrentThread();
    }
}

// Deletes the view at once when this thread does not hold the parameter lock. Under the lock,
// shutdown would have to give it away in the middle of the caller's work, so the deletion is left
// to the event loop. A null view is ignored.
void HView::release(HView *view)
{
    if (!view)
        return;
    // Without an event loop nothing could run the deletion later.
    if (!hmi::param::ParamSys::isLockedByCurrentThread() || !QCoreApplication::instance()) {
        delete view;
        return;
    }
    logError(QStringLiteral("View %1 of file %2 released under the parameter lock: it is shut down and deleted once "
                            "the lock is free")
                 .arg(view->m_viewKey, view->m_fileKey));
    releaseWhenUnlocked(view);
}

void HView::releaseWhenUnlocked(HView *view)
{
    // The application object runs the deletion, so that the view is not
    // deleted while it receives the call itself.
    QPointer<HView> guarded(view);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guarded] {
            // The pointer turns null when the view was deleted by someone else before the call
            // ran.
            if (!guarded)
                return;
            // The event loop may be turning inside code that holds the lock. The deletion is then
            // queued again and tried at a later turn.
            if (hmi::param::ParamSys::isLockedByCurrentThread())
                releaseWhenUnlocked(guarded.data());
            else
                delete guarded.data();
        },
        Qt::QueuedConnection);
}

void HView::destroyChangeFlags()
{
    ParamLocker locker;
    // Taken by reference, so that the array's own pointers become null; a second call deletes null
    // pointers, which does nothing.
    for (hmi::param::Param *&flag : m_changeFlags) {
        delete flag;
        flag = nullptr;
    }
}

void HView::removeOwnLayer()
{
    ParamLocker locker;
    // Runs in the destructor, which no exception may leave, so every kind of failure ends in a log
    // line and the layer stays.
    try {
        hmi::param::ParamList *layers = fileNode()->liveDataSource()->cursors();
        layers->remove(layers->child(dataSourcePath()));
    } catch (const HException &error) {
        logError(QStringLiteral("The data-source layer of view %1 stays in file %2: %3")
                     .arg(m_viewKey, m_fileKey, error.message()));
    } catch (...) {
        logError(QStringLiteral("The data-source layer of view %1 stays in file %2").arg(m_viewKey, m_fileKey));
    }
}

void HView::removeViewStructure()
{
    ParamLocker locker;
    // Failures are kept in for the same reason as in removeOwnLayer.
    try {
        ViewList *views = fileNode()->liveDataSource()->views();
        views->remove(views->child(m_viewKey));
    } catch (const HException &error) {
        logError(
            QStringLiteral("The structure of view %1 stays in file %2: %3").arg(m_viewKey, m_fileKey, error.message()));
    } catch (...) {
        logError(QStringLiteral("The structure of view %1 stays in file %2").arg(m_viewKey, m_fileKey));
    }
}

// A null callback turns both notices off. The context is not looked at here but handed back with
// each notice, so it must stay valid as long as the callback is set.
void HView::setChangeCallback(ChangeCallback callback, void *context)
{
    m_changeCallback = callback;
    m_changeCallbackContext = context;
}

void HView::notifyChanged()
{
    if (m_changeCallback)
        m_changeCallback(m_changeCallbackContext, 0, changed, 0);
}

void HView::notifyRepaint()
{
    if (m_changeCallback)
        m_changeCallback(m_changeCallbackContext, 0, repaintNeeded, 0);
}

int HView::renderMode() const
{
    return m_renderState->renderMode;
}

int HView::lastStageKind() const
{
    return m_renderState->lastStageKind;
}

// Looked up by key on each call and not kept. The parameter lock nests, as callers often hold it
// already; they need to, because the lock taken here ends before the returned pointer is used.
FileNode *HView::fileNode() const
{
    ParamLocker locker;
    return fileList()->typedChild(m_fileKey);
}

// Gives null when the child under the view's key is of another class; callers test for that.
DataViewParams *HView::viewParams() const
{
    ParamLocker locker;
    return dynamic_cast<DataViewParams *>(fileNode()->liveDataSource()->views()->child(m_viewKey));
}

// To be called under the parameter lock, as checkDataSource does: the lock inside viewParams has
// ended before the target is read.
hmi::param::Param *HView::dataSourceNode() const
{
    DataViewParams *params = viewParams();
    return params ? params->masterCursor()->target() : nullptr;
}

QString HView::dataSourcePath() const
{
    ParamLocker locker;
    DataViewParams *params = viewParams();
    return params ? params->masterCursor()->targetName() : QString();
}

bool HView::isHorizontallyMirrored() const
{
    // By layout mode 0 to 3; the special layouts are not mirrored.
    static const bool byLayoutMode[] = {false, true, false, false};
    const int mode = m_geometry.layoutMode;
    // The range is tested before the table is read: mode 1 gives true, while mode 4 or a negative
    // one gives false without touching the table.
    return mode >= 0 && mode < 4 && byLayoutMode[mode];
}

bool HView::isVerticallyMirrored() const
{
    return m_geometry.layoutMode == VerticalMirroredLayout;
}

// Called when the target name of the master cursor changes. A missing layer, a layer of another
// class and a failing source lookup all count as a lost data source.
void HView::checkDataSource()
{
    ParamLocker locker;
    try {
        auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
        if (!layer)
            throw HException(QStringLiteral("no data-source layer"), HException::MissingObject);
        // The target itself is not used; the lookup is made because an exception from it also
        // means that the source is lost.
        layer->source()->target();
    } catch (const std::exception &error) {
        logWarning(QStringLiteral("View %1 of file %2 lost its data source: %3")
                       .arg(m_viewKey, m_fileKey, exceptionText(error)));
        // Emitted before the signals are blocked, or the notice itself would be held back.
        // Afterwards the view emits nothing more, so a further failed check reaches no listener.
        emit signalDataSourceLost(true);
        blockSignals(true);
    }
}

// Rendering on the render thread.

void HView::stopRenderThread()
{
    // Stopped first, so that no subscription is still on its way.
    m_ptrRenderThread->stop();
    // Only a view on a file without acquisition data ends a subscription here; with such data the
    // thread reads on request.
    if (!m_hasAcquisitionData) {
        ParamLocker locker;
        try {
            // Neither a false result nor an exception stops the shutdown; both are only logged.
            if (!m_ptrRenderThread->unsubscribe())
                logError(QStringLiteral("The render thread of view %1 took no frames of file %2 to stop")
                             .arg(m_viewKey, m_fileKey));
        } catch (const std::exception &error) {
            logError(QStringLiteral("The render thread of view %1 stays subscribed to file %2: %3")
                         .arg(m_viewKey, m_fileKey, exceptionText(error)));
        }
    }
}

RenderList &HView::renderList()
{
    return m_renderState->renderList;
}

const RenderInput &HView::renderData() const
{
    return m_renderState->renderData;
}

void HView::setRenderData(const RenderInput &data)
{
    m_renderState->renderData = data;
}

// Prepares the readout, runs the view type's rendering and then passes copies to the cursors. A
// single frame is treated as a list of one; a request of another kind leaves the list empty.
void HView::applyRenderRequest(const RenderInput &request)
{
    QList<SampleBlock> blocks;
    if (request.kind == RenderInput::Frame)
        blocks.append(request.frame);
    else if (request.kind == RenderInput::FrameList)
        blocks = request.frames;
    // The base's readout values: the first block's samples and scan step;
    // a view type that renders a range of its own says so in its request.
    RenderReadout &readout = m_renderState->readout;
    // Reset for each request, so that one without blocks does not show the values of the one
    // before.
    readout = RenderReadout();
    // Only the first block counts: a list with blocks of 128 and 64 samples gives a count of 128.
    if (!blocks.isEmpty()) {
        readout.renderedSampleCount = blocks.first().count();
        readout.firstScanStep = blocks.first().scanPosition();
    }
    // Has to run between the defaults above and postRendering below, so that a range the view type
    // writes into the readout replaces the default and reaches the cursors.
    renderRequest(request);
    // The cursors' timers, layers and drawing live on the GUI thread: they
    // read the rendering there, from copies taken now.
    m_cursorManager.postRendering(blocks, m_renderState->renderMode, m_renderState->lastStageKind, readout);
}

void HView::setLastRenderReadout(const RenderReadout &readout)
{
    m_lastRenderReadout = readout;
}

// Leaves out a pass whose bit is set in m_defaultPasses: with a mask of 8, which is 1 shifted left
// by 3, pass 3 is not called.
void HView::runPass(int pass, void (HView::*run)(RenderState *))
{
    if (!(m_defaultPasses & (1u << pass)))
        (this->*run)(m_renderState.get());
}

void HView::renderPasses()
{
    // The passes build the list; steps of an earlier layout are not kept.
    m_renderState->renderData = RenderInput();
    m_renderState->renderList.clear();
    runPass(0, &HView::renderPass0);
    // Called directly, since this pass has no default version below and so nothing to skip.
    renderPass1(m_renderState.get());
    runPass(2, &HView::renderPass2);
    runPass(3, &HView::renderPass3);
    runPass(4, &HView::renderPass4);
    // The passes do not run in the order of their numbers. With both optional ones switched on the
    // order is 0, 1, 2, 3, 4, 7, 5, 6, 8.
    if (m_geometry.optionalPassB)
        runPass(7, &HView::renderPass7);
    runPass(5, &HView::renderPass5);
    if (m_geometry.optionalPassA)
        runPass(6, &HView::renderPass6);
    runPass(8, &HView::renderPass8);
}

// Builds the list on first use. If the passes add no step the list stays empty, and the next call
// runs them again. The view keeps ownership of the returned state.
RenderState *HView::ensureRenderState()
{
    if (m_renderState->renderList.isEmpty())
        renderPasses();
    return m_renderState.get();
}

// The default versions of the passes add no step and only mark their number. That number must be
// the one renderPasses gives to runPass together with the same function.
void HView::renderPass0(RenderState *)
{
    markDefaultPass(0);
}

void HView::renderPass2(RenderState *)
{
    markDefaultPass(2);
}

void HView::renderPass3(RenderState *)
{
    markDefaultPass(3);
}

void HView::renderPass4(RenderState *)
{
    markDefaultPass(4);
}

void HView::renderPass5(RenderState *)
{
    markDefaultPass(5);
}

void HView::renderPass6(RenderState *)
{
    markDefaultPass(6);
}

void HView::renderPass7(RenderState *)
{
    markDefaultPass(7);
}

void HView::renderPass8(RenderState *)
{
    markDefaultPass(8);
}

// Lays the view out anew for its current size, which must be set beforehand. The first successful
// call also starts the render thread; on later ones it is already running, and starting a running
// QThread does nothing.
void HView::resizeContent()
{
    {
        HViewLock lock(this);
        // A stopped thread is not started again.
        if (m_shutDown || m_geometry.width == 0 || m_geometry.height == 0)
            return;
        // Frames made under the settings of the former layout are not drawn
        // into this one.
        ++m_renderGeneration;
        // Runs before the steps are built, so that the passes work with what the hook has changed;
        // the two later hooks find the finished list.
        resizeContentHook();
        renderPasses();
        afterContentResizeA();
        afterContentResizeB();
        update();
        m_laidOut = true;
        // The callback runs while this thread holds the view lock, so it must not wait for a
        // thread that needs that lock.
        notifyChanged();
    }
    // Outside the view lock, which the thread takes to render.
    m_ptrRenderThread->start(QThread::InheritPriority);
}

void HView::handOverLastFrame()
{
    ParamLocker locker;
    FileNode *file = fileNode();
    // In any other analysis state there is no last frame to show, and the function returns without
    // a message.
    if (file->configRoot()->analysisState()->integerValue() != ShowingLastAnalysisState)
        return;
    const SharedFrameBuffer frame = file->liveDataSource()->lastFrame();
    HViewWorker *worker = m_ptrRenderThread.get();
    // The lambda carries its own copy of the frame handle. slotPosition does not run here but on
    // the thread the worker object belongs to, when that thread's event loop reaches the call.
    if (!QMetaObject::invokeMethod(
            worker, [worker, frame] { worker->slotPosition(frame); }, Qt::QueuedConnection))
        logError(QStringLiteral("View %1 could not hand the last frame of file %2 to its render thread")
                     .arg(m_viewKey, m_fileKey));
}

void HView::paintContent()
{
    if (m_updatesSuppressed || isWidgetBusy())
        return;
    // With acquisition data the thread is asked to read it; without, it is handed the last live
    // frame.
    if (m_hasAcquisitionData) {
        m_ptrRenderThread->requestRead();
        return;
    }
    try {
        handOverLastFrame();
    } catch (const std::exception &error) {
        logError(
            QStringLiteral("View %1 of file %2 could not paint: %3").arg(m_viewKey, m_fileKey, exceptionText(error)));
    }
}

// Differs from paintContent in asking for a refresh instead of a read, in holding the view lock
// and in not looking at m_updatesSuppressed. The redraw timer ends here too.
void HView::redraw()
{
    if (isWidgetBusy())
        return;
    HViewLock lock(this);
    try {
        if (m_hasAcquisitionData) {
            m_ptrRenderThread->requestRefresh();
            afterRedraw();
        } else {
            handOverLastFrame();
        }
    } catch (const std::exception &error) {
        logError(
            QStringLiteral("View %1 of file %2 could not redraw: %3").arg(m_viewKey, m_fileKey, exceptionText(error)));
    }
}

void HView::requestRender()
{
    if (isWidgetBusy())
        return;
    {
        // The view lock is taken first, then the parameter lock, the same order as in redraw
        // through handOverLastFrame. Taken the other way round in one place, they could leave two
        // threads waiting for each other.
        HViewLock lock(this);
        ParamLocker locker;
        try {
            // Lowered before the settings are read, so that the mark of a later change is not
            // wiped out.
            static_cast<hmi::param::FlagSetLeaf *>(m_changeFlags[renderRequestFlag])->setValue(false);
            FrameSelection selection;
            FrameDecoder decoder;
            AScanSettings requestA;
            GridSettings requestB;
            // A frame selection has a meaning only for stored data; without it the shorter form of
            // postSettings is used below.
            if (m_hasAcquisitionData)
                fillFrameSelection(selection);
            fillFrameDecoder(decoder);
            fillReaderRequestA(requestA);
            fillReaderRequestB(requestB);
            // The generation ties the settings to the layout they were made for: after a resize
            // from generation 4 to 5, those posted earlier still carry 4.
            if (m_hasAcquisitionData)
                m_ptrRenderThread->postSettings(m_renderGeneration, selection, decoder, requestA, requestB);
            else
                m_ptrRenderThread->postSettings(m_renderGeneration, decoder, requestA, requestB);
        } catch (const std::exception &error) {
            // The redraw below follows all the same, with the settings the thread got before.
            logError(QStringLiteral("View %1 of file %2 could not ask for a rendering: %3")
                         .arg(m_viewKey, m_fileKey, exceptionText(error)));
        }
    }
    if (m_viewTypeId >= firstDelayedRedrawType && m_viewTypeId <= lastDelayedRedrawType) {
        // Started in the timer's own thread; a burst of requests restarts it.
        QTimer *timer = &m_renderState->redrawTimer;
        // The timer is also the receiver of the call, so a start still queued when it is destroyed
        // is dropped.
        QMetaObject::invokeMethod(
            timer, [timer] { timer->start(delayedRedrawMs); }, Qt::QueuedConnection);
    } else {
        redraw();
    }
}

void HView::resetToGeneration(int frameGeneration)
{
    // A null pointer means that the view has no reset operation, and the call does nothing.
    if (m_resetOperation)
        (this->*m_resetOperation)(frameGeneration);
}

// Returns before any setting is read. The values used are those found when the view's event loop
// reaches the call, not those at the time of asking.
void HView::requestRenderOnOwnThread()
{
    // The view's fill operations read its cursors and options on its own
    // thread; a call queued on a view that goes first is dropped with it.
    if (!QMetaObject::invokeMethod(
            this, [this] { requestRender(); }, Qt::QueuedConnection))
        logError(QStringLiteral("View %1 of file %2 could not ask for a rendering of its settings")
                     .arg(m_viewKey, m_fileKey));
}

// The base leaves the selection as constructed, and requestRender posts it like that. All four
// fill operations run under both the view lock and the parameter lock.
void HView::fillFrameSelection(FrameSelection &)
{
}

void HView::fillFrameDecoder(FrameDecoder &)
{
}

// The only one of the four with a base part: an override that does not call it has to set the
// level range itself.
void HView::fillReaderRequestA(AScanSettings &request)
{
    fillLevelRange(request);
}

void HView::fillReaderRequestB(GridSettings &)
{
}
