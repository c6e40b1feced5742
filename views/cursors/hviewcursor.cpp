/*
 * Creates a cursor's layer in the view's file, finds it again by id when it is needed, and removes
 * it when the cursor ends. The constructor builds the layer, watches its points and starts a timer
 * that commits found points four times a second. Layer access happens under the parameter lock;
 * during a dispatched rendering the layer, file and view parameters are kept in members so that
 * lookups answer at once. Axis changes go into the layer and then ask for a repaint, and wheel and
 * key steps are reduced to one step along a side.
 */
#include "views/cursors/hviewcursor.h"

#include "config/layers/axiskindid.h"
#include "views/cursors/cursorpositionlabel.h"
#include "views/cursors/hviewcursormanager.h"

#include "views/framework/axis.h"
#include "views/framework/hview.h"
#include "views/framework/viewappearance.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/layers/annotationcursorproperties.h"
#include "config/layers/axispair.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layercast.h"
#include "config/layers/layerflagparamb.h"
#include "config/layers/layerproperties.h"
#include "config/layers/regioncursorproperties.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "views/cursors/pointwatcher.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QScopedValueRollback>

using hmi::param::ParamLocker;

namespace {

// The ids of a view's cursors and annotations: the view key, the prefix and
// the first free number.
const char *const cursorIdPrefix = "_cursor";
const char *const annotationIdPrefix = "_annotation";
// The period in which found points are committed.
constexpr int flushIntervalMs = 250;
} // namespace

HViewCursor::HViewCursor(int layerId, HView *view, const AxisPair &axes, const int &kind, int pointCount,
                         bool isAnnotation, LayerClass layerClass, bool selectable)
    : QObject(view)
    , m_targetPixelSize(viewAppearance().targetPixelSize)
    , m_kind(kind)
    , m_ptrView(view)
    , m_pointCount(pointCount)
    , m_isAnnotation(isAnnotation)
    , m_flushTimer(this)
    , m_selectable(selectable)
{
    {
        // The lock spans the search for a free id and the creation under it, so no other holder of
        // the lock can take the id in between.
        ParamLocker locker;
        // Made before createLayer connects rewatchPoints, and without a parent, so the failure
        // path and the destructor each have to delete it.
        m_ptrPointWatcher = new PointWatcher;
        hmi::param::ParamList *list = layerList();
        const QString stem = view->viewKey() + QLatin1String(isAnnotation ? annotationIdPrefix : cursorIdPrefix);
        // An empty id forces the first pass; with numbers 1 and 3 taken, the cursor becomes number
        // 2.
        for (int number = 1; m_id.isEmpty() || list->hasChild(m_id); ++number)
            m_id = stem + QString::number(number);
        m_ptrBlinkTimer = new QTimer(this);
        try {
            createLayer(layerId, axes, layerClass);
            connectViewNotifications(*layer());
            rewatchPoints();
        } catch (...) {
            // No destructor runs for a constructor that throws: the layer
            // must not stay in the file, to be saved with it.
            delete m_ptrPointWatcher;
            // createLayer may have failed before the layer joined the list, and then there is
            // nothing to take out.
            if (list->hasChild(m_id)) {
                list->remove(list->child(m_id));
                hmi::param::ParamSys::commitOrRejectPending();
            }
            throw;
        }
        // Connected after the setup, so changes signalled while the layer is being filled do not
        // reach onPointsChanged.
        m_ptrPointWatcher->connectAffected(this, SLOT(onPointsChanged()));
    }
    connect(m_ptrBlinkTimer, &QTimer::timeout, this, &HViewCursor::toggleBlink);
    connect(&m_flushTimer, &QTimer::timeout, this, &HViewCursor::commitPendingPoints);
    m_flushTimer.setSingleShot(false);
    m_flushTimer.setInterval(flushIntervalMs);
    m_flushTimer.start();
}

