// The readings that a cursor publishes in its file's list of derived nodes:
// its own committed first point's readings, and the distances between it
// and every compatible cursor of the file.
#include "views/cursors/hviewcursor.h"

#include "views/framework/hview.h"

#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/layers/absdifferencereading.h"
#include "config/layers/axiskindid.h"
#include "config/layers/boundedcursorparams.h"
#include "config/layers/coordinatereadings.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layeraxis.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/values/derivedleaf.h"

#include "param/enums/layerkind.h"
#include "support/hexception.h"
#include "support/logging.h"

using hmi::param::Param;
using hmi::param::ParamLocker;

namespace {

// Between the two layer names of a pair.
const char *const pairSeparator = "-";
// The marks that tell the reading of a distance.
const QChar alongFirstAxis(0x21D2);
const QChar alongThirdAxis(0x21D3);
const QChar alongPath(0x21D8);
// This mark is two characters, the arrow of alongThirdAxis followed by U+22BB, so the labels of a
// third-axis reading and of a depth reading differ only in that last character. A QChar holds a
// single UTF-16 unit, so this one has to be a QString, and Difference::mark is a QString for the
// same reason.
const QString depthFold = QString(QChar(0x21D3)) + QChar(0x22BB);
// After the layer's name in the labels of a single point's own readings.
const QString pointMarker = QString(QChar(' ')) + QChar(0x25CF);
// A point that is none of its layer's points: a held peak, or another found
// point; in names, then in labels.
const char *const heldPeakPath = "heldPeak";
// Entry 0 ends a node name and has no blank, entry 1 ends a label. pointNames chooses one of the
// two arrays and reads both entries, so the arrays must keep the same order.
const char *const heldRole[] = {"_held", " held"};
const char *const foundRole[] = {"_found", " found"};

// The answer has two uses: createOwnReadings adds pointMarker to the labels of these kinds, and
// createPairMeasurements compares only these kinds with one another by their point 0. A kind added
// here gets both.
bool isPointCursorKind(int kind)
{
    return kind == CartesianLayerKind || kind == HyperbolicLayerKind || kind == DataPositionLayerKind;
}

QString layerNameOf(const LayerProperties &layer)
{
    return layer.shortText()->valueText();
}

// The name and the label of a point in a pair: its layer's name, and its
// role when it is none of the layer's points.
QPair<QString, QString> pointNames(CursorMeasurements *point)
{
    const QString name = layerNameOf(*LayerProperties::enclosing(point));
    // An index of -1 means that the point is not in the layer's list of points. For a layer called
    // G1, a point with heldPeak in its path gives G1_held and "G1 held", another outside point
    // gives G1_found and "G1 found", and a point of the list gives G1 twice.
    if (LayerProperties::indexInLayer(point) != -1)
        return {name, name};
    const char *const *role = point->path().contains(QLatin1String(heldPeakPath)) ? heldRole : foundRole;
    return {name + QLatin1String(role[0]), name + QLatin1String(role[1])};
}

// One distance of a pair: which reading, the node's class, its name suffix
// and its label text.
enum class DifferenceClass {
    axis,
    path,
    amplitude,
    focalLaw
};
// The reading is a function pointer so that one row can be applied to both points of a pair. A
// full label is the pair's label, then labelText, then mark, with nothing put between them, which
// is why a text that is followed by a mark ends in a blank.
struct Difference
{
    Param *(*reading)(const CursorMeasurements &);
    DifferenceClass nodeClass;
    const char *nameSuffix;
    const char *labelText;
    QString mark;
};

Param *firstAxisReading(const CursorMeasurements &point)
{
    return point.dataCoordinates()->first();
}
Param *secondAxisReading(const CursorMeasurements &point)
{
    return point.dataCoordinates()->second();
}
Param *thirdAxisReading(const CursorMeasurements &point)
{
    return point.dataCoordinates()->third();
}
Param *depthReading(const CursorMeasurements &point)
{
    return point.depth();
}
Param *pathReading(const CursorMeasurements &point)
{
    return point.ultrasoundPosition();
}
Param *amplitudeReading(const CursorMeasurements &point)
{
    return point.amplitude();
}
Param *focalLawReading(const CursorMeasurements &point)
{
    return point.beamIndex();
}
Param *scanPositionReading(const CursorMeasurements &point)
{
    return point.scanPosition();
}
Param *indexPositionReading(const CursorMeasurements &point)
{
    return point.indexPosition();
}

// The distances of each axis kind, 0 to 8; the plain axis has none.
QList<Difference> differencesAlong(int axisKind)
{
    // The suffixes must differ between the cases. createPairMeasurements asks for both axes of a
    // cursor, and a second row with a suffix already used for the pair would produce an existing
    // name and be skipped.
    switch (axisKind) {
    case XAxisKind:
        return {{firstAxisReading, DifferenceClass::axis, "_dx", " distance ", alongFirstAxis}};
    case YAxisKind:
        return {{secondAxisReading, DifferenceClass::axis, "_dy", " distance along y", QString()}};
    // A Z axis is the one kind with two rows: the pair A-B gets the nodes A-B_dz and A-B_dd from a
    // single call of createAxisDifference.
    case ZAxisKind:
        return {{thirdAxisReading, DifferenceClass::axis, "_dz", " distance ", alongThirdAxis},
                {depthReading, DifferenceClass::axis, "_dd", " distance ", depthFold}};
    case FocalLawAxisKind:
        return {{focalLawReading, DifferenceClass::focalLaw, "_dl", " law difference", QString()}};
    case MetalPathAxisKind:
        return {{pathReading, DifferenceClass::path, "_dp", " distance ", alongPath}};
    case AmplitudeAxisKind:
        return {{amplitudeReading, DifferenceClass::amplitude, "_da", " amplitude difference", QString()}};
    case SecondYAxisKind:
        return {{scanPositionReading, DifferenceClass::axis, "_ds", " scan distance", QString()}};
    case SecondXAxisKind:
        return {{indexPositionReading, DifferenceClass::axis, "_di", " index distance", QString()}};
    // PlainAxisKind passes the range check in createAxisDifference and ends here. The empty list
    // makes the loop there run zero times, so nothing is created and nothing is logged.
    default:
        return {};
    }
}

Param *makeDifference(DifferenceClass nodeClass, hmi::param::ParamList *list, const QString &name, Param *first,
                      Param *second, const QString &label)
{
    // The four classes take the same arguments, so the node class of a table row is all that
    // decides between them. The callers append the result without testing it, so a new enumerator
    // needs its own case here.
    switch (nodeClass) {
    case DifferenceClass::axis:
        return new AxisDifferenceReading(list, name, first, second, label);
    case DifferenceClass::path:
        return new PathDifferenceReading(list, name, first, second, label);
    case DifferenceClass::amplitude:
        return new AmplitudeDifferenceReading(list, name, first, second, label);
    case DifferenceClass::focalLaw:
        return new FocalLawDifferenceReading(list, name, first, second, label);
    }
    return nullptr;
}

// The committed second found point of a gate: its held crossing.
CursorMeasurements *heldCrossingOf(TwoPointCursorProperties &layer)
{
    return layer.firstPoint();
}

} // namespace

