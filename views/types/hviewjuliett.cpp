/*
 * Draws gate-peak lines across the extent of the beam fan, or across the grid on a
 * full-matrix-capture scan. The line count in the geometry and the beam count in the mapping are
 * the shared state. Layout, mapping set-up and decoder filling each let the general code set them
 * first and then call takeGridCounts to put the grid's numbers in their place, so that order must
 * be kept. The embedded follower adds the cursors' decode lists.
 */
#include "views/types/hviewjuliett.h"

#include "views/framework/hviewlock.h"
#include "views/types/gatelineframes.h"
#include "views/types/interfaceculling.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"

#include "config/configroot.h"
#include "config/fmc/fmcscanparams.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/tfm/tfmconfig.h"
#include "config/views/dataviewparams.h"

#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <algorithm>
#include <exception>

using hmi::param::ParamLocker;

HViewJuliett::HViewJuliett(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewFamilyCharlie(typeId, fileKey, scanKey, Axis(XAxisKind), dataSourceName, stages())
{
}

HViewJuliett::~HViewJuliett()
{
    // The follower holds a pointer to this view and is destroyed after this body, so it still
    // exists during the shutdown.
    shutdown();
}

const HView::StageList &HViewJuliett::stages()
{
    return gatelineframes::stages();
}

bool HViewJuliett::regionRange(float &start, float &end)
{
    dataMapping().beamGeometryRange(&start, &end, &geometry());
    return true;
}

void HViewJuliett::placeToPixel(const LayerPointPlace &place, int *x, int *y)
{
    dataMapping().valueToPixelJuliett(place, &geometry(), x, y);
}

void HViewJuliett::refreshDisplaySettings()
{
    HViewFamilyFoxtrot::refreshDisplaySettings();
    HViewLock lock(this);
    try {
        {
            // The parameter lock ends with this block, before the layout below, which takes it
            // again for itself in takeGridCounts. The view lock stays held throughout.
            ParamLocker locker;
            switchOnInterfaceCulling(*viewParams()->options());
        }
        resizeContentHook();
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 did not refresh its display settings: %3")
                     .arg(viewKey(), fileKey(), QString::fromLocal8Bit(error.what())));
    }
    // Also reached after a logged failure, so the view is still redrawn.
    update();
}

void HViewJuliett::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    m_follower.fillDecodeLists(decoder);
    HViewLock lock(this);
    updateLineCount();
    // Must stand between the two neighbouring steps. If the general count is 180 and the grid has
    // 200 points, the count becomes 200 here, and each frame's block is then fitted to 200 values.
    takeGridCounts();
    // A value a line in each frame's block.
    gatelineframes::fitLineToRun(decoder, geometry().lineCount, geometry().lineCount);
    callMappingHook();
}

void HViewJuliett::postConstructHook()
{
    ParamLocker locker;
    subscribeParameters();
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    hmi::param::Param *settings = changeFlag(displaySettingsFlag);
    settings->watch(scan->scanParameters()->iftActive());
    // Done before the early return below, so the cursors are followed on other kinds of scan too.
    m_follower.rebind();
    if (!scan->scanParameters()->isFmcScan())
        return;
    auto *fmc = dynamic_cast<FmcScanParams *>(scan->scanParameters());
    if (!fmc) {
        logError(tr("View %1 of file %2 does not follow the grid of scan %3: it is of kind 5 without the structure "
                    "of one")
                     .arg(viewKey(), fileKey(), scanKey()));
        return;
    }
    hmi::param::Param *mapping = changeFlag(dataMappingFlag);
    mapping->watch(fmc->indexPointCount());
    mapping->watch(fmc->depthPointCount());
}

void HViewJuliett::resizeContentHook()
{
    HViewLock lock(this);
    HViewFamilyFoxtrot::resizeContentHook();
    refreshScanOptions();
    updateLineCount();
    takeGridCounts();
    rebuildIndexTable();
}

void HViewJuliett::setupRegionMapping()
{
    setupDataMapping();
    // After the set-up, whose beam count would otherwise overwrite the grid's.
    takeGridCounts();
}

void HViewJuliett::takeGridCounts()
{
    ParamLocker locker;
    KindTaggedNode *scan = fileNode()->configRoot()->scans()->typedChild(scanKey());
    // The structure alone decides here, not the scan's kind. On a scan without it both counts keep
    // the values that the preceding steps gave them.
    auto *fmc = dynamic_cast<FmcScanParams *>(scan->scanParameters());
    if (!fmc)
        return;
    // The reads bring the grid up to date.
    geometry().lineCount = std::max(0, fmc->tfm()->roiIndexPointCount());
    dataMapping().beamCount = quint32(fmc->tfmComputedCountFirst());
}