// Works in two stages: the list's structure change that adds the layer, then its names, points and
// follow flag, with a commit at the end. The caller holds the parameter lock and removes the layer
// if anything here throws.
void HViewCursor::createLayer(int layerId, const AxisPair &axes, LayerClass layerClass)
{
    hmi::param::ParamList *list = layerList();
    const QString &viewKey = m_ptrView->viewKey();
    list->takeSnapshot();
    LayerProperties *made = nullptr;
    try {
        switch (layerClass) {
        case LayerClass::plain:
            made = new LayerProperties(list, m_id, layerId, m_kind, axes, viewKey);
            break;
        case LayerClass::twoPoint:
            made = new TwoPointCursorProperties(list, m_id, layerId, m_kind, axes, viewKey);
            break;
        case LayerClass::region:
            made = new RegionCursorProperties(list, m_id, layerId, m_kind, axes, viewKey);
            break;
        case LayerClass::annotation:
            made = new AnnotationCursorProperties(list, m_id, layerId, m_kind, axes, viewKey);
            break;
        }
    } catch (...) {
        // The snapshot is closed on failure too, or the list would be left in an open structure
        // change.
        list->commitStructure();
        throw;
    }
    list->commitStructure();
    assignDefaultNames(m_kind, 0);
    made->pointCount()->resize(m_pointCount);
    made->points()->connectSecondSignal(this, SLOT(rewatchPoints()));
    // A cursor placed along the scan or a plain axis positions itself there
    // and does not follow the data position of its view.
    const auto ownAxis = [](const LayerAxis *axis) {
        return axis
            && (axis->kind() == SecondYAxisKind || axis->kind() == SecondXAxisKind || axis->kind() == PlainAxisKind);
    };
    // With the axes x and z the flag is true; a SecondX, SecondY or plain axis on either side
    // clears it, and a missing axis does not count as one.
    made->followSource()->setValue(!ownAxis(axes.first()) && !ownAxis(axes.second()));
    if (!hmi::param::ParamSys::commitOrRejectPending())
        logError(QStringLiteral("The points of cursor %1 of file %2 were refused").arg(m_id, m_ptrView->fileKey()));
}

void HViewCursor::connectViewNotifications(LayerProperties &own)
{
    // The pen comes from the layer's colour and focus, which others set.
    own.color()->connectAffected(this, SLOT(onAppearanceChanged()));
    own.focused()->connectAffected(this, SLOT(onAppearanceChanged()));
    DataViewParams *params = m_ptrView->viewParams();
    params->displayMode()->connectAffected(this, SLOT(onDisplayChanged()));
    params->absoluteSampleIndex()->connectAffected(this, SLOT(onDisplayChanged()));
}

void HViewCursor::onAppearanceChanged()
{
    m_ptrView->notifyRepaint();
}

HViewCursor::~HViewCursor()
{
    {
        // Rendering may be using the labels, so they go under the cursor's lock. It is released
        // before the parameter lock is taken: CursorPrepareLock takes these two the other way
        // round, and holding both here could deadlock.
        const QMutexLocker guard = lockCursor(this);
        m_labelH.reset();
        m_labelV.reset();
        m_labelValue.reset();
    }
    removeDerivedNodes();
    // layerList throws when the view's file is gone, and an exception leaving a destructor ends
    // the program, so whatever is thrown here ends in the log. The watcher is deleted before that
    // lookup and so goes in either case.
    try {
        ParamLocker locker;
        delete m_ptrPointWatcher;
        m_ptrPointWatcher = nullptr;
        hmi::param::ParamList *list = layerList();
        {
            ParamLocker inner;
            list->remove(list->child(m_id));
        }
        // The file may be closing: the other open files go on.
        if (!hmi::param::ParamSys::commitOrRejectPending())
            logCritical(
                QStringLiteral("The removal of cursor %1 of file %2 was refused").arg(m_id, m_ptrView->fileKey()));
    } catch (const HException &error) {
        logWarning(QStringLiteral("Cursor %1 of file %2 ends without its layer: %3")
                       .arg(m_id, m_ptrView->fileKey(), error.message()));
    } catch (...) {
        logWarning(QStringLiteral("Cursor %1 of file %2 ends without its layer").arg(m_id, m_ptrView->fileKey()));
    }
    delete m_ptrBlinkTimer;
}

hmi::param::ParamList *HViewCursor::layerList() const
{
    LiveDataSource *live = viewFile()->liveDataSource();
    return m_isAnnotation ? live->moreCursors() : live->cursors();
}

LayerProperties *HViewCursor::layer() const
{
    // Set only while dispatchViewEvent runs, whose lock covers the pointer's whole use.
    if (m_readoutLayer)
        return m_readoutLayer;
    hmi::param::ParamList *list = layerList();
    // One lookup a rendering: every cursor finds its layer by its id.
    hmi::param::Param *found = list->childIfAny(m_id);
    return found ? LayerCast::of(found) : nullptr;
}

FileNode *HViewCursor::viewFile() const
{
    return m_readoutFile ? m_readoutFile : m_ptrView->fileNode();
}

DataViewParams *HViewCursor::viewParams() const
{
    return m_readoutViewParams ? m_readoutViewParams : m_ptrView->viewParams();
}

void HViewCursor::dispatchViewEvent(const QList<SampleBlock> &blocks, int renderMode, int lastStageKind, FileNode *file,
                                    DataViewParams *viewParams)
{
    ParamLocker locker;
    LayerProperties *own = nullptr;
    try {
        if (!file)
            file = m_ptrView->fileNode();
        // layer() searches through viewFile(), so the given file is put in place for this one
        // lookup and taken back when the block ends, by an exception as well.
        const QScopedValueRollback<FileNode *> lookingUp(m_readoutFile, file);
        own = layer();
    } catch (const HException &) {
        // The readout meets the missing file or layer itself.
    }
    // Without a layer all three pointers stay null, so onViewEvent searches afresh and meets the
    // failure itself. The rollbacks restore the members even if the readout throws, and they end
    // before the lock declared above them, so no kept pointer outlives it.
    const QScopedValueRollback<LayerProperties *> keptLayer(m_readoutLayer, own);
    const QScopedValueRollback<FileNode *> keptFile(m_readoutFile, own ? file : nullptr);
    const QScopedValueRollback<DataViewParams *> keptView(m_readoutViewParams, own ? viewParams : nullptr);
    onViewEvent(blocks, renderMode, lastStageKind);
}

