/*
 * Builds the properties rows of one cursor as a list of parameter path strings. The public
 * function takes the parameter lock, registers the three groups, then passes a single list by
 * reference down to the helpers, which append in display order. Because they share that list, an
 * exception part-way leaves the rows already added in place. The layer kind is mapped to a row
 * set, and a switch on the set picks the readings of the cursor's points, axes or scan. A path
 * starting with ">" is nested under the latest file row, so the order of the appends decides the
 * grouping.
 */
#include "gui/rowlists/cursorpropertiesparamlist.h"

#include "gui/menudefinition/ensureparamlistentry.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scankindparam.h"
#include "config/views/dataviewparams.h"
#include "document/filelist.h"
#include "document/live/livedatasource.h"
#include "param/core/paramlocker.h"
#include "param/enums/layerkind.h"
#include "param/enums/scankind.h"
#include "support/hexception.h"
#include "support/logging.h"
#include "views/framework/axis.h"

#include <QCoreApplication>

#include <exception>

namespace hmi {
namespace gui {

// Appended to "files/" and the file id: for id "a" the first gives
// "files/a/misc/cursor_measures/@". The first three repeat the names in kCursorGroups, so a
// renamed group has to change in both places.
const char *const cursorMeasuresRowTail = "/misc/cursor_measures/@";
const char *const cursorSettingsRowTail = "/misc/cursor_settings/@";
const char *const cursorTriggerRowTail = "/misc/cursor_trigger/@";
const char *const cursorActionRowTail = "/action/deletecursor";

// File-local names, unique in a unity build.
namespace cursorrowsdetail {

using hmi::param::Param;

// Has to equal the context literal in the QT_TRANSLATE_NOOP entries of kCursorGroups, since Qt
// looks a translation up by context and source text together.
const char *const kCursorContext = "CursorPropertiesParamList";

// The rows that a layer kind selects below the measurements group.
enum class RowSet {
    // Leaves the measurements row in the list with nothing nested under it.
    None,
    OnePointOnAxes,
    BoxOnAxes,
    BoxScanOffsets,
    TwoPointGate,
    InterfaceGate,
    TwoPointsOnAxes,
    ThreePoints,
    BeamAndMetalPath,
    ScanOffsetAndStep,
    DepthAndScanOffset,
};

// A kind without a case here still gets its title, kind and measurements rows; only the readings
// are left out, and nothing is logged.
RowSet rowSetOf(int layerKind)
{
    switch (layerKind) {
    case CartesianLayerKind:
    case DataPositionLayerKind:
        return RowSet::OnePointOnAxes;
    case RectangleBoxLayerKind:
        return RowSet::BoxOnAxes;
    case AngularBoxLayerKind:
        return RowSet::BoxScanOffsets;
    case GateLayerKind:
        return RowSet::TwoPointGate;
    case InterfaceGateLayerKind:
        return RowSet::InterfaceGate;
    case FreehandLayerKind:
        return RowSet::TwoPointsOnAxes;
    case SegmentLayerKind:
        return RowSet::ThreePoints;
    case AngularLayerKind:
        return RowSet::BeamAndMetalPath;
    case FrameExtractorLayerKind:
        return RowSet::ScanOffsetAndStep;
    case HyperbolicLayerKind:
        return RowSet::DepthAndScanOffset;
    default:
        // The data layer, the spare kind, the curves (edited in their own
        // dialogs), the hover cursor and any later kind.
        return RowSet::None;
    }
}

// The default runs the other way from rowSetOf: a new kind has a colour row unless it is listed
// here.
bool hasColourRow(int layerKind)
{
    switch (layerKind) {
    case DataPositionLayerKind:
    case TcgCurveLayerKind:
    case DacCurveLayerKind:
    case DgsCurveLayerKind:
        return false;
    default:
        return true;
    }
}

// Collects the rows of one cursor.
class CursorRows
{
public:
    // The list, layer and scan are held by reference, so the object must not outlive them. The
    // scan kind is read from the argument and not from m_scan, which is initialised later because
    // members follow their declaration order.
    CursorRows(QStringList &rows, const QString &filePath, LayerProperties &layer, KindTaggedNode &scan)
        : m_rows(rows)
        , m_filePath(filePath)
        , m_layer(layer)
        , m_scanKindZero(scan.scanParameters()->scanKind()->currentKind() == BeamScanKind)
        , m_scan(scan)
    {
    }

    void append(RowSet set);

private:
    // The ">" goes in front of the full path, as in ">files/a/x". The node is dereferenced
    // directly, so it must not be null.
    void nested(const Param *node) { m_rows << QStringLiteral(">") + node->path(); }
    void fileRow(const char *tail) { m_rows << m_filePath + QLatin1String(tail); }
    CursorMeasurements &point(int index) const;
    // The beam index, or its angle on a scan of kind 0.
    const Param *beamReading(const CursorMeasurements &point) const
    {
        // The cast makes the conditional's type const Param *, to which the other branch converts.
        return m_scanKindZero ? static_cast<const Param *>(point.beamAngle()) : point.beamIndex();
    }
    const Axis &axis(int side) const;
    // The row of the point's coordinate along the axis; an axis that no
    // cursor shows is an internal error, logged with the text.
    void axisRow(int side, CursorMeasurements &point, const char *unknownAxisText);
    int axisKind(int side) const;

