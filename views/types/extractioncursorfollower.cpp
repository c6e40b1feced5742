/*
 * Keeps a view in step with the two cursors that its structure designates. A change of either
 * reference runs refresh, which rebuilds the position watches and emits refreshed; that signal,
 * like a change of a watched position, ends in the owner's update. When a decoder is filled, both
 * cursors are projected onto the scan and the other gates of their chains join the same position
 * trigger. The cursors are looked up anew under the parameter lock each time and not kept between
 * calls.
 */
#include "views/types/extractioncursorfollower.h"

#include "views/framework/hview.h"

#include "document/filenode.h"
#include "document/frames/gatesettings.h"
#include "document/stages/framedecoder.h"

#include "config/configroot.h"
#include "config/layers/layerproperties.h"
#include "config/layers/sourcescan.h"
#include "config/layers/twopointcursorproperties.h"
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
#include "param/enums/palettekind.h"

#include "support/logging.h"

#include <exception>

using hmi::param::ParamLocker;

namespace extractioncursorfollower {

QString errorText(const std::exception &error)
{
    return QString::fromLocal8Bit(error.what());
}

// A cursor is a two-point layer that the reference designates; an unset or
// dangling reference designates none.
TwoPointCursorProperties *cursorOf(hmi::param::ParamRef &reference)
{
    try {
        // The cast turns a layer of another kind into null, and the handler does the same for a
        // reference that throws, so callers test one pointer only.
        return dynamic_cast<TwoPointCursorProperties *>(referencedNodeOrNull(reference));
    } catch (const std::exception &) {
        return nullptr;
    }
}

// Null for a structure without the option.
hmi::param::Leaf *depthAmplitudeOf(DataViewParams *params)
{
    hmi::param::Param *options = params ? params->options() : nullptr;
    const QString key = QLatin1String(dataviewoptionkeys::depthAmplitude);
    return options && options->hasChild(key) ? dynamic_cast<hmi::param::Leaf *>(options->child(key)) : nullptr;
}

// The scan's first beam starts further along x than its last beam ends.
bool beamsReversed(KindTaggedNode *scan)
{
    const BeamProfile profile = SourceScan(*scan).geometryTableProfile();
    // No beams, no order.
    if (profile.isEmpty())
        return false;
    // A first beam starting at x = 40 and a last beam ending at x = 10 count as reversed; equal
    // places count as in order.
    return profile.first().startPoint.x() > profile.last().endPoint.x();
}

} // namespace extractioncursorfollower

ExtractionCursorFollower::ExtractionCursorFollower(HView *owner)
    : m_owner(owner)
{
    {
        ParamLocker locker;
        m_ptrBindingTrigger = new hmi::param::Trigger(nullptr, QStringLiteral("extractionCursorReferences"));
        m_ptrPositionTrigger = new hmi::param::Trigger(nullptr, QStringLiteral("extractionCursorPositions"));
        m_ptrBindingTrigger->connectAffected(this, SLOT(refresh()));
        m_ptrPositionTrigger->connectAffected(this, SLOT(updateView()));
    }
    // Queued, because rebind calls refresh with the parameter lock held: a direct call would run
    // the owner's update inside that lock.
    connect(this, &ExtractionCursorFollower::refreshed, this, &ExtractionCursorFollower::updateView,
            Qt::QueuedConnection);
    // This sets up the position watches only; the two references themselves are not watched until
    // rebind runs.
    refresh();
}

ExtractionCursorFollower::~ExtractionCursorFollower()
{
    // The follower owns both triggers and deletes them under the same lock that guarded their
    // creation.
    ParamLocker locker;
    delete m_ptrBindingTrigger;
    delete m_ptrPositionTrigger;
}

ExtractionCursorFollower::Cursors ExtractionCursorFollower::findCursors() const
{
    Cursors cursors;
    try {
        cursors.params = m_owner->viewParams();
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 follows no cursors: %3")
                     .arg(m_owner->viewKey(), m_owner->fileKey(), extractioncursorfollower::errorText(error)));
        // Both failure paths return with all three pointers null, so a caller may use the cursors
        // after a null test without asking why they are missing.
        return cursors;
    }
    if (!cursors.params) {
        logError(tr("View %1 of file %2 follows no cursors: its view structure is of another type")
                     .arg(m_owner->viewKey(), m_owner->fileKey()));
        return cursors;
    }
    cursors.reference = extractioncursorfollower::cursorOf(*cursors.params->referenceCursor());
    cursors.master = extractioncursorfollower::cursorOf(*cursors.params->masterCursor());
    return cursors;
}

