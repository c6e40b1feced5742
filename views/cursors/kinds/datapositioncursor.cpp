/*
 * Places a crosshair on the data position and paints it. The place comes from up to three sources:
 * the data position cursor of the view that this one was extracted from, an angular cursor that
 * gives the x, and a default for a layer that has not been moved. attach and followLinks apply the
 * first two in that order, while changes of axes or display ask for the default, which leaves
 * alone the axes that the others supply. draw prepares the pixel position again and then paints it
 * under the cursor lock.
 */
#include "views/cursors/kinds/datapositioncursor.h"
#include "views/cursors/cursorfailuretext.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/cursors/kinds/angularcursor.h"
#include "views/framework/axis.h"
#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/viewappearance.h"

#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/layers/axiskindid.h"
#include "config/layers/axispair.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/scan/scanlist.h"
#include "config/views/valuetransform.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

using hmi::param::ParamLocker;

namespace {

// The data position lies along these axes: a default place leaves them.
bool dataPositionAxis(const LayerAxis *axis)
{
    // A null axis answers false, so callers that go on to use the axis must have tested it first,
    // as placeAtDefault does.
    return axis && (axis->kind() == SecondYAxisKind || axis->kind() == SecondXAxisKind);
}

} // namespace

DataPositionCursor::DataPositionCursor(int layerId, HView *view, const AxisPair &axes)
    : CartesianCursor(layerId, view, axes, dataPositionKind)
{
    setSingleLine(true);
}

DataPositionCursor::~DataPositionCursor() = default;

void DataPositionCursor::registerKind()
{
    HViewCursorManager::registerKind(dataPositionKind, [](HView *view, int layerId, const AxisPair &axes) {
        return new DataPositionCursor(layerId, view, axes);
    });
}

void DataPositionCursor::attach(HViewCursorManager &manager)
{
    CartesianCursor::attach(manager);
    // The source cursor goes first. Both steps can copy an x, and the later copy, that of the
    // angular cursor, is the one that has to stand.
    followSourceCursor();
    followAngularCursor();
}

void DataPositionCursor::followLinks()
{
    followViewLinks();
    followSourceCursor();
    followAngularCursor();
}

void DataPositionCursor::prepare()
{
    // The view's pixel of a point takes the view lock, which comes before
    // the parameter lock that the crosshair's rebuild holds.
    HViewLock viewLock(view());
    CartesianCursor::prepare();
}

void DataPositionCursor::draw(QPainter *painter)
{
    Q_ASSERT_X(view(), "DataPositionCursor::draw", "a cursor without its view");
    const ViewAppearance &appearance = viewAppearance();
    // Set before prepare, so that a rebuild of the crosshair works with the present appearance.
    m_targetPixelSize = appearance.targetPixelSize;
    prepare();
    // The focus is read in a block of its own, so the parameter lock is released before the cursor
    // lock is taken below. A cursor without a layer counts as unfocused.
    bool focused = false;
    try {
        ParamLocker locker;
        const LayerProperties *own = layer();
        focused = own && own->focused()->value();
    } catch (...) {
        // A layer that cannot be read is drawn as one without the focus.
    }
    // Held until the painting ends, so the pixel position read below belongs to one state. The
    // locks that prepare and the focus block took for themselves are released by now.
    const QMutexLocker guard = lockCursor(this);
    painter->save();
    painter->setBrush(Qt::NoBrush);
    // QColor::fromRgb ignores the alpha bits, so the colour constants give opaque pens although
    // their top byte is zero.
    QPen pen(QColor::fromRgb(focused ? m_color : unfocusedEdgeColor), appearance.cursorLineWidth, Qt::SolidLine);
    painter->setPen(pen);
    // Difference mode paints the distance between pen and picture. The grey 0xAA turns white into
    // 0x55 and black into 0xAA, so the edges show on light and dark data alike. A focused cursor
    // keeps the default mode and its plain colour.
    if (!focused)
        painter->setCompositionMode(QPainter::CompositionMode_Difference);
    const int x = m_pixelPos[0].x();
    const int y = m_pixelPos[0].y();
    const QSize size = view()->pixelSize();
    // The edges lie one pixel to either side of the core: for x = 100 they run at 99 and 101, and
    // the core drawn later fills 100.
    painter->drawLine(x - 1, 0, x - 1, size.height());
    painter->drawLine(x + 1, 0, x + 1, size.height());
    painter->drawLine(0, y + 1, size.width(), y + 1);
    painter->drawLine(0, y - 1, size.width(), y - 1);
    // The painter holds a copy of the pen, so the new colour takes effect only with another
    // setPen. The core uses difference mode with or without the focus: 0x22 turns white into 0xDD,
    // which keeps the picture under it readable.
    pen.setColor(QColor::fromRgb(coreColor));
    painter->setPen(pen);
    painter->setCompositionMode(QPainter::CompositionMode_Difference);
    painter->drawLine(x, 0, x, size.height());
    painter->drawLine(0, y, size.width(), y);
    painter->restore();
}

void DataPositionCursor::onAxesChanged()
{
    placeAtDefault();
}

void DataPositionCursor::onDisplayChanged()
{
    placeAtDefault();
}

