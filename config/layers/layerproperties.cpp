/*
 * Builds a layer's parameter members and answers questions about its identity, its points and the
 * view it reads. The constructor creates the members in an order that matters, since some take
 * earlier ones as arguments. Points are found by their place in the layer's point list, while the
 * views and the neighbouring layers are found by climbing two parents and searching the children
 * there. Lookups that find nothing return null or -1, and the callers test for that. The readers
 * take the parameter lock themselves, so they can be called with or without it held.
 */
#include "config/layers/layerproperties.h"

#include "config/layers/boundedcursorparams.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerflagparam.h"
#include "config/layers/layerflagparamb.h"
#include "config/scan/kindtaggednode.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/framechain.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"

#include "support/logging.h"

#include <QCoreApplication>

#include <typeinfo>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace layerproperties {

// The texts a new layer starts with.
const char *const kShortTextDefault = "L";
const char *const kTitleDefault = "Properties of a layer";

} // namespace layerproperties

// The members are built from the catalogue's rows of the layer structure:
// the rows give the members their classes and type paths.
LayerProperties::LayerProperties(hmi::param::ParamList *parent, const QString &name, int id, int kind,
                                 const AxisPair &axes, const QString &viewKey)
    : LayerPropertiesEntry(parent, name)
    , m_axes(axes)
{
    ParamLocker locker;
    m_kind = new Parameter::EntryC028(this, QStringLiteral("kind"), SeventeenWayChoiceA(kind));
    // An id of -1 asks for a fresh one: the counter starts at 0, so the first layer numbered this
    // way gets 1. A given id is kept and does not advance the counter.
    if (id == -1)
        id = ++layerIdCounter();
    m_id = new Parameter::EntryC044(this, QStringLiteral("id"), id);
    m_moved = new Parameter::EntryD006(this, QStringLiteral("moved"));
    auto *shortText = new Parameter::EntryC045(this, QStringLiteral("shortText"));
    shortText->setValue(QString::fromLatin1(layerproperties::kShortTextDefault));
    m_shortText = shortText;
    auto *title = new Parameter::EntryD007(this, QStringLiteral("title"));
    title->setValue(QString::fromLatin1(layerproperties::kTitleDefault));
    m_title = title;
    m_syncMode = new SyncMode(this, QStringLiteral("syncMode"));
    m_levelFollowsPeak = new Parameter::EntryC040(this, QStringLiteral("levelFollowsPeak"));
    m_locked = new Parameter::EntryC043(this, QStringLiteral("locked"));
    m_snapToData = new LayerFlagParam(this, QStringLiteral("snapToData"));
    // The reference picks its target from the view list, which is searched from the parent handed
    // to the base constructor. viewList() returns null when the layer has no such surroundings.
    m_source = new hmi::param::ParamRef(this, QStringLiteral("source"), viewList(), true, true);
    m_source->setTargetName(viewKey);
    m_referenced = new Referenced(this, QStringLiteral("referenced"));
    m_scanValue = new ScanValue(this, QStringLiteral("scanValue"));
    m_scanMode = new ScanMode(this, QStringLiteral("scanMode"));
    auto *color = new Parameter::EntryC042(this, QStringLiteral("color"));
    color->setValue(FourteenWayChoiceA(initialColor));
    m_color = color;
    m_blink = new Parameter::EntryC030(this, QStringLiteral("blink"));
    m_syncOffset = new SyncOffset(this, QStringLiteral("syncOffset"));
    // The list starts empty and has no upper limit, so point(0) is null until a point is added.
    m_points = new PointList(this, QStringLiteral("points"), 0, hmi::param::ParamList::NoLimit);
    // Takes the list as its argument, so it must be created after m_points.
    m_pointCount = new PointCount(this, QStringLiteral("pointCount"), m_points);
    m_followSource = new LayerFlagParamB(this, QStringLiteral("followSource"));
    // A new layer follows its view from the start; followSourcePosition does nothing once this is
    // off.
    m_followSource->setValue(true);
    m_detectionHeld = new Parameter::EntryC036(this, QStringLiteral("detectionHeld"));
    m_heldPeak = new BoundedCursorParams(this, QStringLiteral("heldPeak"));
    m_heldPeak->clearInitFlag();
    m_peakFound = new Parameter::EntryC036(this, QStringLiteral("peakFound"));
    m_currentPeak = new BoundedCursorParams(this, QStringLiteral("currentPeak"));
    m_currentPeak->clearInitFlag();
    m_focused = new Parameter::EntryD004(this, QStringLiteral("focused"));
    m_width = new Width(this, QStringLiteral("width"));
    m_length = new Length(this, QStringLiteral("length"));
    m_absoluteDetection = new AbsoluteDetection(this, QStringLiteral("absoluteDetection"));
    // The starting value comes from the axis pair, which the initializer list has already stored.
    m_snapToData->setValue(m_axes.option1());
}

