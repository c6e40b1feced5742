// The members of the layer structure that follow the layer, its file's view
// structures or its source scan.

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/layers/tripleparam.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "config/extendedscan/extendedscancontext.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scankindparam.h"

#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/enums/axisunitmode.h"
#include "param/enums/gatesyncmode.h"

#include "support/logging.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QVector3D>

#include <algorithm>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace layermembers {

// The translation context of the width's labels.
const char *const kWidthContext = "LayerProperties::Width";

// The source text of a layer under the lock.
QString sourceText(const LayerProperties &layer)
{
    ParamLocker locker;
    return layer.source()->value();
}

void logSetupWarning(const Param &member, const std::exception &e)
{
    logWarning(
        QStringLiteral("%1: does not follow its source scan: %2").arg(member.path(), QString::fromUtf8(e.what())));
}

} // namespace layermembers

// The synchronisation mode.

LayerProperties::SyncMode::~SyncMode() = default;

bool LayerProperties::SyncMode::accept(const ThreeWayChoiceC &value) const
{
    if (!EntryC029::accept(value))
        return false;
    if (value != PartnerGateSync)
        return true;
    ParamLocker locker;
    const auto *self = dynamic_cast<const LayerProperties *>(parentParam());
    hmi::param::ParamList *list = self ? self->layerList() : nullptr;
    if (!list)
        return true;
    const QString sourceName = layermembers::sourceText(*self);
    bool earlierGate = false;
    for (Param *element : list->children()) {
        const auto *layer = dynamic_cast<const LayerProperties *>(element);
        if (!layer || layer->kindValue() != gateKind)
            continue;
        if (layer == self)
            return earlierGate;
        if (layermembers::sourceText(*layer) == sourceName)
            earlierGate = true;
    }
    return true;
}

// Whether a view names the layer.

LayerProperties::Referenced::Referenced(LayerProperties *layer, const QString &name)
    : EntryC033(layer, name)
    , m_layer(layer)
{
    ParamLocker locker;
    watchViews();
}

LayerProperties::Referenced::~Referenced() = default;

void LayerProperties::Referenced::watchViews()
{
    ViewList *views = m_layer->viewList();
    if (!views) {
        logError(QStringLiteral("%1: the layer lies in no views node; it cannot follow the views").arg(path()));
        return;
    }
    trigger()->watchIfNotWatched(views);
    for (Param *element : views->children()) {
        auto *view = dynamic_cast<DataViewParams *>(element);
        if (!view || view->structureKind() != DataViewStructure)
            continue;
        if (!trigger()->watchedParams().contains(view->masterCursor()))
            addDependency(view->masterCursor());
        if (!trigger()->watchedParams().contains(view->referenceCursor()))
            addDependency(view->referenceCursor());
    }
}

void LayerProperties::Referenced::watchedParamChanged(Param *source)
{
    // A view added to the list is followed from now on.
    if (source == trigger())
        watchViews();
    EntryC033::watchedParamChanged(source);
}

bool LayerProperties::Referenced::recompute()
{
    ViewList *views = m_layer->viewList();
    bool named = false;
    if (views) {
        const QList<Param *> elements = views->children();
        for (Param *element : elements) {
            auto *view = dynamic_cast<DataViewParams *>(element);
            if (!view || view->structureKind() != DataViewStructure)
                continue;
            for (LayerReference *reference : {static_cast<LayerReference *>(view->masterCursor()),
                                              static_cast<LayerReference *>(view->referenceCursor())}) {
                if (reference->value().isEmpty())
                    continue;
                try {
                    if (reference->target() == m_layer)
                        named = true;
                } catch (const HException &) {
                    // An unresolved reference names no layer.
                }
            }
            if (named)
                break;
        }
    }
    setComputedValue(named);
    return true;
}

// The mirrored scan value.

LayerProperties::ScanValue::ScanValue(LayerProperties *layer, const QString &name)
    : EntryD002(layer, name)
{
    ParamLocker locker;
    try {
        m_source = SourceScan(*sourceFileOf(layer)).mirroredValue();
        addDependency(m_source);
    } catch (const std::exception &e) {
        layermembers::logSetupWarning(*this, e);
    }
}

LayerProperties::ScanValue::~ScanValue() = default;

bool LayerProperties::ScanValue::recompute()
{
    if (!m_source)
        return false;
    setComputedValue(m_source->variantValue().toDouble());
    return true;
}

// The scan mode.