// The list belongs to the file and is shared by its cursors. A cursor therefore remembers the
// nodes it made in m_derivedNodes and removes only those.
hmi::param::ParamList *HViewCursor::derivedNodeList() const
{
    return m_ptrView->fileNode()->excludedList();
}

void HViewCursor::removeDerivedNodes()
{
    // A cursor that has published nothing leaves the list alone, without a snapshot or a commit.
    if (m_derivedNodes.isEmpty())
        return;
    try {
        ParamLocker locker;
        hmi::param::ParamList *list = derivedNodeList();
        list->takeSnapshot();
        while (!m_derivedNodes.isEmpty()) {
            // The pointer leaves m_derivedNodes before the removal is tried, so a node whose
            // removal throws is not tried again by the next call. A node that is no longer a child
            // of the list is just forgotten.
            Param *node = m_derivedNodes.takeFirst();
            if (node && node->parentParam() == list)
                list->remove(node);
        }
        list->commitStructure();
    } catch (const HException &error) {
        m_derivedNodes.clear();
        logError(QStringLiteral("Cursor %1 of file %2 cannot remove its derived readings: %3")
                     .arg(m_id, m_ptrView->fileKey(), error.message()));
    }
}

void HViewCursor::rebuildDerivedNodes()
{
    // One transaction: the list's observers see the rebuild as one change.
    ParamLocker transaction;
    // The old nodes must go first. The new ones take the same names, and the pair creation skips a
    // name that the list still holds, so without this step the old pair readings would stay in
    // place. The lockers inside the called methods nest within the transaction.
    removeDerivedNodes();
    try {
        ParamLocker locker;
        hmi::param::ParamList *list = derivedNodeList();
        list->takeSnapshot();
        try {
            createOwnReadings(*list);
        } catch (const HException &) {
            // The nodes made so far stay, and the list says so once.
            list->commitStructure();
            // The rethrow carries the failure to the outer handler, which logs it once. The commit
            // has been done by then, so each snapshot taken here is followed by one commit on
            // either path.
            throw;
        }
        list->commitStructure();
    } catch (const HException &error) {
        logError(QStringLiteral("Cursor %1 of file %2 cannot publish its readings: %3")
                     .arg(m_id, m_ptrView->fileKey(), error.message()));
        // A cursor that could not publish its own readings gets no pair readings either.
        return;
    }
    createPairMeasurements();
}

