// What any node below a layer asks of it: which layer encloses it, its place
// among the points, the layer's id, kind and switches, and the source scan
// and view that the layer reads.

#include "config/layers/cursormeasurements.h"
#include "config/layers/layercast.h"
#include "config/layers/layerflagparamb.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"

#include "config/configroot.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scantypes/tofdscanconfig.h"
#include "config/views/dataviewparams.h"
#include "config/views/layermembernode.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/enums/scankind.h"
#include "param/values/boolvalueleaf.h"

#include "param/enums/layerkind.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace layernodeservices {

const char *const kContext = "LayerProperties";

} // namespace layernodeservices

LayerProperties *LayerProperties::enclosing(const Param *node)
{
    ParamLocker locker;
    for (const Param *at = node; at; at = at->parentParam()) {
        if (LayerProperties *layer = LayerCast::of(at))
            return layer;
    }
    throw HException(QCoreApplication::translate(layernodeservices::kContext, "%1 lies in no layer.")
                         .arg(node ? node->path() : QString()),
                     HException::MissingObject);
}

KindTaggedNode *LayerProperties::fileNodeOf(const Param *node)
{
    return sourceFileOf(enclosing(node));
}

int LayerProperties::indexInLayer(const Param *node)
{
    return enclosing(node)->pointIndex(node);
}

int LayerProperties::layerIdOf(const Param *node)
{
    return enclosing(node)->layerId();
}

int LayerProperties::layerKindOf(const Param *node)
{
    return enclosing(node)->kindValue();
}

QString LayerProperties::kindLabel(const QString &text, const Param *node)
{
    return EnclosingLayer::kindLabel(enclosing(node), text);
}

bool LayerProperties::linkFlag(const Param *node)
{
    ParamLocker locker;
    return enclosing(node)->movedLeaf()->value();
}

void LayerProperties::setLinkFlag(const Param *node, bool value)
{
    ParamLocker locker;
    enclosing(node)->movedLeaf()->setValue(value);
}

bool LayerProperties::sameFile(const LayerProperties *a, const LayerProperties *b)
{
    ParamLocker locker;
    try {
        // Scan names repeat from file to file: the configurations that hold
        // the scans tell the files apart.
        return ConfigRoot::find(sourceFileOf(a)) == ConfigRoot::find(sourceFileOf(b));
    } catch (const HException &e) {
        // The sources need not resolve: the layers are named instead.
        logError(QStringLiteral("Cannot compare the scans of the layers %1 and %2: %3")
                     .arg(b->path(), a->path(), e.message()));
        return false;
    }
}

bool LayerProperties::isPointEditable(const Param *node)
{
    ParamLocker locker;
    const LayerProperties *layer = enclosing(node);
    return !(layer->locked()->value() && layer->pointIndex(node) >= 0);
}

bool LayerProperties::snapToDataOf(const Param *node)
{
    ParamLocker locker;
    for (const Param *at = node; at; at = at->parentParam()) {
        if (const LayerProperties *layer = LayerCast::of(at))
            return layer->pointIndex(node) >= 0 && layer->snapToData()->value();
    }
    return false;
}

bool LayerProperties::sourceScanFlag(const Param *node)
{
    ParamLocker locker;
    return SourceScan(*fileNodeOf(node)).flagMember()->value();
}

void LayerProperties::watchSourceScanFlag(const Param *node, Param *observer)
{
    ParamLocker locker;
    observer->watch(SourceScan(*fileNodeOf(node)).flagMember());
}

bool LayerProperties::scanFlagOffOrKindSix(const Param *node)
{
    ParamLocker locker;
    return !sourceScanFlag(node) || layerKindOf(node) == RectangleBoxLayerKind;
}

void LayerProperties::watchSourceScan(CursorMeasurements *point)
{
    ParamLocker locker;
    try {
        const SourceScan scan(*fileNodeOf(point));
        point->watch(scan.sampleCountLeaf());
        point->watch(scan.config().beamRecords());
        // A single-beam point lies below the point midway between the probes,
        // at the depth its sample gives; a structure without them fails the
        // placement, which says so.
        const auto *single =
            scan.scanKind() == TofdScanKind ? dynamic_cast<const TofdScanConfig *>(&scan.config()) : nullptr;
        if (single) {
            point->watch(single->probesMidpoint());
            for (Param *input : single->depthMappingInputs())
                point->watch(input);
        }
        if (DataViewParams *view = enclosing(point)->sourceView()) {
            point->watch(view->dataPosition()->rawScanPosition()->valueLeaf());
            point->watch(view->dataPosition()->rawIndexPosition()->valueLeaf());
        }
    } catch (const HException &e) {
        logError(QStringLiteral("%1 does not follow its scan: %2").arg(point->path(), e.message()));
    } catch (const std::exception &e) {
        logError(QStringLiteral("%1 does not follow its scan, failing with: %2")
                     .arg(point->path(), QString::fromUtf8(e.what())));
    }
}

void LayerProperties::followSourcePosition(CursorMeasurements *point)
{
    ParamLocker locker;
    LayerProperties *layer = enclosing(point);
    if (!layer->followSource()->value())
        return;
    const bool moved = layer->movedLeaf()->value();
    // Following runs from change notifications: a cursor whose points cannot
    // be put in order yet (a box still without its four corners) stays where
    // it is, and the change that it follows goes on.
    try {
        if (DataViewParams *view = layer->sourceView())
            point->setPosition(view->dataPosition()->rawIndexPosition()->value(),
                               view->dataPosition()->rawScanPosition()->value());
    } catch (const HException &e) {
        logError(QStringLiteral("%1 does not follow its view: %2").arg(point->path(), e.message()));
    }
    if (!moved)
        setLinkFlag(layer, false);
}
