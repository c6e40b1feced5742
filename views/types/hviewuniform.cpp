/*
 * Keeps a beam top view in step with the points of its data source and with the view that source
 * lies on. Changes come in through two change flags: one leads to a new layout, the other to a
 * fresh copy of the interface culling. The layout and the level both end up in the shared
 * geometry(), where layoutTable writes the index window and takeLevel the threshold. Exceptions
 * from reading the data source are caught and logged, so that the view carries on with what it
 * has.
 */
#include "views/types/hviewuniform.h"

#include "config/layers/axiskindid.h"
#include "views/framework/hviewlock.h"
#include "views/framework/viewgeometry.h"
#include "views/types/changeflaglowering.h"
#include "views/types/hviewtango.h"
#include "views/types/interfaceculling.h"

#include "document/stages/framedecoder.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/layers/tripleparam.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

using hmi::param::ParamLocker;

namespace keys = dataviewoptionkeys;

namespace hviewuniform {

// The corners of the data source whose coordinates lay the picture out.
constexpr int cornerPoints = 4;

} // namespace hviewuniform

HViewUniform::HViewUniform(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewBeamTop(typeId, fileKey, scanKey, &DataMapping::valueToPixelTango, dataSourceName, HViewTango::stages())
{
    setMappingHook(static_cast<MappingOperation>(&HViewUniform::layoutTable));
}

HViewUniform::~HViewUniform()
{
    // Called here rather than left to a base destructor, because any virtual call it makes still
    // reaches this class's overrides.
    shutdown();
}

qint16 HViewUniform::sampleLevel(double scaled)
{
    const double level = std::floor(scaled + 0.5);
    // std::clamp hands a NaN through unchanged, and converting a NaN or a value out of range to
    // qint16 is undefined, so both cases are settled before the cast.
    if (std::isnan(level))
        return 0;
    return qint16(
        std::clamp(level, double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
}

QList<DataDimension> HViewUniform::dataDimensions() const
{
    DataDimension record;
    record.shown = false;
    record.axisKind = AmplitudeAxisKind;
    record.fileKey = fileKey();
    record.dataSourcePath = dataSourcePath();
    return {record};
}

void HViewUniform::scanRange(float &start, float &end)
{
    const DataMapping &mapping = dataMapping();
    if (mapping.encodedAxisCount == 2 && mapping.axisFlag == 0)
        mapping.sampleRangeToTime(&start, &end, geometry());
    else
        mapping.valueRange(&start, &end);
}

void HViewUniform::fillFrameDecoder(FrameDecoder &decoder)
{
    fillScanLayout(decoder);
    // If loadFrameData throws, readLayout is skipped too, but fillTableDecoder still runs and
    // fills the decoder from the layout as it then stands.
    try {
        loadFrameData(decoder);
        readLayout();
    } catch (const std::exception &error) {
        logFailure(tr("decodes its frames without its data source or beams"), error);
    }
    fillTableDecoder(decoder);
}

void HViewUniform::layoutTable()
{
    // rebuildDataMapping already holds this lock when it calls here, so the lock has to allow
    // nesting on one thread.
    HViewLock lock(this);
    layOutTable();
    ViewGeometry &shape = geometry();
    shape.firstIndex = 0;
    // The window includes both ends: 120 frames per line give the indexes 0 to 119.
    shape.lastIndex = tableLayout().framesPerLine - 1;
}

void HViewUniform::takeLevel()
{
    ParamLocker locker;
    // A missing node, a node of another type and a layer without a first point all end in the
    // return below, with the old threshold kept.
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    CursorMeasurements *first = layer ? layer->point(0) : nullptr;
    if (!first)
        return;
    // The reading is brought up to date by its read.
    const double amplitude = first->amplitude()->variantValue().toDouble();
    // An amplitude of 50 per cent gives 50 x 0.01 x 32768 = 16384. At 100 per cent the product is
    // 32768, one above the 16-bit range, so sampleLevel stops it at 32767.
    geometry().amplitudeThreshold = sampleLevel(amplitude * levelPercent * levelFullScale);
}

void HViewUniform::rebuildDataMapping()
{
    // takeLevel takes the parameter lock while this one is held. Code that needs both should keep
    // to that order, as the reverse could deadlock.
    HViewLock lock(this);
    try {
        setupDataMapping();
        refreshScanOptions();
        layoutTable();
        // Last of the steps, so that a level that cannot be read leaves the mapping and the table
        // already set up.
        takeLevel();
    } catch (const std::exception &error) {
        logFailure(tr("did not set its mapping up"), error);
    }
}

hmi::param::Param *HViewUniform::sourceView() const
{
    auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
    DataViewParams *view = layer ? layer->sourceView() : nullptr;
    if (!view)
        throw std::runtime_error(
            tr("the data source of beam top view %1 lies on no view").arg(viewKey()).toStdString());
    return view;
}

void HViewUniform::refreshCulling()
{
    try {
        ParamLocker locker;
        // The static cast holds because sourceView returns nothing but a DataViewParams and throws
        // when there is none.
        auto *source = static_cast<DataViewParams *>(sourceView());
        copyInterfaceCulling(*source->options(), *viewParams()->options());
    } catch (const std::exception &error) {
        logFailure(tr("did not take the interface culling of its data source's view"), error);
    }
}

void HViewUniform::subscribeSources()
{
    ParamLocker locker;
    subscribeScanAxisParameters();
    // The corners and the amplitude of the data source lay the picture out
    // anew; the culling of its view is copied.
    changeFlag(dataMappingFlag)->connectAffected(this, SLOT(resetAndRelayout()));
    changeFlag(displaySettingsFlag)->connectAffected(this, SLOT(displaySettingsChanged()));
    // The slots are connected before this block, so a failure in it leaves the connections and the
    // watches made so far in place. A source that lies on no view throws at once, and then no
    // point is watched either.
    try {
        auto *source = static_cast<DataViewParams *>(sourceView());
        changeFlag(displaySettingsFlag)->watch(source->options()->child(QLatin1String(keys::iftCulling)));
        auto *layer = dynamic_cast<LayerProperties *>(dataSourceNode());
        hmi::param::Param *mapping = changeFlag(dataMappingFlag);
        for (int i = 0; layer && i < hviewuniform::cornerPoints; ++i) {
            CursorMeasurements *point = layer->point(i);
            if (!point)
                break;
            if (i == 0) {
                mapping->watch(point->amplitude());
                mapping->watch(point->indexStep());
            }
            // Only points 0 and 3 have their coordinates watched. Points 1 and 2 are merely passed
            // over, yet a null one among them ends the loop before point 3 is reached.
            if (i == 0 || i == hviewuniform::cornerPoints - 1) {
                mapping->watch(point->dataCoordinates()->first());
                mapping->watch(point->dataCoordinates()->third());
            }
        }
    } catch (const std::exception &error) {
        logFailure(tr("watches its data source only in part"), error);
    }
}

void HViewUniform::displaySettingsChanged()
{
    // Lowered before the copy, so that a change arriving during the copy can raise the flag again
    // instead of being wiped out with the old one.
    lowerChangeFlag(*this, displaySettingsFlag);
    refreshCulling();
    update();
}

void HViewUniform::postConstructHook()
{
    subscribeSources();
}

void HViewUniform::postConstructSlot1()
{
    refreshCulling();
    rebuildDataMapping();
    applyPaletteOptions();
}

void HViewUniform::resizeContentHook()
{
    // Stands outside the try, so an exception from the layout reaches the caller, while one from
    // the level only leaves the old level in force.
    layoutTable();
    try {
        takeLevel();
    } catch (const std::exception &error) {
        logFailure(tr("keeps its level"), error);
    }
}