void HViewCursor::createOwnReadings(hmi::param::ParamList &list)
{
    const LayerProperties *own = layer();
    // A missing layer is an error here, while createPairMeasurements returns silently for one. In
    // a rebuild this method runs first, so the loss has already been logged by its caller.
    if (!own)
        throw HException(QStringLiteral("the layer %1 is gone").arg(m_id), HException::MissingObject);
    const QString name = layerNameOf(*own);
    // A single point of a point cursor says so in every label.
    const QString label = isPointCursorKind(m_kind) && shapeMode() == 1 ? name + pointMarker : name;
    // The readings come from the layer's held peak and not from one of its listed points. Each row
    // passes a parameter of that peak as the source of a new leaf, not a number read now.
    CursorMeasurements *held = own->heldPeak();
    struct Row
    {
        bool wanted;
        Param *source;
        const char *nameSuffix;
        QString label;
    };
    const int viewType = m_ptrView->viewTypeId();
    // Types 5 and 11 to 16 get no amplitude node: 10 and 17 pass the test, 11 and 16 do not. The
    // position rows do not depend on the view type.
    const bool amplitudeShown = viewType != 5 && (viewType < 11 || viewType > 16);
    const QString position = QStringLiteral(" position ");
    // Gates and curves find an echo whose second value they keep.
    const bool secondValueKept = m_kind == GateLayerKind || m_kind == DacCurveLayerKind || m_kind == DgsCurveLayerKind;
    const Row rows[] = {
        {amplitudeShown, held->amplitude(), "_amplitude", QStringLiteral(" amplitude")},
        {secondValueKept, held->secondValue(), "_relative", QStringLiteral(" relative amplitude")},
        {true, held->dataCoordinates()->third(), "_z", position + alongThirdAxis},
        {true, held->depth(), "_depth", position + depthFold},
        {true, held->ultrasoundPosition(), "_path", position + alongPath},
        {true, held->dataCoordinates()->first(), "_x", position + alongFirstAxis},
    };
    // The marker goes into labels only. For a point cursor called C1 with a single point, the last
    // row gives the name C1_x and the label "C1 ● position ⇒", so names stay the same when the
    // number of points changes.
    for (const Row &row : rows) {
        if (row.wanted)
            m_derivedNodes.append(new hmi::param::DerivedReadingLeaf(&list, name + QLatin1String(row.nameSuffix),
                                                                     row.source, label + row.label, true, true));
    }
}