LayerProperties::~LayerProperties() = default;

// One counter serves all layers of the process. It is returned by reference because the
// constructor increments it in place, under the parameter lock.
int &LayerProperties::layerIdCounter()
{
    static int counter = 0;
    return counter;
}

QString LayerProperties::shortTextValue() const
{
    ParamLocker locker;
    return m_shortText->valueText();
}

QString LayerProperties::titleValue() const
{
    ParamLocker locker;
    return m_title->valueText();
}

// Sync mode and sync offset are enabled for the plain gate kind only, so an interface gate has
// them disabled as well. Everything else is left to the base class.
bool LayerProperties::isEnabled(const Param *askingChild) const
{
    ParamLocker locker;
    if ((askingChild == m_syncMode || askingChild == m_syncOffset) && kindValue() != gateKind)
        return false;
    return LayerPropertiesEntry::isEnabled(askingChild);
}

// The chain comes from the source scan's node; a layer whose source does not resolve falls back on
// its own.
hmi::param::FrameChain LayerProperties::frameChain() const
{
    ParamLocker locker;
    try {
        return sourceFileOf(this)->frameChain();
    } catch (const HException &) {
        return LayerPropertiesEntry::frameChain();
    }
}

int LayerProperties::layerId() const
{
    ParamLocker locker;
    return m_id->integerValue();
}

int LayerProperties::layerKind() const
{
    return kindValue();
}

// The position of a point in the list, from 0, or -1 for anything that is not a direct child. A
// value leaf below a point also gives -1, because its parent is the point and not the list.
int LayerProperties::pointIndex(const Param *node) const
{
    ParamLocker locker;
    // A child's parent is the list that holds it: the points outside the
    // list, which every readout asks about, need no search.
    if (!node || node->parentParam() != m_points)
        return -1;
    // indexOf compares pointers and needs the list's non-const element type; the node itself is
    // not changed.
    return m_points->children().indexOf(const_cast<Param *>(node));
}

int LayerProperties::kindValue() const
{
    ParamLocker locker;
    return m_kind->integerValue();
}

int LayerProperties::syncModeValue() const
{
    ParamLocker locker;
    return m_syncMode->integerValue();
}

// Returns null for an index out of range, so callers can ask for a point before it exists.
CursorMeasurements *LayerProperties::point(int index) const
{
    ParamLocker locker;
    if (index < 0 || index >= m_points->childCount())
        return nullptr;
    Param *element = m_points->childAt(index);
    // The list makes its elements of the point class itself: that type is
    // told without the cast's walk over the class graph.
    if (typeid(*element) == typeid(CursorMeasurements))
        return static_cast<CursorMeasurements *>(element);
    // Reached by elements of another class: one derived from the point class is still accepted,
    // anything else gives null.
    return dynamic_cast<CursorMeasurements *>(element);
}

// Climbs from the layer to the list that holds it and on to that list's parent, where the lists of
// views and layers lie side by side. Null when either step is missing.
Param *LayerProperties::viewsNode() const
{
    Param *list = parentParam();
    return list ? list->parentParam() : nullptr;
}

ViewList *LayerProperties::viewList() const
{
    ParamLocker locker;
    Param *views = viewsNode();
    if (!views)
        return nullptr;
    for (Param *child : views->children()) {
        if (auto *list = dynamic_cast<ViewList *>(child))
            return list;
    }
    return nullptr;
}

// The view list is skipped explicitly, and the first other list among the children is taken, so
// the order of the children matters if more lists are added there.
hmi::param::ParamList *LayerProperties::layerList() const
{
    ParamLocker locker;
    Param *views = viewsNode();
    if (!views)
        return nullptr;
    for (Param *child : views->children()) {
        auto *list = qobject_cast<hmi::param::ParamList *>(child);
        if (list && !dynamic_cast<ViewList *>(list))
            return list;
    }
    return nullptr;
}

// Null when the source does not resolve or its target is no DataViewParams, so each caller has to
// test the result.
DataViewParams *LayerProperties::sourceView() const
{
    ParamLocker locker;
    try {
        Param *target = m_source->target();
        // A placement asks several times; the cast is made once a target.
        if (!m_sourceViewTarget || m_sourceViewTarget.data() != target) {
            // A target of another class stores null here. The test above compares targets and not
            // cast results, so that null is reused as well until the target changes.
            m_sourceViewCast = dynamic_cast<DataViewParams *>(target);
            m_sourceViewTarget = target;
        }
        return m_sourceViewCast;
    } catch (const std::exception &) {
        return nullptr;
    }
}