LayerProperties::ScanMode::ScanMode(LayerProperties *layer, const QString &name)
    : EntryC031(layer, name)
    , m_layer(layer)
{
    ParamLocker locker;
    addDependency(layer->kindLeaf());
    try {
        m_source = SourceScan(*sourceFileOf(layer)).modeSetting();
        addDependency(m_source);
    } catch (const std::exception &e) {
        layermembers::logSetupWarning(*this, e);
    }
}

LayerProperties::ScanMode::~ScanMode() = default;

bool LayerProperties::ScanMode::recompute()
{
    if (m_layer->kindValue() == interfaceGateKind) {
        setComputedValue(HalfPathTimeAxisMode);
        return true;
    }
    if (!m_source)
        return false;
    const int value = m_source->integerValue();
    if (value < 0 || value >= hmi::param::EnumLeaf<FourWayChoiceC>::valueCount)
        logWarning(QStringLiteral("%1: the scan mode %2 is none of the layer's").arg(path()).arg(value));
    setComputedValue(FourWayChoiceC(value));
    return true;
}

// The synchronisation offset.

LayerProperties::SyncOffset::SyncOffset(LayerProperties *layer, const QString &name)
    : EntryC032(layer, name)
    , m_layer(layer)
    , m_range(SourceScan(*sourceFileOf(layer)).rangeLeaf())
{
    ParamLocker locker;
    setValue(0.0);
    watch(layer->syncMode());
    watch(m_range);
}

LayerProperties::SyncOffset::~SyncOffset() = default;

double LayerProperties::SyncOffset::minimum() const
{
    return -maximum();
}

double LayerProperties::SyncOffset::maximum() const
{
    ParamLocker locker;
    return m_range->variantValue().toDouble();
}

bool LayerProperties::SyncOffset::isEditable() const
{
    ParamLocker locker;
    return m_layer->syncModeValue() == PartnerGateSync && isEnabled() && !isLockedByOtherTransaction();
}

// The point count.

LayerProperties::PointCount::PointCount(Param *parent, const QString &name, PointList *points)
    : ChildCountLeaf(parent, name, points)
    , list(points)
{
}

LayerProperties::PointCount::~PointCount() = default;

bool LayerProperties::PointCount::resize(int count)
{
    return hmi::param::resizeWithEmptyNames(*this, count);
}

// The width.

LayerProperties::Width::Width(LayerProperties *layer, const QString &name)
    : EntryC041(layer, name)
    , m_layer(layer)
{
    ParamLocker locker;
    // The width follows the source scan: a layer without one is not made.
    const SourceScan scan(*sourceFileOf(layer));
    m_scanKind = scan.config().scanKind();
    watch(layer->pointCount());
    watch(m_scanKind);
    watch(scan.stopPathLeaf());
}

LayerProperties::Width::~Width() = default;

bool LayerProperties::Width::isTwoPointGate() const
{
    const int kind = m_layer->kindValue();
    return (kind == gateKind || kind == interfaceGateKind) && m_layer->points()->childCount() == 2;
}

double LayerProperties::Width::maximum() const
{
    ParamLocker locker;
    if (!isTwoPointGate())
        return freeMaximum;
    return SourceScan(*sourceFileOf(m_layer)).stopPath() - m_layer->point(0)->ultrasoundPosition()->value();
}

bool LayerProperties::Width::setValue(const double &value)
{
    ParamLocker locker;
    if (!isTwoPointGate())
        return EntryC041::setValue(value);
    double width = std::min(value, maximum());
    const double start = m_layer->point(0)->ultrasoundPosition()->value();
    CursorMeasurements *end = m_layer->point(1);
    {
        const QScopedValueRollback<bool> moving(m_movingEnd, true);
        end->ultrasoundPosition()->setValue(start + width);
    }
    // The end lands on a sample: the width is what it reached.
    const double reached = end->ultrasoundPosition()->value() - start;
    if (!(reached == width))
        width = reached;
    return EntryC041::setValue(width);
}

void LayerProperties::Width::watchedParamChanged(Param *source)
{
    ParamLocker locker;
    if (!m_movingEnd)
        follow(source);
    notifyChanged();
}

