// Linking the layers of two views of one file.
#include "views/framework/hview.h"

#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/layers/annotationcursorproperties.h"
#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/linkableleaf.h"
#include "config/layers/linkedparamvalues.h"
#include "config/layers/regioncursorproperties.h"
#include "config/layers/tripleparam.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"

#include "param/enums/layerkind.h"
#include "support/hexception.h"
#include "support/logging.h"

#include <algorithm>
#include <utility>

using hmi::param::ParamLocker;

namespace {

// x, z and the metal path stand in for one another between two views.
bool isDepthLike(int axisKind)
{
    return axisKind == XAxisKind || axisKind == ZAxisKind || axisKind == MetalPathAxisKind;
}

// Whether an axis of this kind has a counterpart among the other view's
// axes.
bool isShared(int axisKind, int otherFirst, int otherSecond)
{
    if (axisKind == otherFirst || axisKind == otherSecond)
        return true;
    // Depth-like kinds match without being equal: an XAxisKind axis here is shared when either
    // axis of the other view is ZAxisKind. Kinds that are not depth-like need the very same kind
    // there.
    return isDepthLike(axisKind) && (isDepthLike(otherFirst) || isDepthLike(otherSecond));
}

DataCoordinateReading &depthOf(const CursorMeasurements &point)
{
    // The cast to a reference throws std::bad_cast for a reading of another type, so callers have
    // no null to check.
    return dynamic_cast<DataCoordinateReading &>(*point.dataCoordinates()->reading(ZAxisKind));
}

// The point of the layer at the index; HException when it has none.
CursorMeasurements &pointOf(const LayerProperties &layer, int index)
{
    CursorMeasurements *point = layer.point(index);
    if (!point)
        throw HException(QStringLiteral("layer %1 has no point %2").arg(layer.objectName()).arg(index),
                         HException::MissingObject);
    return *point;
}

} // namespace

bool HView::CoordinateLink::operator==(const CoordinateLink &other) const
{
    // addCoordinateLink relies on this comparison, through contains(), to keep a link from being
    // stored twice.
    return skip == other.skip && axisKind == other.axisKind && fileKey == other.fileKey && layerId == other.layerId
        && pointIndex == other.pointIndex;
}

// Tells a layer's structure from its run-time type; the casts are tried in order and the first
// match wins. A null pointer fails each cast and comes out as plainLayerClass, so linkLayers
// checks for null before it asks.
int HView::layerClassOf(const hmi::param::Param *layer)
{
    if (dynamic_cast<const AnnotationCursorProperties *>(layer))
        return annotationLayerClass;
    if (dynamic_cast<const RegionCursorProperties *>(layer))
        return regionLayerClass;
    if (dynamic_cast<const TwoPointCursorProperties *>(layer))
        return twoPointLayerClass;
    return plainLayerClass;
}

// Links two cursors of this view's file in one of two ways: a pair of plain layers goes to
// linkPlainLayers, and a gate with a rectangle box has depths and amplitude linked here. Other
// pairs are left alone without a message. The parameter lock is held throughout. An HException is
// logged and not passed on; links made before it stay.
void HView::linkLayers(HView *other, const QString &firstKey, const QString &secondKey)
{
    ParamLocker locker;
    try {
        hmi::param::ParamList *layers = fileNode()->liveDataSource()->cursors();
        auto *first = dynamic_cast<LayerProperties *>(layers->child(firstKey));
        auto *second = dynamic_cast<LayerProperties *>(layers->child(secondKey));
        if (!first || !second)
            throw HException(QStringLiteral("%1 or %2 is not a layer").arg(firstKey, secondKey),
                             HException::MissingObject);
        const int firstClass = layerClassOf(first);
        const int secondClass = layerClassOf(second);
        if (firstClass == plainLayerClass && secondClass == plainLayerClass) {
            linkPlainLayers(other, first, second);
            return;
        }
        // The keys may come in either order: with the box first, the swap puts the gate into gate.
        // Two boxes are swapped as well and then fail the check on the gate's kind.
        LayerProperties *gate = first;
        LayerProperties *box = second;
        if (gate->kindValue() == rectangleBoxCursorKind)
            std::swap(gate, box);
        // A gate and a box of other structures have not the points to link.
        if (gate->kindValue() != gateCursorKind || box->kindValue() != rectangleBoxCursorKind
            || layerClassOf(gate) != twoPointLayerClass || layerClassOf(box) != regionLayerClass)
            return;
        CursorMeasurements &gateStart = pointOf(*gate, 0);
        CursorMeasurements &boxStart = pointOf(*box, 0);
        // Point 0 of the gate pairs with point 0 of the box, and point 1 of the gate with point 3
        // of the box. The box's value is the first argument in each of these calls.
        linkDoubleParamValues(depthOf(boxStart), depthOf(gateStart));
        linkDoubleParamValues(depthOf(pointOf(*box, 3)), depthOf(pointOf(*gate, 1)));
        linkComputedDoubleParamValues(*boxStart.amplitude(), *gateStart.amplitude());
    } catch (const HException &e) {
        logError(QStringLiteral("The layers %1 and %2 of file %3 could not be linked: %4")
                     .arg(firstKey, secondKey, m_fileKey)
                     .arg(e.message(), 0, QLatin1Char(' ')));
    }
}

