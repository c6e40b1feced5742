// The parameter observers of the base view: what each change flag watches
// and which handler its change signal reaches.
#include "views/framework/hview.h"

#include "document/filenode.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/part/partconfig.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramexception.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <memory>

using hmi::param::ParamLocker;

namespace hviewobservers {

// The flags whose handlers exist, in the order they are connected, with the
// slot each reaches.
struct FlagConnection
{
    int flag;
    const char *slot;
};
constexpr int paletteFlag = 6;
const FlagConnection flagConnections[] = {
    {HView::renderRequestFlag, SLOT(renderRequestFlagRaised())},
    {HView::partValuesFlag, SLOT(partValuesFlagRaised())},
    {paletteFlag, SLOT(applyPaletteOptions())},
};

// The palette options that applyPaletteOptions reads.
const char *const paletteOptionKeys[] = {dataviewoptionkeys::palette, dataviewoptionkeys::lowThresholdBase,
                                         dataviewoptionkeys::highThresholdBase};

// The axis kinds whose coordinates a configuration-only file's view does not
// follow through its rendering flag: second y, second x and plain.
constexpr int secondYKind = 6;
constexpr int secondXKind = 7;
constexpr int plainKind = 8;
bool isPositionAxisKind(int kind)
{
    return kind == secondYKind || kind == secondXKind || kind == plainKind;
}

} // namespace hviewobservers

void HView::subscribeParameters()
{
    ParamLocker locker;
    for (hmi::param::Param *flag : m_changeFlags)
        flag->unwatchAll();
    FileNode *file = fileNode();
    if (!file)
        throw hmi::param::ParamException(QStringLiteral("file %1 of view %2 is not open").arg(m_fileKey, m_viewKey));
    DataViewParams *params = viewParams();
    if (!params) {
        // Nothing that follows could read the structure: the view stays
        // without observers rather than watch the wrong nodes.
        logCritical(QStringLiteral("View %1 of file %2 is not subscribed: its view structure is of another type")
                        .arg(m_viewKey, m_fileKey));
        return;
    }
    for (const hviewobservers::FlagConnection &connection : hviewobservers::flagConnections)
        m_changeFlags[connection.flag]->connectAffected(this, connection.slot);
    const QList<CursorMeasurements *> points = dataSourcePoints();
    file->configRoot()->analysisState()->connectAffected(this, SLOT(fileModeNodeChanged()));
    watchPartValues();
    watchDimensionsOfPoints(points);
    watchPaletteOptions(params);
}

QList<DataDimension> HView::dataDimensions() const
{
    return {};
}

QList<CursorMeasurements *> HView::dataSourcePoints() const
{
    // target() throws when the reference does not resolve.
    auto *layer = dynamic_cast<LayerProperties *>(viewParams()->masterCursor()->target());
    if (!layer)
        throw hmi::param::ParamException(
            QStringLiteral("the data source of view %1 of file %2 is not a cursor layer").arg(m_viewKey, m_fileKey));
    QList<CursorMeasurements *> points;
    for (int i = 0; CursorMeasurements *point = layer->point(i); ++i)
        points.append(point);
    return points;
}

void HView::watchPartValues()
{
    PartConfig *part = fileNode()->configRoot()->part();
    hmi::param::Param *flag = m_changeFlags[partValuesFlag];
    flag->watch(part->thickness());
    // The radius is computed from the diameter and tells of its changes.
    flag->watch(part->radius());
}

void HView::watchDimensionsOfPoints(const QList<CursorMeasurements *> &points)
{
    hmi::param::Param *flag = m_changeFlags[renderRequestFlag];
    for (const DataDimension &dimension : dataDimensions()) {
        if (hviewobservers::isPositionAxisKind(dimension.axisKind) && !m_hasAcquisitionData)
            continue;
        const Axis axis(dimension.axisKind);
        for (CursorMeasurements *point : points) {
            if (hmi::param::Param *node = axis.watchNode(*point))
                flag->watch(node);
        }
    }
}

void HView::watchPaletteOptions(DataViewParams *params)
{
    hmi::param::Param *flag = m_changeFlags[hviewobservers::paletteFlag];
    DataViewOptions *options = params->options();
    for (const char *key : hviewobservers::paletteOptionKeys)
        flag->watch(options->child(QLatin1String(key)));
}

void HView::renderRequestFlagRaised()
{
    requestRender();
}

void HView::partValuesFlagRaised()
{
    cacheFileValues();
}

void HView::fileModeNodeChanged()
{
    readFileMode();
}
