#include "views/types/beamsection.h"

#include "views/framework/hview.h"
#include "views/framework/hviewlock.h"
#include "views/framework/renderstate.h"
#include "views/framework/rendersteptrend.h"
#include "views/framework/scalerecord.h"
#include "views/types/beamgeometrywatch.h"
#include "views/types/beamsectionpicture.h"
#include "views/types/hitrecords.h"
#include "views/types/hviewbravo.h"
#include "views/types/interfaceculling.h"

#include "document/filenode.h"
#include "document/stages/framedecoder.h"
#include "document/stages/frameselection.h"

#include "config/configroot.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"
#include "config/views/dataviewparams.h"
#include "config/views/referenceleaf.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/core/paramsys.h"
#include "param/core/trigger.h"

#include "support/logging.h"

#include <QCoreApplication>

#include <algorithm>

using hmi::param::ParamLocker;

namespace keys = dataviewoptionkeys;

namespace beamsectiondetail {

constexpr int depthAxisKind = 2;
constexpr int focalLawKind = 3;
constexpr int secondXKind = 7;

const char *const lineOptionKeys[] = {keys::curLineColor, keys::minLineColor, keys::maxLineColor, keys::avgLineColor};

} // namespace beamsectiondetail

BeamSection::BeamSection(HView &view, const QString &kindName, const QString &sourceTriggerName,
                         const QString &displayTriggerName)
    : m_view(view)
    , m_kindName(kindName)
    , m_ptrSourceTrigger(new hmi::param::Trigger(nullptr, sourceTriggerName))
    , m_ptrDisplayTrigger(new hmi::param::Trigger(nullptr, displayTriggerName))
{
    m_curves.fullScale = HViewBravo::profileFullScale;
    m_ptrSourceTrigger->connectAffected(&m_view, SLOT(slotSourcesChanged()));
    m_ptrDisplayTrigger->connectAffected(&m_view, SLOT(slotShowBScanChanged()));
}

BeamSection::~BeamSection()
{
    ParamLocker locker;
    delete m_ptrSourceTrigger;
    delete m_ptrDisplayTrigger;
}

void BeamSection::rangeOfSide(int side, float &start, float &end, const RangeOperation &beams,
                              const RangeOperation &samples) const
{
    ::rangeOfSide(side, m_view.layoutMode(), start, end, beams, samples);
}

void BeamSection::relativeToReference(float &start, float &end) const
{
    if (m_hasReferenceCursor) {
        end -= start;
        start = 0.0f;
    }
}

std::array<qint32, 4> BeamSection::lineColours() const
{
    return m_view.geometry().trendColors;
}

void BeamSection::beamRange(float &start, float &end) const
{
    m_positions.range(m_view.dataMapping(), start, end);
}

void BeamSection::watchDisplayOptions()
{
    DataViewOptions *options = m_view.viewParams()->options();
    m_ptrDisplayTrigger->watch(options->child(QLatin1String(keys::showBScan)));
    for (const char *key : beamsectiondetail::lineOptionKeys)
        m_ptrDisplayTrigger->watch(options->child(QLatin1String(key)));
    m_ptrDisplayTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
    readDisplayOptions();
}

void BeamSection::readDisplayOptions()
{
    DataViewOptions *options = m_view.viewParams()->options();
    m_showBScan = options->child(QLatin1String(keys::showBScan))->variantValue().toBool();
    std::array<qint32, 4> &colours = m_view.geometry().trendColors;
    for (size_t k = 0; k < colours.size(); ++k)
        colours[k] = HViewBravo::lineColour(
            options->child(QLatin1String(beamsectiondetail::lineOptionKeys[k]))->variantValue().toString());
}

void BeamSection::redrawDisplay()
{
    {
        HViewLock lock(&m_view);
        ParamLocker locker;
        readDisplayOptions();
        m_ptrDisplayTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
        m_view.renderPasses();
    }
    // The held frame is drawn again; only a frame of another place is read.
    m_view.paintContent();
}