void HViewCursor::createPairMeasurements()
{
    ParamLocker locker;
    hmi::param::ParamList *list = derivedNodeList();
    LayerProperties *own = layer();
    if (!own)
        return;
    // Distances are taken only between cursors whose layers have the same source value. Both
    // branches below test it, and both use the object name to leave out this cursor's own layer.
    const QString source = own->source()->value();
    const QList<Param *> layers = m_ptrView->fileNode()->liveDataSource()->cursors()->children();
    if (m_kind == GateLayerKind) {
        // The gate branch puts one snapshot and one commit around all its pairs. The point branch
        // has none, because createAxisDifference brackets its own changes. A failure inside a pair
        // is caught within the loop, so the commit after it is still reached.
        list->takeSnapshot();
        // A gate that cannot be measured against costs its own pair only.
        for (Param *node : layers) {
            auto *other = dynamic_cast<LayerProperties *>(node);
            if (!other || other->kindValue() != GateLayerKind || other->source()->value() != source
                || other->objectName() == m_id)
                continue;
            try {
                createGateDifferences(*own, *other);
            } catch (const HException &error) {
                logError(QStringLiteral("Cursor %1 of file %2 cannot measure against the gate %3: %4")
                             .arg(m_id, m_ptrView->fileKey(), other->objectName(), error.message()));
            } catch (const std::exception &error) {
                logError(
                    QStringLiteral("Cursor %1 of file %2 cannot measure against the gate %3: %4")
                        .arg(m_id, m_ptrView->fileKey(), other->objectName(), QString::fromLocal8Bit(error.what())));
            }
        }
        list->commitStructure();
        return;
    }
    // A point cursor measures along its own two axes, so it needs both of them. The other cursor's
    // axes are not asked for; only its point 0 is used.
    if (!isPointCursorKind(m_kind) || !own->axes().first() || !own->axes().second())
        return;
    CursorMeasurements *p = own->point(0);
    for (Param *node : layers) {
        auto *other = dynamic_cast<LayerProperties *>(node);
        if (!other || !isPointCursorKind(other->kindValue()) || other->source()->value() != source
            || other->objectName() == m_id)
            continue;
        CursorMeasurements *q = other->point(0);
        if (!p || !q)
            continue;
        createAxisDifference(own->axes().first()->kind(), p, q);
        createAxisDifference(own->axes().second()->kind(), p, q);
    }
}

void HViewCursor::createGateDifferences(LayerProperties &own, LayerProperties &other)
{
    auto *gatePtr = dynamic_cast<TwoPointCursorProperties *>(&own);
    auto *partnerPtr = dynamic_cast<TwoPointCursorProperties *>(&other);
    // The kind value alone does not prove the class, so both layers are cast and checked before
    // use. The message names this cursor's layer if its cast failed, otherwise the partner's. The
    // caller catches the exception and goes on with the next gate.
    if (!gatePtr || !partnerPtr)
        throw HException(QStringLiteral("the layer %1 is of the gate kind but holds no gate's two points")
                             .arg(layerNameOf(gatePtr ? other : own)),
                         HException::MissingElement);
    TwoPointCursorProperties &gate = *gatePtr;
    TwoPointCursorProperties &partner = *partnerPtr;
    hmi::param::ParamList *list = derivedNodeList();
    const QString a = layerNameOf(own);
    const QString b = layerNameOf(other);
    // Sorting the two names gives both gates the same pair name, whichever of them runs this. The
    // comparison goes by character: Gate10 comes before Gate2, so the pair is Gate10-Gate2 from
    // either side.
    const QString pair =
        QString::compare(a, b) < 0 ? a + QLatin1String(pairSeparator) + b : b + QLatin1String(pairSeparator) + a;
    struct Row
    {
        CursorMeasurements *mine;
        CursorMeasurements *theirs;
        Param *(*reading)(const CursorMeasurements &);
        DifferenceClass nodeClass;
        const char *nameSuffix;
        QString label;
    };
    const QString first = QStringLiteral(" first point ");
    const QString second = QStringLiteral(" second point ");
    const Row rows[] = {
        {gate.heldPeak(), partner.heldPeak(), amplitudeReading, DifferenceClass::amplitude, "_amplitude",
         QStringLiteral(" amplitude difference")},
        {gate.heldPeak(), partner.heldPeak(), thirdAxisReading, DifferenceClass::axis, "_z1", first + alongThirdAxis},
        {gate.heldPeak(), partner.heldPeak(), depthReading, DifferenceClass::axis, "_depth1", first + depthFold},
        {gate.heldPeak(), partner.heldPeak(), pathReading, DifferenceClass::path, "_path1", first + alongPath},
        {gate.heldPeak(), partner.heldPeak(), firstAxisReading, DifferenceClass::axis, "_x1", first + alongFirstAxis},
        {heldCrossingOf(gate), heldCrossingOf(partner), thirdAxisReading, DifferenceClass::axis, "_z2",
         second + alongThirdAxis},
        {heldCrossingOf(gate), heldCrossingOf(partner), depthReading, DifferenceClass::axis, "_depth2",
         second + depthFold},
        {heldCrossingOf(gate), heldCrossingOf(partner), pathReading, DifferenceClass::path, "_path2",
         second + alongPath},
        {heldCrossingOf(gate), heldCrossingOf(partner), firstAxisReading, DifferenceClass::axis, "_x2",
         second + alongFirstAxis},
    };
    for (const Row &row : rows) {
        const QString name = pair + QLatin1String(row.nameSuffix);
        // Both gates of a pair run the creation: the first one makes the
        // nodes.
        if (list->hasChild(name))
            continue;
        // The node is recorded with the cursor that created it. The partner finds the name taken
        // and records nothing, so only this cursor's removeDerivedNodes takes the node out of the
        // list.
        m_derivedNodes.append(makeDifference(row.nodeClass, list, name, row.reading(*row.theirs),
                                             row.reading(*row.mine), pair + row.label));
    }
}