// Has an effect only while movedLeaf is false. A write here sets it, so later changes of axes or
// display leave a placed cursor alone. If neither axis is to be written, the leaf stays false and
// the next change runs through here again.
void DataPositionCursor::placeAtDefault()
{
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        if (!own || own->movedLeaf()->value())
            return;
        CursorMeasurements *point = own->point(0);
        const LayerAxis *first = own->axes().first();
        const LayerAxis *second = own->axes().second();
        if (!point || !first || !second)
            throw HException(QStringLiteral("its layer has no point on two axes"), HException::MissingObject);
        ValueTransform side1;
        ValueTransform side2;
        view()->setupAxisTransform(side1, 1);
        view()->setupAxisTransform(side2, 2);
        // The fraction is taken of the transform's whole span and turned into a value of the axis;
        // 0.5 would ask for the middle of the side.
        double a = side1.forward(centreFraction * HView::axisTransformSpan);
        double b = side2.forward(centreFraction * HView::axisTransformSpan);
        // Works on both values together, so both are computed even when only one of them is
        // written.
        applyViewValueOffsets(point, a, b);
        // An x that an angular cursor gives is left to it: a write here
        // would move the angular cursor.
        const bool xFollowed = angularLeader() != nullptr;
        const auto placed = [xFollowed](const LayerAxis *axis) {
            return !dataPositionAxis(axis) && !(xFollowed && axis->kind() == XAxisKind);
        };
        // The second side first: the first write marks the layer placed.
        if (placed(second))
            second->setValue(*point, b);
        if (placed(first))
            first->setValue(*point, a);
    } catch (const std::exception &error) {
        logError(QStringLiteral("Data position cursor %1 of view %2 was not placed: %3")
                     .arg(id(), view()->viewKey(), cursorFailureText(error)));
    }
}

void DataPositionCursor::followSourceCursor()
{
    try {
        ParamLocker locker;
        LayerProperties *own = layer();
        // The cast gives null unless the view takes its data from a layer, and then there is no
        // source cursor to follow.
        const auto *source = dynamic_cast<const LayerProperties *>(view()->dataSourceNode());
        if (!own || !source)
            return;
        const QString sourcePath = source->source()->targetName();
        // The source layer has the same source as this one, so there is no other view whose
        // position could be taken over.
        if (sourcePath == own->source()->targetName())
            return;
        hmi::param::ParamList *list = layerList();
        for (int i = 0; i < list->childCount(); ++i) {
            auto *other = dynamic_cast<LayerProperties *>(list->childAt(i));
            if (!other || other == own || other->kindValue() != dataPositionKind
                || other->source()->targetName() != sourcePath)
                continue;
            CursorMeasurements *leader = other->point(0);
            CursorMeasurements *follower = own->point(0);
            if (!leader || !follower)
                throw HException(QStringLiteral("layer %1 or %2 has no point").arg(other->objectName(), id()),
                                 HException::MissingObject);
            // The layer's own axes are added only when their kind is not in the list yet, so no
            // kind is copied twice. Own axes of depth and x, for example, add only the x to the
            // three kinds.
            std::vector<int> kinds{SecondYAxisKind, SecondXAxisKind, ZAxisKind};
            for (const LayerAxis *axis : {own->axes().first(), own->axes().second()}) {
                if (axis && std::find(kinds.cbegin(), kinds.cend(), axis->kind()) == kinds.cend())
                    kinds.push_back(axis->kind());
            }
            for (int kind : kinds)
                Axis(TenWayChoice(kind)).copyValue(*leader, *follower);
            // The first match settles it; a further one would overwrite the values just copied.
            return;
        }
    } catch (const std::exception &error) {
        logWarningPrintf("[%s] Data position cursor %s of view %s does not follow its source: %s",
                         currentThreadLogName(), qPrintable(id()), qPrintable(view()->viewKey()),
                         qPrintable(cursorFailureText(error)));
    }
}

// placeAtDefault and followAngularCursor both ask here, so they agree on whether the x belongs to
// an angular cursor. The cheap test of the view type comes before the walk through the tree.
LayerProperties *DataPositionCursor::angularLeader()
{
    const int type = view()->viewTypeId();
    if (type != sectorialViewType && type != trueDepthSectorialViewType)
        return nullptr;
    LayerProperties *own = layer();
    auto *scan = dynamic_cast<KindTaggedNode *>(view()->fileNode()->configRoot()->scans()->child(view()->scanKey()));
    if (!own || !scan)
        return nullptr;
    ScanConfig *config = scan->scanParameters();
    // A start path of 0.0 passes and one of 0.5 does not, while rounding noise below the tolerance
    // still counts as 0.
    if (config->scanKind()->currentKind() != SecondaryTfmScanKind
        || std::abs(config->startPath()->variantValue().toDouble()) > probeStartTolerance)
        return nullptr;
    const QString sourcePath = own->source()->targetName();
    hmi::param::ParamList *list = layerList();
    for (int i = 0; i < list->childCount(); ++i) {
        auto *angular = dynamic_cast<LayerProperties *>(list->childAt(i));
        if (angular && angular->kindValue() == AngularCursor::kind && angular->source()->targetName() == sourcePath)
            return angular;
    }
    return nullptr;
}

void DataPositionCursor::followAngularCursor()
{
    try {
        ParamLocker locker;
        LayerProperties *angular = angularLeader();
        if (!angular)
            return;
        CursorMeasurements *leader = angular->point(0);
        // layer() needs no test here: angularLeader returns null when the cursor has no layer.
        CursorMeasurements *follower = layer()->point(0);
        if (!leader || !follower)
            throw HException(QStringLiteral("layer %1 or %2 has no point").arg(angular->objectName(), id()),
                             HException::MissingObject);
        // Copies the x alone, so the position along the other axes stays as the source cursor or
        // the default left it.
        Axis(XAxisKind).copyValue(*leader, *follower);
    } catch (const std::exception &error) {
        logWarningPrintf("[%s] Data position cursor %s of view %s does not follow the angular cursor: %s",
                         currentThreadLogName(), qPrintable(id()), qPrintable(view()->viewKey()),
                         qPrintable(cursorFailureText(error)));
    }
}
