#include "views/cursors/hviewcursor.h"

#include "views/framework/hview.h"
#include "views/framework/viewappearance.h"

#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/layers/layerproperties.h"
#include "config/layers/regioncursorproperties.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

#include "support/hexception.h"
#include "support/logging.h"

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
        ParamLocker locker;
        hmi::param::ParamList *list = layerList();
        const QString stem = view->viewKey() + QLatin1String(isAnnotation ? annotationIdPrefix : cursorIdPrefix);
        for (int number = 1; m_id.isEmpty() || list->hasChild(m_id); ++number)
            m_id = stem + QString::number(number);
        m_ptrBlinkTimer = new QTimer(this);
        createLayer(layerId, axes, layerClass);
    }
    connect(m_ptrBlinkTimer, &QTimer::timeout, this, &HViewCursor::toggleBlink);
    m_flushTimer.setSingleShot(false);
    m_flushTimer.setInterval(flushIntervalMs);
    m_flushTimer.start();
}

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
        }
    } catch (...) {
        list->commitStructure();
        throw;
    }
    list->commitStructure();
    made->pointCount()->resize(m_pointCount);
    if (!hmi::param::ParamSys::commitOrRejectPending())
        logError(QStringLiteral("The points of cursor %1 of file %2 were refused").arg(m_id, m_ptrView->fileKey()));
}

HViewCursor::~HViewCursor()
{
    try {
        ParamLocker locker;
        hmi::param::ParamList *list = layerList();
        {
            ParamLocker inner;
            list->remove(list->child(m_id));
        }
        if (!hmi::param::ParamSys::commitOrRejectPending())
            logError(QStringLiteral("The removal of cursor %1 of file %2 was refused").arg(m_id, m_ptrView->fileKey()));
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
    LiveDataSource *live = m_ptrView->fileNode()->liveDataSource();
    return m_isAnnotation ? live->moreCursors() : live->cursors();
}

LayerProperties *HViewCursor::layer() const
{
    hmi::param::ParamList *list = layerList();
    return list->hasChild(m_id) ? dynamic_cast<LayerProperties *>(list->child(m_id)) : nullptr;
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

void HViewCursor::setLastPointActive(bool active)
{
    m_lastPointActive = active && m_pointCount >= 2;
}

void HViewCursor::toggleBlink()
{
    m_blinkPhase = !m_blinkPhase;
}