void HViewCursor::createAxisDifference(const int &axisKind, CursorMeasurements *thisPoint,
                                       CursorMeasurements *otherPoint)
{
    ParamLocker locker;
    // The check comes before the snapshot, so a kind outside the range leaves the list untouched.
    // It is logged as critical, while a failure during the creation is logged as an ordinary
    // error.
    if (axisKind < XAxisKind || axisKind > PlainAxisKind) {
        logCritical(QStringLiteral("Cursor %1 of file %2 measures along axis kind %3, which does not exist")
                        .arg(m_id, m_ptrView->fileKey())
                        .arg(axisKind));
        return;
    }
    hmi::param::ParamList *list = derivedNodeList();
    list->takeSnapshot();
    try {
        QPair<QString, QString> first = pointNames(thisPoint);
        QPair<QString, QString> second = pointNames(otherPoint);
        CursorMeasurements *firstPoint = thisPoint;
        CursorMeasurements *secondPoint = otherPoint;
        // Names and points are swapped together, so the first operand belongs to the first name in
        // the label. With this point in P2 and the other in P1, the pair becomes P1-P2 and P1's
        // reading is passed first. Either cursor of the pair gets the same order.
        if (QString::compare(first.first, second.first) >= 0) {
            std::swap(first, second);
            std::swap(firstPoint, secondPoint);
        }
        const QString pairName = first.first + QLatin1String(pairSeparator) + second.first;
        const QString pairLabel = first.second + QLatin1String(pairSeparator) + second.second;
        for (const Difference &difference : differencesAlong(axisKind)) {
            const QString name = pairName + QLatin1String(difference.nameSuffix);
            if (list->hasChild(name))
                continue;
            m_derivedNodes.append(makeDifference(difference.nodeClass, list, name, difference.reading(*firstPoint),
                                                 difference.reading(*secondPoint),
                                                 pairLabel + QLatin1String(difference.labelText) + difference.mark));
        }
    } catch (const HException &error) {
        logError(QStringLiteral("Cursor %1 of file %2 cannot measure along axis kind %3: %4")
                     .arg(m_id, m_ptrView->fileKey())
                     .arg(axisKind)
                     .arg(error.message()));
    }
    // This is reached after a caught failure too, so the nodes made before it are committed and
    // the snapshot does not stay open.
    list->commitStructure();
}
