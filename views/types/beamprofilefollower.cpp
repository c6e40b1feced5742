/*
 * Keeps two triggers for a profile view, one for its cursors and one for its display options, and
 * caches the B-scan switch. The constructor sets up the display watches once, while the source
 * watches are rebuilt on each call, because the cursor links may point to other layers by then.
 * Both reading methods end by acknowledging their trigger with a new stamp.
 */
#include "views/types/beamprofilefollower.h"

#include "views/framework/hview.h"
#include "views/types/hviewbravo.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/referenceleaf.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"
#include "param/core/trigger.h"

using hmi::param::ParamLocker;

namespace keys = dataviewoptionkeys;

namespace beamprofilefollowerdetail {

// The order is that of the colour array filled in readDisplayOptions, entry k for colour k; a
// change here moves the colours to other lines.
const char *const lineOptionKeys[] = {keys::curLineColor, keys::minLineColor, keys::maxLineColor, keys::avgLineColor};

} // namespace beamprofilefollowerdetail

BeamProfileFollower::BeamProfileFollower(HView *view, const char *sourcesSlot, const char *displaySlot)
    : m_ptrSourceTrigger(new hmi::param::Trigger(nullptr, QStringLiteral("beamProfileSources")))
    , m_ptrDisplayTrigger(new hmi::param::Trigger(nullptr, QStringLiteral("beamProfileDisplay")))
{
    m_ptrSourceTrigger->connectAffected(view, sourcesSlot);
    m_ptrDisplayTrigger->connectAffected(view, displaySlot);
    ParamLocker locker;
    DataViewOptions *options = view->viewParams()->options();
    m_ptrDisplayTrigger->watch(options->child(QLatin1String(keys::showBScan)));
    for (const char *key : beamprofilefollowerdetail::lineOptionKeys)
        m_ptrDisplayTrigger->watch(options->child(QLatin1String(key)));
    m_ptrDisplayTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
}

BeamProfileFollower::~BeamProfileFollower()
{
    ParamLocker locker;
    delete m_ptrSourceTrigger;
    delete m_ptrDisplayTrigger;
}

bool BeamProfileFollower::watchSources(DataViewParams &params)
{
    // Dropping the old watches first keeps points of layers that are no longer linked from calling
    // the slot.
    m_ptrSourceTrigger->unwatchAll();
    hmi::param::ParamRef *links[] = {params.masterCursor(), params.referenceCursor()};
    bool resolved = false;
    for (hmi::param::ParamRef *link : links) {
        // An unset or dangling link resolves to nothing.
        auto *layer = dynamic_cast<LayerProperties *>(referencedNodeOrNull(*link));
        // Overwritten in each round, so only the last link in the array decides the result;
        // swapping the two links would report the master cursor instead.
        resolved = layer != nullptr;
        if (CursorMeasurements *point = layer ? layer->point(0) : nullptr) {
            m_ptrSourceTrigger->watch(point->scanPosition());
            m_ptrSourceTrigger->watch(point->indexPosition());
            m_ptrSourceTrigger->watch(point->sampleIndex());
            m_ptrSourceTrigger->watch(point->beamIndex());
        }
        // Watched even when it resolves to nothing, so that a link set later still reaches the
        // slot.
        m_ptrSourceTrigger->watch(link);
    }
    m_ptrSourceTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
    // The reference comes last.
    return resolved;
}

void BeamProfileFollower::readDisplayOptions(DataViewParams &params, std::array<qint32, 4> &colours)
{
    DataViewOptions *options = params.options();
    m_showBScan = options->child(QLatin1String(keys::showBScan))->variantValue().toBool();
    for (size_t k = 0; k < colours.size(); ++k)
        colours[k] = HViewBravo::lineColour(
            options->child(QLatin1String(beamprofilefollowerdetail::lineOptionKeys[k]))->variantValue().toString());
    m_ptrDisplayTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
}