    void appendTwoPointGate();
    void appendInterfaceGate();

    // The caller's list. Rows are only ever appended to it, so what was added before a throw
    // survives.
    QStringList &m_rows;
    const QString m_filePath;
    LayerProperties &m_layer;
    const bool m_scanKindZero;
    KindTaggedNode &m_scan;
};

// Turns a missing point into an exception, so callers can use the reference without a check. The
// throw also ends the list: no later row of the cursor is added.
CursorMeasurements &CursorRows::point(int index) const
{
    CursorMeasurements *found = m_layer.point(index);
    if (!found) {
        throw HException(
            QCoreApplication::translate(kCursorContext, "the cursor %1 has no point %2").arg(m_layer.path()).arg(index),
            HException::MissingObject);
    }
    return *found;
}

// Side 1 is the first axis and any other value the second; callers pass 1 or 2. The cast yields
// null both for a null axis and for one of another type, so both cases throw.
const Axis &CursorRows::axis(int side) const
{
    const auto *found = dynamic_cast<const Axis *>(side == 1 ? m_layer.axes().first() : m_layer.axes().second());
    if (!found) {
        throw HException(
            QCoreApplication::translate(kCursorContext, "the cursor %1 has no display axes").arg(m_layer.path()),
            HException::MissingObject);
    }
    return *found;
}

int CursorRows::axisKind(int side) const
{
    return axis(side).kind();
}

// An unknown axis kind costs just this one row, and the caller goes on with the next. That differs
// from a missing point or axis, which throws and ends the list.
void CursorRows::axisRow(int side, CursorMeasurements &point, const char *unknownAxisText)
{
    const Axis &along = axis(side);
    const int kind = along.kind();
    // The range test relies on the order of the enumerators: a new axis kind has to lie between
    // these two to get a row.
    if (kind < XAxisKind || kind > PlainAxisKind) {
        logCritical(QLatin1String(unknownAxisText).arg(kind));
        return;
    }
    // The metal path, the beam reading (by the scan's kind), the reference
    // coordinates and the other readings, as the axis reads them.
    nested(along.valueNode(point));
}

void CursorRows::appendTwoPointGate()
{
    // Checked before the first append, so a layer of the wrong type adds none of the gate's rows
    // instead of half of them.
    auto *gate = dynamic_cast<TwoPointCursorProperties *>(&m_layer);
    if (!gate) {
        throw HException(QCoreApplication::translate(kCursorContext, "the gate %1 has no trigger").arg(m_layer.path()),
                         HException::MissingObject);
    }
    // No file row is written first: these four nest under the measurements row that appendRows
    // added just before.
    nested(point(0).ultrasoundPosition());
    nested(point(1).ultrasoundPosition());
    nested(m_layer.width());
    nested(point(0).amplitude());
    // Starts the settings group. Moving a nested row across this line or the trigger row below
    // moves it to another group on screen.
    fileRow(cursorSettingsRowTail);
    nested(m_layer.syncMode());
    nested(m_layer.syncOffset());
    nested(gate->triggeredBy());
    nested(m_layer.absoluteDetection());
    fileRow(cursorTriggerRowTail);
    nested(gate->secondChoice());
}

// Reads the scan's own parameters and no point of the cursor, so it works whatever points the
// layer has.
void CursorRows::appendInterfaceGate()
{
    const ScanConfig *scan = m_scan.scanParameters();
    nested(scan->iftGateStart());
    nested(scan->iftGateRange());
    nested(scan->iftGateThreshold());
}

// Each case ends in a return. A new RowSet value needs a case here, otherwise it silently adds
// nothing.
void CursorRows::append(RowSet set)
{
    switch (set) {
    case RowSet::None:
        return;
    case RowSet::OnePointOnAxes: {
        const char *const unknown = "Cursor rows: no row for an axis of kind %1 on a point cursor";
        axisRow(1, point(0), unknown);
        axisRow(2, point(0), unknown);
        // A metal path axis has already given this reading through axisRow. With one on either
        // side the cursor gets two rows, with none it gets three.
        if (axisKind(1) != MetalPathAxisKind && axisKind(2) != MetalPathAxisKind)
            nested(point(0).ultrasoundPosition());
        return;
    }
    case RowSet::BoxOnAxes: {
        const char *const unknown = "Cursor rows: no row for an axis of kind %1 on a box cursor";
        // Four rows, both coordinates of points 0 and 3, grouped by axis. An unknown kind on axis
        // 1 drops the first two and logs twice, while the axis 2 rows still follow.
        axisRow(1, point(0), unknown);
        axisRow(1, point(3), unknown);
        axisRow(2, point(0), unknown);
        axisRow(2, point(3), unknown);
        fileRow(cursorSettingsRowTail);
        nested(m_layer.absoluteDetection());
        return;
    }
    case RowSet::BoxScanOffsets:
        // Uses no axis, so this box needs no display axes, unlike BoxOnAxes.
        nested(point(0).probeScanOffset());
        nested(point(3).probeScanOffset());
        fileRow(cursorSettingsRowTail);
        nested(m_layer.absoluteDetection());
        return;
    case RowSet::TwoPointGate:
        appendTwoPointGate();
        return;
    case RowSet::InterfaceGate:
        appendInterfaceGate();
        return;
    case RowSet::TwoPointsOnAxes:
        // Goes point by point with axis 2 first, so the order is point 0 on axes 2 and 1, then
        // point 1 on axes 2 and 1.
        for (int index : {0, 1}) {
            nested(axis(2).valueNode(point(index)));
            nested(axis(1).valueNode(point(index)));
        }
        nested(m_layer.length());
        return;
    case RowSet::ThreePoints:
        // Point 0 gives all three readings. Point 1 is read only for its sample and point 2 only
        // for its beam, which makes five rows.
        nested(point(0).amplitude());
        nested(point(0).sampleIndex());
        nested(point(1).sampleIndex());
        nested(beamReading(point(0)));
        nested(beamReading(point(2)));
        return;
    case RowSet::BeamAndMetalPath:
        nested(beamReading(point(0)));
        nested(point(0).ultrasoundPosition());
        return;
    case RowSet::ScanOffsetAndStep:
        nested(point(0).probeScanOffset());
        nested(point(0).scanStep());
        return;
    case RowSet::DepthAndScanOffset:
        nested(point(0).referenceCoordinates()->reading(2));
        nested(point(0).probeScanOffset());
        return;
    }
}

struct CursorGroup
{
    const char *name;
    const char *caption;
};

// The macro only marks the captions for extraction. They are translated at each call, in the
// language installed at that time.
const CursorGroup kCursorGroups[] = {
    {"cursor_measures", QT_TRANSLATE_NOOP("CursorPropertiesParamList", "Measurements")},
    {"cursor_settings", QT_TRANSLATE_NOOP("CursorPropertiesParamList", "Settings")},
    {"cursor_trigger", QT_TRANSLATE_NOOP("CursorPropertiesParamList", "Trigger")},
};

// The scan that the layer's data source shows; null when the source names
// no data view or the view shows no scan.
KindTaggedNode *resolvedScan(const LayerProperties &layer)
{
    // The view is asked for only once the source has a target. A null result is no error: the list
    // then simply has no readings.
    if (!layer.source()->target())
        return nullptr;
    DataViewParams *view = layer.sourceView();
    return view ? view->scan() : nullptr;
}

void appendRows(QStringList &rows, const QString &fileId, const QString &cursorId)
{
    FileList *files = fileList();
    if (!files)
        throw HException(QCoreApplication::translate(kCursorContext, "no file is open"), HException::MissingObject);
    auto *file = static_cast<FileNode *>(files->child(fileId));
    // Null and a node that is no layer both give a null pointer here and end in the throw below.
    auto *layer = dynamic_cast<LayerProperties *>(file->liveDataSource()->findCursor(cursorId));
    if (!layer) {
        throw HException(
            QCoreApplication::translate(kCursorContext, "the cursor %1 of file %2 has no layer").arg(cursorId, fileId),
            HException::MissingObject);
    }
    const QString filePath = QStringLiteral("files/") + fileId;
    rows << layer->title()->path() << layer->kindLeaf()->path();
    const int kind = layer->kindValue();
    if (hasColourRow(kind))
        rows << layer->color()->path();
    // Written before the scan is resolved, so the group shows even without readings, and it has to
    // be the last file row when append starts.
    rows << filePath + QLatin1String(cursorMeasuresRowTail);
    if (KindTaggedNode *scan = resolvedScan(*layer))
        CursorRows(rows, filePath, *layer, *scan).append(rowSetOf(layer->kindValue()));
}

} // namespace cursorrowsdetail

using namespace cursorrowsdetail;

QStringList cursorPropertiesParamList(const QString &fileId, const QString &cursorId)
{
    // Declared outside the try block, so the lock is held until the function returns, also while
    // an error is logged.
    hmi::param::ParamLocker locker;
    QStringList rows;
    try {
        // The group entries come before the rows that refer to them.
        for (const CursorGroup &group : kCursorGroups)
            ensureParamListEntry(fileId, QLatin1String(group.name),
                                 QCoreApplication::translate(kCursorContext, group.caption), true);
        appendRows(rows, fileId, cursorId);
        // Reached only when nothing threw. For a gate whose point 1 is missing, the list stops
        // after title, kind, colour, measurements row and the position of point 0: five rows and
        // no action.
        rows << QStringLiteral("files/") + fileId + QLatin1String(cursorActionRowTail);
    } catch (const HException &error) {
        logWarning(QCoreApplication::translate(kCursorContext, "The cursor properties are incomplete: %1")
                       .arg(error.message()));
    } catch (const std::exception &) {
        logError(QCoreApplication::translate(kCursorContext, "The cursor properties failed on an unexpected error"));
    }
    return rows;
}

} // namespace gui
} // namespace hmi
