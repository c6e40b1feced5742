// How layers are found again (by id, by the view they read) and how a layer
// gets to the scan it shows and to the gate it is synchronised on.

#include "config/layers/layerproperties.h"
#include "config/layers/twopointcursorproperties.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/linkableleaf.h"
#include "config/layers/tripleparam.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"

#include "config/scan/kindtaggednode.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/enums/gatesyncmode.h"
#include "param/values/parentorthrow.h"

#include "param/enums/layerkind.h"
#include "support/hexception.h"

#include <QCoreApplication>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace layerlookup {

const char *const kContext = "LayerProperties";

// The object name of the node that a layer's source designates; empty when
// it does not resolve.
QString sourceTargetName(const LayerProperties &layer)
{
    try {
        Param *target = layer.source()->target();
        return target ? target->objectName() : QString();
    } catch (const HException &) {
        return QString();
    }
}

// The data-view kinds whose data lie on the scan's beams.
constexpr int kDirectProjectionViewKinds[] = {1, 2, 3, 4, 5, 7, 11, 15, 16, 17, 19, 20, 23, 24};

enum class Walk {
    BackwardFirst,
    ForwardFirst
};

// Whether the owner of a leaf linked with the start (the start not counted)
// passes the test; both directions of the chain are walked. The owner is
// the leaf's parent: HException code 3 for a leaf without one.
template <typename Test>
bool anyInChain(const LinkableLeaf &start, Walk order, Test test)
{
    const auto walk = [&](LinkableLeaf *(LinkableLeaf::*step)() const) {
        for (const LinkableLeaf *at = (start.*step)(); at; at = (at->*step)()) {
            if (test(parentOrThrow(at->node())))
                return true;
        }
        return false;
    };
    if (order == Walk::BackwardFirst)
        return walk(&LinkableLeaf::previousInChain) || walk(&LinkableLeaf::nextInChain);
    return walk(&LinkableLeaf::nextInChain) || walk(&LinkableLeaf::previousInChain);
}

} // namespace layerlookup

LayerProperties *LayerProperties::childById(Param *node, int id)
{
    ParamLocker locker;
    const QList<Param *> children = node->children();
    for (Param *child : children) {
        auto *layer = dynamic_cast<LayerProperties *>(child);
        if (layer && layer->layerId() == id)
            return layer;
    }
    throw hmi::param::ParamException(node, QString::number(id));
}

QList<LayerProperties *> LayerProperties::findItemsById(Param *list, const QString &viewKey)
{
    ParamLocker locker;
    QList<LayerProperties *> found;
    const QList<Param *> children = list->children();
    for (Param *child : children) {
        auto *layer = dynamic_cast<LayerProperties *>(child);
        if (layer && layer->source()->value() == viewKey)
            found.append(layer);
    }
    return found;
}

KindTaggedNode *LayerProperties::sourceFileOf(const LayerProperties *layer)
{
    ParamLocker locker;
    DataViewParams *view = layer->sourceView();
    if (view && view->scan())
        return view->scan();
    throw HException(
        QCoreApplication::translate(layerlookup::kContext,
                                    "The layer %1 reads no scan: its source %2 names no view that shows one.")
            .arg(layer->path(), layer->source()->value()),
        HException::MissingObject);
}

bool LayerProperties::needsDirectProjection(const LayerProperties *layer)
{
    ParamLocker locker;
    if (const DataViewParams *view = layer->sourceView()) {
        const int viewType = view->viewType();
        for (int kind : layerlookup::kDirectProjectionViewKinds) {
            if (kind == viewType)
                return true;
        }
    }
    // A beam linked to an angular cursor's beam lies on the data too.
    const QList<Param *> points = layer->points()->children();
    for (Param *element : points) {
        const auto *point = dynamic_cast<const CursorMeasurements *>(element);
        if (!point)
            continue;
        const int ownId = layerIdOf(point);
        const bool angular =
            layerlookup::anyInChain(*point->beamIndex(), layerlookup::Walk::BackwardFirst, [ownId](const Param *owner) {
                const LayerProperties *other = enclosing(owner);
                return other->layerId() != ownId && other->kindValue() == AngularLayerKind;
            });
        if (angular)
            return true;
    }
    return false;
}

bool LayerProperties::usesThirdCoordinate(const LayerProperties *layer)
{
    ParamLocker locker;
    const QList<Param *> points = layer->points()->children();
    for (Param *element : points) {
        const auto *point = dynamic_cast<const CursorMeasurements *>(element);
        const auto *third = point ? dynamic_cast<const LinkableLeaf *>(point->dataCoordinates()->third()) : nullptr;
        if (!third)
            continue;
        const int ownId = layerIdOf(point);
        if (layerlookup::anyInChain(*third, layerlookup::Walk::ForwardFirst,
                                    [ownId](const Param *owner) { return layerIdOf(owner) != ownId; }))
            return true;
    }
    const DataViewParams *view = layer->sourceView();
    if (!view)
        return false;
    const auto *representation =
        qobject_cast<const hmi::param::Leaf *>(view->options()->child(QLatin1String(dataviewoptionkeys::depthPath)));
    const auto *companion =
        qobject_cast<const hmi::param::Leaf *>(view->options()->child(QLatin1String(dataviewoptionkeys::partOverlay)));
    if (representation && companion && representation->integerValue() == 1)
        return companion->variantValue().toBool();
    return false;
}

TwoPointCursorProperties *LayerProperties::findPartnerLayer(const LayerProperties *layer)
{
    ParamLocker locker;
    if (layer->syncModeValue() != PartnerGateSync)
        return nullptr;
    hmi::param::ParamList *list = layer->layerList();
    const QString sourceName = layerlookup::sourceTargetName(*layer);
    if (!list || sourceName.isEmpty())
        return nullptr;
    TwoPointCursorProperties *candidate = nullptr;
    for (Param *element : list->children()) {
        auto *other = dynamic_cast<LayerProperties *>(element);
        if (!other || other->kindValue() != gateKind || layerlookup::sourceTargetName(*other) != sourceName)
            continue;
        if (other == layer)
            return candidate;
        // A gate of another class holds no trigger to follow.
        candidate = dynamic_cast<TwoPointCursorProperties *>(other);
    }
    return nullptr;
}
