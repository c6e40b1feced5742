// The parameter observers of the base view: what each change flag watches
// and which handler its change signal reaches.
#include "views/framework/hview.h"

#include "document/filenode.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/fmc/fmcscanparams.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/inspectionconfig.h"
#include "config/layers/axiskindid.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/part/partconfig.h"
#include "config/preferencesbase.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/tfm/tfmconfig.h"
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
// slot each reaches. The re-layout flag watches nothing: it is raised on
// purpose.
struct FlagConnection
{
    int flag;
    const char *slot;
};
constexpr int paletteFlag = 6;
const FlagConnection flagConnections[] = {
    {HView::renderRequestFlag, SLOT(renderRequestFlagRaised())},
    {HView::partValuesFlag, SLOT(partValuesFlagRaised())},
    {HView::dataMappingFlag, SLOT(dataMappingFlagRaised())},
    {HView::displaySettingsFlag, SLOT(refreshDisplaySettings())},
    {HView::scanAxisFlag, SLOT(scanAxisFlagRaised())},
    {HView::layoutFlag, SLOT(resetAndRelayout())},
    {paletteFlag, SLOT(applyPaletteOptions())},
};

// The palette options that applyPaletteOptions reads.
const char *const paletteOptionKeys[] = {dataviewoptionkeys::palette, dataviewoptionkeys::lowThresholdBase,
                                         dataviewoptionkeys::highThresholdBase};

// The options of the view structure that the data-mapping set-up reads,
// with the skip count, whose lines its painting draws.
const char *const dataMappingOptionKeys[] = {
    dataviewoptionkeys::partOverlay,          dataviewoptionkeys::smoothCurves,
    dataviewoptionkeys::orientation,          dataviewoptionkeys::scrollingMode,
    dataviewoptionkeys::encodedScrollingMode, dataviewoptionkeys::depthAmplitude,
    dataviewoptionkeys::extractionResolution, dataviewoptionkeys::depthPath,
    dataviewoptionkeys::cursorsFollowPath,    dataviewoptionkeys::nbSkips};

// The axis kinds whose coordinates a configuration-only file's view does not
// follow through its rendering flag: second y, second x and plain.
bool isPositionAxisKind(int kind)
{
    return kind == SecondYAxisKind || kind == SecondXAxisKind || kind == PlainAxisKind;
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
    watchDataMappingInputs(params);
    watchScanAxisInputs(params);
    watchDisplaySettings();
    watchPartValues();
    watchDimensionsOfPoints(points);
    watchDecoderInputs(params);
    connectPositionNodes(points);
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

void HView::watchDataMappingInputs(DataViewParams *params)
{
    hmi::param::Param *flag = m_changeFlags[dataMappingFlag];
    KindTaggedNode *entry = fileNode()->configRoot()->scans()->typedChild(m_scanKey);
    ScanConfig *config = entry->scanParameters();
    const SourceScan scan(*entry);
    hmi::param::Param *const scanNodes[] = {config->scanStartValue(), scan.stopPathLeaf(), scan.sampleCountLeaf(),
                                            config->focalLawCount(), scan.rectificationSetting()};
    for (hmi::param::Param *node : scanNodes)
        flag->watch(node);
    if (auto *fmc = dynamic_cast<FmcScanParams *>(config)) {
        // The samples of a full matrix capture span its depth window.
        flag->watch(fmc->tfm()->roiMinDepth());
        flag->watch(fmc->tfm()->roiMaxDepth());
    }
    // The canvas takes the theme's colour.
    if (const PreferencesBase *preferences = globalPreferences())
        flag->watch(preferences->uiPalette());
    DataViewOptions *options = params->options();
    for (const char *key : hviewobservers::dataMappingOptionKeys)
        flag->watch(options->child(QLatin1String(key)));
}

void HView::watchScanAxisInputs(DataViewParams *params)
{
    hmi::param::Param *flag = m_changeFlags[scanAxisFlag];
    ConfigRoot *root = fileNode()->configRoot();
    EncodersConfig *encoders = root->encoders();
    flag->watch(encoders->setup());
    hmi::param::Param *frameStart = params->options()->child(QLatin1String(dataviewoptionkeys::frameStart));
    if (!encoders->isEncoded()) {
        // Without encoders only a data file's view places its frames.
        if (m_hasAcquisitionData) {
            flag->watch(root->inspection()->encodedFrameCount());
            flag->watch(frameStart);
        }
        return;
    }
    const EncoderAxisConfig *scanAxis = encoders->scanAxis();
    flag->watch(scanAxis->step());
    flag->watch(scanAxis->start());
    flag->watch(scanAxis->positionCount());
    if (fileNode()->hasAcquisitionData())
        flag->watch(frameStart);
    if (encoders->isTwoAxisSetup()) {
        const EncoderAxisConfig *indexAxis = encoders->indexAxis();
        flag->watch(indexAxis->start());
        flag->watch(indexAxis->step());
        flag->watch(indexAxis->stop());
    }
}

void HView::connectPositionNodes(const QList<CursorMeasurements *> &points)
{
    const int side1 = axisOfSide1().kind();
    const int side2 = axisOfSide2().kind();
    auto shown = [side1, side2](int kind) { return side1 == kind || side2 == kind; };
    // A plain side follows the second-y coordinate of the points.
    const bool followed[] = {shown(SecondYAxisKind) || shown(PlainAxisKind), shown(SecondXAxisKind)};
    const TenWayChoice kinds[] = {SecondYAxisKind, SecondXAxisKind};
    for (int i = 0; i < 2; ++i) {
        const Axis axis(kinds[i]);
        for (CursorMeasurements *point : points) {
            hmi::param::Param *node = axis.watchNode(*point);
            if (!node)
                continue;
            // Axes shown before this subscription may have been others.
            QObject::disconnect(node, SIGNAL(affected()), this, SLOT(followDataSourcePosition()));
            if (followed[i])
                node->connectAffected(this, SLOT(followDataSourcePosition()));
        }
    }
}

void HView::watchDecoderInputs(DataViewParams *params)
{
    hmi::param::Param *flag = m_changeFlags[renderRequestFlag];
    KindTaggedNode *entry = fileNode()->configRoot()->scans()->typedChild(m_scanKey);
    ScanConfig *config = entry->scanParameters();
    // The decoder's gain and interface gate, and whether the view shows the
    // gate's synchronisation.
    hmi::param::Param *const scanNodes[] = {entry->child(QStringLiteral("gain")), config->iftActive(),
                                            config->iftGateStart(), config->iftGateRange(), config->iftGateThreshold()};
    for (hmi::param::Param *node : scanNodes)
        flag->watch(node);
    flag->watch(params->options()->child(QLatin1String(dataviewoptionkeys::viewGateIndication)));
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
        const Axis axis{TenWayChoice(dimension.axisKind)};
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

void HView::dataMappingFlagRaised()
{
    setupDataMapping();
}

void HView::scanAxisFlagRaised()
{
    refreshScanAxis();
}

void HView::fileModeNodeChanged()
{
    readFileMode();
}