void HViewCursor::attach(HViewCursorManager &)
{
    followViewLinks();
}

void HViewCursor::followViewLinks()
{
    ParamLocker locker;
    LayerProperties *own = layer();
    if (!own || m_kind == HViewCursorManager::hoverCursorKind)
        return;
    for (const HView::CoordinateLink &link : m_ptrView->coordinateLinks()) {
        if (link.skip)
            continue;
        try {
            auto *file = dynamic_cast<FileNode *>(fileList()->child(link.fileKey));
            if (!file)
                continue;
            const LayerProperties *linked = LayerProperties::childById(file->liveDataSource()->cursors(), link.layerId);
            CursorMeasurements *leader = linked->point(link.pointIndex);
            if (!leader)
                continue;
            const Axis axis{TenWayChoice(link.axisKind)};
            for (int i = 0; i < own->points()->childCount(); ++i) {
                // Each point takes the coordinate of the same leader, so a two-point cursor ends
                // with both points level along that axis; of two links with one axis kind, the
                // later wins.
                if (CursorMeasurements *point = own->point(i))
                    axis.copyValue(*leader, *point);
            }
        } catch (...) {
            // A link that names a file, layer or point no longer there is
            // passed over; the others still apply.
        }
    }
}

void HViewCursor::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    m_ptrView->notifyRepaint();
}

void HViewCursor::refresh()
{
}

void HViewCursor::deselect()
{
    setSelected(false);
}

void HViewCursor::setCursorsAxes(const AxisPair &axes)
{
    setAxes(axes);
}

void HViewCursor::wheelStep(bool forward, int, int)
{
    // One step for each call, whatever the wheel's delta or orientation.
    stepAlongValueAxis(forward);
}

void HViewCursor::onAxesChanged()
{
    // The next paint computes the pixels along the new axes.
    m_ptrView->notifyRepaint();
}

void HViewCursor::onDisplayChanged()
{
    createPositionLabels();
}

void HViewCursor::setLastPointActive(bool active)
{
    // Asking for the last point of a one-point cursor leaves the flag false, so moves keep to the
    // first point.
    m_lastPointActive = active && m_pointCount >= 2;
}

void HViewCursor::toggleBlink()
{
    m_blinkPhase = !m_blinkPhase;
}

AxisPair HViewCursor::cursorAxes() const
{
    try {
        ParamLocker locker;
        // The copy is made before the lock is released, so the caller may use it without the lock.
        if (const LayerProperties *found = layer())
            return found->axes();
        throw HException(QStringLiteral("the layer %1 is gone").arg(m_id), HException::MissingObject);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Cursor %1 of file %2 reads no axes: %3")
                     .arg(m_id, m_ptrView->fileKey(), QString::fromLocal8Bit(error.what())));
    }
    return AxisPair(Axis(XAxisKind), Axis(ZAxisKind), false, false, false);
}

void HViewCursor::setAxes(const AxisPair &axes)
{
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        if (!own)
            throw HException(QStringLiteral("the layer %1 is gone").arg(m_id), HException::MissingObject);
        own->setAxes(axes);
        // Runs inside the try and under the lock, so a standard or program exception from an
        // override is logged too, as a failure to take the axes.
        onAxesChanged();
    } catch (const HException &error) {
        logError(
            QStringLiteral("Cursor %1 of file %2 takes no axes: %3").arg(m_id, m_ptrView->fileKey(), error.message()));
    } catch (const std::exception &error) {
        logError(QStringLiteral("Cursor %1 of file %2 takes no axes: %3")
                     .arg(m_id, m_ptrView->fileKey(), QString::fromLocal8Bit(error.what())));
    }
}

void HViewCursor::stepAlongValueAxis(bool forward)
{
    const AxisPair axes = cursorAxes();
    // With amplitude as the first axis a forward step becomes step(1, 1); with the axes x and z a
    // backward one becomes step(-1, 2). An unreadable layer yields x and z, and so side 2.
    const bool amplitudeFirst = axes.first() && axes.first()->kind() == AmplitudeAxisKind;
    step(forward ? 1 : -1, amplitudeFirst ? 1 : 2);
}

void HViewCursor::stepAlongFirstAxis(bool forward)
{
    step(forward ? 1 : -1, 1);
}