void ExtractionCursorFollower::rebind()
{
    // The lock nests: the caller already holds it, and refresh takes it once more below.
    ParamLocker locker;
    // Dropped before the lookup, so that a view whose structure cannot be found does not go on
    // watching its former references.
    m_ptrBindingTrigger->unwatchAll();
    const Cursors cursors = findCursors();
    if (cursors.params) {
        m_ptrBindingTrigger->watch(cursors.params->referenceCursor());
        m_ptrBindingTrigger->watch(cursors.params->masterCursor());
    }
    m_ptrBindingTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
    refresh();
}

void ExtractionCursorFollower::refresh()
{
    {
        ParamLocker locker;
        // This also drops the gates that fillDecodeLists added to the trigger; they are watched
        // again only when a decoder is next filled.
        m_ptrPositionTrigger->unwatchAll();
        const Cursors cursors = findCursors();
        for (TwoPointCursorProperties *cursor : {cursors.reference, cursors.master}) {
            if (cursor)
                LayerProperties::watchPositionMembers(*cursor, m_ptrPositionTrigger);
        }
        if (hmi::param::Leaf *depthAmplitude = extractioncursorfollower::depthAmplitudeOf(cursors.params))
            m_ptrPositionTrigger->watch(depthAmplitude);
        // What is watched of the master depends on its syncMode.
        if (cursors.master)
            cursors.master->syncMode()->connectAffected(this, SLOT(refresh()));
        // This slot is the binding trigger's own handler, so the trigger is armed again here for
        // the next change of a reference.
        m_ptrBindingTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
        // Armed here too, so that the watches hold before the view's first
        // fill.
        m_ptrPositionTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
    }
    emit refreshed();
}

void ExtractionCursorFollower::updateView()
{
    m_owner->update();
}

void ExtractionCursorFollower::fillDecodeLists(FrameDecoder &decoder)
{
    ParamLocker locker;
    const Cursors cursors = findCursors();
    KindTaggedNode *scan = nullptr;
    try {
        scan = m_owner->fileNode()->configRoot()->scans()->typedChild(m_owner->scanKey());
    } catch (const std::exception &error) {
        logError(tr("View %1 of file %2 decodes no gates: %3")
                     .arg(m_owner->viewKey(), m_owner->fileKey(), extractioncursorfollower::errorText(error)));
        // Leaves the decoder as it came in: neither gate chain nor the beam order has been touched
        // yet.
        return;
    }
    projectPointOnScan(cursors.reference, scan, decoder.gateChainA);
    projectPointOnScan(cursors.master, scan, decoder.gateChainB);
    // The chains must be projected first, since the watches are taken from the gates now in them.
    watchOtherLayers(decoder.gateChainA, cursors.reference, cursors.master, m_ptrPositionTrigger);
    watchOtherLayers(decoder.gateChainB, cursors.reference, cursors.master, m_ptrPositionTrigger);
    // A view without the option gives null here and is treated as an amplitude picture.
    const hmi::param::Leaf *depthAmplitude = extractioncursorfollower::depthAmplitudeOf(cursors.params);
    // An amplitude picture shows the peak in the master's gate, whatever
    // the gate itself detects.
    if (!decoder.gateChainB.isEmpty() && (!depthAmplitude || depthAmplitude->integerValue() == AmplitudePaletteKind))
        decoder.gateChainB.last().detectionMode = GateSettings::PeakDetection;
    // Armed after both calls have added their watches, with a stamp newer than the one refresh
    // used.
    m_ptrPositionTrigger->acknowledge(hmi::param::ParamSys::nextStamp());
    try {
        decoder.reverseBeams = extractioncursorfollower::beamsReversed(scan);
    } catch (const std::exception &error) {
        // The gate chains filled above stay in use; only the beam order falls back to unreversed.
        decoder.reverseBeams = false;
        logError(tr("View %1 of file %2 takes its beams in order: %3")
                     .arg(m_owner->viewKey(), m_owner->fileKey(), extractioncursorfollower::errorText(error)));
    }
}