void LayerProperties::Width::follow(Param *source)
{
    if (source == m_scanKind) {
        try {
            // A scan that calibrates limits its gates by its own path end.
            const SourceScan scan(*sourceFileOf(m_layer));
            if (scan.config().isFmcScan()) {
                if (auto *extended = dynamic_cast<ExtendedScanContext *>(&scan.config()))
                    watchIfNotWatched(extended->stopPathLeaf());
            }
        } catch (const HException &e) {
            layermembers::logSetupWarning(*this, e);
        }
    }
    // Reading the count brings it up to date: it tells of the next change.
    if (m_layer->pointCount()->value() != 2)
        return;
    // While settings are read into the layer its points go one at a time,
    // and the count still tells of both.
    if (!m_layer->point(0) || !m_layer->point(1))
        return;
    const int kind = m_layer->kindValue();
    if (kind == gateKind || kind == interfaceGateKind) {
        if (source == m_layer->pointCount()) {
            for (int i = 0; i < 2; ++i)
                watchIfNotWatched(m_layer->point(i)->ultrasoundPosition());
        }
        const double distance =
            m_layer->point(1)->ultrasoundPosition()->value() - m_layer->point(0)->ultrasoundPosition()->value();
        EntryC041::setValue(qBound(minimum(), distance, maximum()));
    } else if (kind == freehandKind) {
        QVector3D ends[2];
        for (int i = 0; i < 2; ++i) {
            TripleParam *part = m_layer->point(i)->partCoordinates();
            if (source == m_layer->pointCount()) {
                for (Param *reading : {part->first(), part->second(), part->third()})
                    watchIfNotWatched(reading);
            }
            // Single precision, as the part coordinates are mapped.
            ends[i] = QVector3D(float(part->firstValue()), float(part->secondValue()), float(part->thirdValue()));
        }
        EntryC041::setValue(double((ends[1] - ends[0]).length()));
    }
}

QString LayerProperties::Width::displayName() const
{
    ParamLocker locker;
    const int kind = m_layer->kindValue();
    if (kind == gateKind || kind == interfaceGateKind)
        return QCoreApplication::translate(layermembers::kWidthContext, "Gate width");
    return EntryC041::displayName();
}

QString LayerProperties::Width::descriptionText() const
{
    ParamLocker locker;
    const int kind = m_layer->kindValue();
    if (kind == gateKind || kind == interfaceGateKind)
        return QCoreApplication::translate(layermembers::kWidthContext, "Width of the gate along the sound path");
    if (kind == freehandKind)
        return QCoreApplication::translate(layermembers::kWidthContext, "Length of the segment");
    return QString();
}

// The length.

LayerProperties::Length::Length(LayerProperties *layer, const QString &name)
    : EntryC037(layer, name)
    , m_layer(layer)
{
    ParamLocker locker;
    addDependency(layer->pointCount());
}

LayerProperties::Length::~Length() = default;

void LayerProperties::Length::watchedParamChanged(Param *source)
{
    if (source == trigger() && m_layer->kindValue() == freehandKind && m_layer->pointCount()->value() == 2) {
        for (int i = 0; i < 2; ++i) {
            TripleParam *part = m_layer->point(i)->partCoordinates();
            for (Param *reading : {part->first(), part->second(), part->third()}) {
                if (!trigger()->watchedParams().contains(reading))
                    addDependency(reading);
            }
        }
    }
    EntryC037::watchedParamChanged(source);
}

bool LayerProperties::Length::recompute()
{
    if (m_layer->kindValue() != freehandKind || m_layer->pointCount()->value() != 2) {
        setComputedValue(0.0);
        return true;
    }
    // Single precision, as the part coordinates are mapped.
    QVector3D ends[2];
    for (int i = 0; i < 2; ++i) {
        TripleParam *part = m_layer->point(i)->partCoordinates();
        ends[i] = QVector3D(float(part->firstValue()), float(part->secondValue()), float(part->thirdValue()));
    }
    setComputedValue(double((ends[1] - ends[0]).length()));
    return true;
}

// The absolute detection switch.

LayerProperties::AbsoluteDetection::AbsoluteDetection(LayerProperties *layer, const QString &name)
    : EntryC038(layer, name)
    , m_layer(layer)
{
    ParamLocker locker;
    setValue(true);
    watch(layer->kindLeaf());
    try {
        watch(SourceScan(*sourceFileOf(layer)).rectificationSetting());
    } catch (const std::exception &e) {
        layermembers::logSetupWarning(*this, e);
    }
}

LayerProperties::AbsoluteDetection::~AbsoluteDetection() = default;

bool LayerProperties::AbsoluteDetection::isEnabled(const Param *askingChild) const
{
    ParamLocker locker;
    try {
        if (SourceScan(*sourceFileOf(m_layer)).rectification() != 0)
            return false;
    } catch (const HException &) {
        // Without its scan the switch is enabled as the layer is.
    }
    return EntryC038::isEnabled(askingChild);
}