// Removes the chains of each point of the cursor, then this view's coordinate links that name it
// as leader. Returns an empty string on success and a translated message on failure.
QString HView::unlinkLayer(const QString &layerKey)
{
    ParamLocker locker;
    try {
        auto *layer = dynamic_cast<LayerProperties *>(fileNode()->liveDataSource()->findCursor(layerKey));
        if (!layer)
            return tr("The cursor %1 was not unlinked: file %2 has no such cursor.").arg(layerKey, m_fileKey);
        // A null point marks the end of the layer's points. A layer without points skips the loop
        // and still loses its coordinate links.
        for (int index = 0; CursorMeasurements *point = layer->point(index); ++index)
            unlinkCursorChains(point);
        const int layerId = layer->layerId();
        // The axis kind is not compared, so the layer's links go whichever axes they were made
        // for.
        m_coordinateLinks.erase(std::remove_if(m_coordinateLinks.begin(), m_coordinateLinks.end(),
                                               [&](const CoordinateLink &link) {
                                                   return link.fileKey == m_fileKey && link.layerId == layerId;
                                               }),
                                m_coordinateLinks.end());
        return QString();
    } catch (const std::exception &error) {
        return tr("The cursor %1 of file %2 was not unlinked: %3")
            .arg(layerKey, m_fileKey, QString::fromLocal8Bit(error.what()));
    }
}

// Works on point 0 of both layers, with second as the leader, and records each coordinate it
// handles. Mind the argument order: copyValue takes the leader first, linkIntParamValues the
// follower.
void HView::linkPlainLayers(HView *other, LayerProperties *first, LayerProperties *second)
{
    const int firstKind = first->kindValue();
    const int secondKind = second->kindValue();
    const auto viewSpecific = [](int kind) { return kind == FrameExtractorLayerKind || kind == DataPositionLayerKind; };
    // Two layers with the same source path need no link here, unless one of them is of a
    // view-specific kind.
    if (first->source()->pathText() == second->source()->pathText() && !viewSpecific(firstKind)
        && !viewSpecific(secondKind))
        return;
    CursorMeasurements &follower = pointOf(*first, 0);
    CursorMeasurements &leader = pointOf(*second, 0);
    // One angular cursor of the two is enough: the beam index is linked and the axes of the views
    // are not compared.
    if (firstKind == angularCursorKind || secondKind == angularCursorKind) {
        linkIntParamValues(*follower.beamIndex(), *leader.beamIndex());
        addCoordinateLink(FocalLawAxisKind, second);
    } else {
        const int otherFirst = other->m_firstAxis.kind();
        const int otherSecond = other->m_secondAxis.kind();
        // Each axis of this view is judged on its own, so one may be linked while the other is
        // left as it is.
        for (const Axis *axis : {&m_firstAxis, &m_secondAxis}) {
            if (isShared(axis->kind(), otherFirst, otherSecond)) {
                axis->copyValue(leader, follower);
                addCoordinateLink(axis->kind(), second);
            }
        }
    }
    // This coordinate is copied in both cases, even when neither view shows it. If the loop has
    // already handled it, the copy is repeated but the link is still recorded once.
    Axis(SecondXAxisKind).copyValue(leader, follower);
    addCoordinateLink(SecondXAxisKind, second);
}

void HView::addCoordinateLink(int axisKind, LayerProperties *leader)
{
    // The file key is this view's own, because linkLayers looks up both layers in the same file;
    // unlinkLayer finds the link again by this key and the layer id.
    const CoordinateLink link{false, axisKind, m_fileKey, leader->layerId(), 0};
    if (!m_coordinateLinks.contains(link))
        m_coordinateLinks.append(link);
}