bool BeamSection::watchSources()
{
    const bool hadReference = m_hasReferenceCursor;
    ParamLocker locker;
    m_ptrSourceTrigger->unwatchAll();
    DataViewParams *params = m_view.viewParams();
    hmi::param::ParamRef *links[] = {params->masterCursor(), params->referenceCursor()};
    bool resolved[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        // An unset or dangling link resolves to nothing.
        auto *layer = dynamic_cast<LayerProperties *>(referencedNodeOrNull(*links[i]));
        resolved[i] = layer != nullptr;
        if (CursorMeasurements *point = layer ? layer->point(0) : nullptr) {
            m_ptrSourceTrigger->watch(point->scanPosition());
            m_ptrSourceTrigger->watch(point->indexPosition());
            m_ptrSourceTrigger->watch(point->sampleIndex());
            m_ptrSourceTrigger->watch(point->beamIndex());
        }
        m_ptrSourceTrigger->watch(links[i]);
    }
    m_hasReferenceCursor = resolved[1];
    m_ptrSourceTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
    return m_hasReferenceCursor != hadReference;
}

std::optional<Axis> BeamSection::axisOfSide(int side) const
{
    switch (sideRange(side, m_view.layoutMode())) {
    case SideRange::Lead:
        return Axis(m_positions.axisKind(m_view.dataMapping()));
    case SideRange::Cross:
        return Axis(beamsectiondetail::depthAxisKind);
    case SideRange::Neither:
        break;
    }
    return std::nullopt;
}

void BeamSection::readBeamPositions()
{
    try {
        ParamLocker locker;
        m_positions.read(*m_view.fileNode()->configRoot()->scans()->typedChild(m_view.scanKey()));
    } catch (const std::exception &error) {
        // The beams are then shown by number.
        m_positions.clear();
        logFailure(QT_TRANSLATE_NOOP("BeamSection", "has no beam positions"), error);
    }
}

QList<DataDimension> BeamSection::dataDimensions() const
{
    return hitRecords(m_view, {beamsectiondetail::focalLawKind, beamsectiondetail::secondXKind});
}

void BeamSection::selectFrame(FrameSelection &selection) const
{
    ParamLocker locker;
    selection.keys =
        beamsectionpicture::frameKeys(beamsectionpicture::masterPoint(m_view), m_view.dataMapping(), selection);
}

void BeamSection::fillFrameDecoder(FrameDecoder &decoder)
{
    ParamLocker locker;
    beamsectionpicture::takeMasterBeam(beamsectionpicture::masterPoint(m_view), decoder);
    HViewBravo::fillCursorPart(decoder, *m_view.viewParams(),
                               *m_view.fileNode()->configRoot()->scans()->typedChild(m_view.scanKey()),
                               m_ptrSourceTrigger);
    // The profile step reads the flag under the view lock, which the update
    // holds.
    m_profile.setDepthScale(decoder.fillSpanWithLevel ? HViewBravo::profileFullScale : 0.0);
    readDisplayOptions();
}

void BeamSection::subscribe(int beamGeometryFlag, const std::function<void()> &subscription)
{
    applyOptionDefaults();
    m_view.readFileMode();
    try {
        ParamLocker locker;
        subscription();
        watchBeamGeometry(m_view, beamGeometryFlag);
    } catch (const std::exception &error) {
        logFailure(QT_TRANSLATE_NOOP("BeamSection", "follows none of its parameters"), error);
    }
}

void BeamSection::appendProfileStep(RenderState *state, ProfileSamples samples)
{
    state->renderList.append([this, samples](DataMapping &mapping, ViewGeometry &shape, const RenderInput &input) {
        if (input.kind != RenderInput::Frame || input.frame.isNull())
            return;
        const int beams = int(mapping.beamCount);
        const int count = samples == ProfileSamples::PictureRows ? int(shape.lineCount) : int(mapping.sampleCount);
        trendRecordsStep(mapping, &shape, m_profile.profileOf(input.frame, beams, count, m_view.renderGeneration()),
                         m_curves);
    });
}

void BeamSection::applyOptionDefaults()
{
    try {
        ParamLocker locker;
        switchOnInterfaceCulling(*m_view.viewParams()->options());
    } catch (const std::exception &error) {
        logFailure(QT_TRANSLATE_NOOP("BeamSection", "kept its interface culling"), error);
    }
}

void BeamSection::logFailure(const char *what, const std::exception &error) const
{
    logError(QCoreApplication::translate("BeamSection", "%1 %2 of file %3 %4: %5")
                 .arg(m_kindName, m_view.viewKey(), m_view.fileKey(), QCoreApplication::translate("BeamSection", what),
                      QString::fromLocal8Bit(error.what())));
}
