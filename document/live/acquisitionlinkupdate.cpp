/*
 * Works out what the instrument has to be told and sends it. Triggers report changed parameters,
 * requestUpdate folds their reports into one queued call, and update compares the designated
 * instrument and the mode with what AcquisitionState remembers. It detaches or attaches as needed,
 * then takes the passive or the active path; an idle active instrument gets a full push, a running
 * one a partial push. The attach, push and stop steps run under the lock that update takes. They
 * report failures by throwing, and update turns the exceptions into messages so that a later
 * update can try again.
 */
#include "document/live/acquisitionlink.h"

#include "document/filenode.h"
#include "document/live/acquisitionmode.h"
#include "document/live/acquisitionstate.h"
#include "document/live/encodersrecord.h"
#include "document/live/instrumentnode.h"
#include "document/live/instrumentunits.h"
#include "document/live/linkanchor.h"

#include "config/analysisstateleaf.h"
#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/scan/scanlist.h"
#include "config/views/layermembernode.h"

#include "hcl/hclinstrument.h"
#include "hcl/hclregistry.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/trigger.h"
#include "param/values/boolvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>

#include <cmath>

namespace {

using Role = AcquisitionState::TriggerRole;

// The context is spelled out because a free function has no tr() of the class.
QString linkUpdateText(const char *text)
{
    return QCoreApplication::translate("AcquisitionLink", text);
}

// Instrument units of a position, truncated toward zero.
int linkInstrumentPosition(double position)
{
    const double units = std::trunc(position * InstrumentUnits::kPositionUnitFactor);
    // Converting a double outside the int range is undefined, so the limits are applied first. The
    // negated comparison also catches NaN, which becomes the smallest int. A product of -2.7 gives
    // -2, one of 3e9 gives 2147483647.
    if (!(units > double(std::numeric_limits<int>::min())))
        return std::numeric_limits<int>::min();
    if (units >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(units);
}

} // namespace

void AcquisitionLink::registerWatches()
{
    AcquisitionState &state = *m_state;
    ConfigRoot *root = config();
    EncodersConfig *encoders = root->encoders();
    // The reconfigure trigger is watched as a parameter, so its firing arrives in
    // watchedParamChanged; the other triggers queue an update instead.
    watch(state.trigger(Role::ReconfigureTrigger));
    for (int role = 0; role < AcquisitionState::TriggerCount; ++role) {
        if (role != Role::ReconfigureTrigger)
            state.triggers[std::size_t(role)]->connectAffected(this, SLOT(requestUpdate()));
    }
    hmi::param::Param *mode = root->analysisState();
    state.trigger(Role::InstrumentTrigger)->watch(mode);
    hmi::param::Trigger *reconfigure = state.trigger(Role::ReconfigureTrigger);
    // Changes gathered by this trigger are not sent to a running instrument: partialPush only
    // acknowledges them. The position latches and the scan inversion have triggers of their own,
    // so they can go out during an acquisition.
    reconfigure->watch(root->scans());
    reconfigure->watch(encoders->setup());
    for (EncoderAxisConfig *axis : {encoders->scanAxis(), encoders->indexAxis()}) {
        reconfigure->watch(axis->type());
        reconfigure->watch(axis->resolution());
        reconfigure->watch(axis->start());
        reconfigure->watch(axis->step());
        state.trigger(Role::PositionsTrigger)->watch(axis->positionLatched());
    }
    state.trigger(Role::EncoderOptionTrigger)->watch(encoders->scanAxis()->invert());
    // The output triggers watch the same mode as the instrument trigger. That one brings about the
    // update; these two let partialPush see that the mode has changed and that the outputs have to
    // be started again.
    state.trigger(Role::FirstOutputTrigger)->watch(mode);
    state.trigger(Role::SecondOutputTrigger)->watch(mode);
    encoders->setup()->connectAffected(this, SLOT(sendEncodedFlag()));
}

void AcquisitionLink::requestUpdate()
{
    if (m_updateRequested)
        return;
    // The flag stays set until the queued call runs, so three triggers firing in a row post one
    // event, not three.
    m_updateRequested = true;
    QMetaObject::invokeMethod(this, "runRequestedUpdate", Qt::QueuedConnection);
}

void AcquisitionLink::runRequestedUpdate()
{
    // Cleared before the update, so that a change made while it runs queues another one instead of
    // being lost.
    m_updateRequested = false;
    update();
}

// Lets signals with a bool argument connect directly; the value is ignored because update reads
// the current configuration.
void AcquisitionLink::update(bool)
{
    update();
}

void AcquisitionLink::update()
{
    hmi::param::ParamLocker locker;
    AcquisitionState &state = *m_state;
    const bool enabled = state.enabled->value();
    // A disabled link wants no node, so the comparison below lets go of whatever node is attached
    // before the early return.
    hmi::param::Param *node = enabled ? InstrumentNode::designatedBy(*config()) : nullptr;
    const int mode = AcquisitionMode::modeOf(*config());
    // An instrument whose node has gone is let go as well.
    if ((state.instrumentNode || state.instrument) && state.instrumentNode != node)
        detachInstrument();
    if (!enabled)
        return;
    try {
        if (!node)
            throw HException(
                linkUpdateText("The configuration of %1 designates no instrument.").arg(file()->objectName()),
                HException::Internal);
        // Attaching happens once per node; later updates go straight to the push.
        if (!state.instrumentNode)
            attachInstrument(node);
        acknowledge(Role::InstrumentTrigger);
        if (InstrumentNode::isPassive(*node))
            updatePassive(mode);
        else
            updateActive(mode);
    } catch (const HException &e) {
        disconnectRecordingCheck();
        reportUpdateFailure(e.message());
    } catch (const QString &text) {
        reportUpdateFailure(text);
    }
}

void AcquisitionLink::reportUpdateFailure(const QString &message)
{
    // An instrument left acquiring by a failed push is stopped.
    HclInstrument *instrument = m_state->instrument;
    // Null for a passive instrument and after a failed lookup; then only the message remains to be
    // sent. An exception from stopping is caught here so that it cannot hide the failure being
    // reported.
    if (instrument) {
        try {
            const int runState = instrument->runState();
            if (runState == HclInstrument::Acquiring)
                instrument->stop(runState);
        } catch (const HException &e) {
            logWarning(QStringLiteral("%1: the instrument did not stop: %2").arg(pathText(), e.message()));
        }
    }
    logWarning(QStringLiteral("Instrument update of %1: %2").arg(file()->objectName(), message));
    emit errorOccurred(linkUpdateText("Instrument"), message);
}

void AcquisitionLink::detachInstrument()
{
    AcquisitionState &state = *m_state;
    // A passive instrument was never attached through the registry, so forgetting its node is
    // enough.
    if (state.instrument && !(state.instrumentNode && InstrumentNode::isPassive(*state.instrumentNode))) {
        disconnectRecordingCheck();
        // The fetch connection has the instrument itself as its context, so the disconnect from
        // the link below would not remove it.
        disconnectFetching();
        state.instrument->disconnect(this);
        HclInstrument *instrument = state.instrument;
        // Cleared before detach, so that code which runs during that call and looks at the state
        // finds no instrument. It also stays cleared if detach throws.
        state.instrument = nullptr;
        try {
            instrument->detach();
        } catch (const HException &e) {
            logWarning(QStringLiteral("%1: the instrument did not let the file go: %2").arg(pathText(), e.message()));
        }
    }
    state.instrument = nullptr;
    state.instrumentNode = nullptr;
}

void AcquisitionLink::attachInstrument(hmi::param::Param *node)
{
    AcquisitionState &state = *m_state;
    // Only the node is remembered, and clearing the started flag makes the next updatePassive in a
    // running mode set the positions again.
    if (InstrumentNode::isPassive(*node)) {
        state.instrumentNode = node;
        state.started = false;
        return;
    }
    auto *instrument = qobject_cast<HclInstrument *>(hclRegistry().value(node->objectName(), nullptr));
    const QString notFound =
        linkUpdateText("The instrument %1 of %2 cannot be reached").arg(node->objectName(), file()->objectName());
    if (!instrument)
        throw HException(notFound + QStringLiteral("."), HException::Internal);
    // On failure nothing has been stored yet, so the next update starts the attachment afresh. The
    // message joins the general text with the instrument's reason.
    try {
        instrument->attachFile(file()->objectName());
    } catch (const HException &e) {
        throw HException(notFound + QStringLiteral(": ") + e.message(), HException::Internal);
    }
    // Has to precede sendEncodedFlag, which returns at once without an instrument. The node is
    // stored only afterwards: should sending throw, the next update sees an instrument without its
    // node, detaches it and attaches again.
    state.instrument = instrument;
    sendEncodedFlag();
    state.instrumentNode = node;
    // Queued, so the update runs in the link's thread and not inside the instrument's own
    // signalling call. This is also how an update that found the instrument busy gets repeated
    // once its state changes.
    connect(instrument, &HclInstrument::stateChanged, this, QOverload<>::of(&AcquisitionLink::update),
            Qt::QueuedConnection);
    connect(instrument, &HclObject::errorOccurred, this, &AcquisitionLink::showInstrumentError, Qt::QueuedConnection);
}

void AcquisitionLink::updatePassive(int mode)
{
    AcquisitionState &state = *m_state;
    // The started flag makes this happen once per run: further updates in a running mode skip it
    // until a stop or a shutdown clears the flag.
    if (mode != StoppedAnalysisState && !state.shuttingDown && !state.started) {
        state.started = true;
        acknowledge(Role::ReconfigureTrigger);
        EncodersConfig *encoders = config()->encoders();
        // Latching both axes makes pushPositions take both reset positions. With no HclInstrument
        // behind a passive node, only the position node receives them, and the latches are cleared
        // again.
        encoders->scanAxis()->positionLatched()->setValue(true);
        encoders->indexAxis()->positionLatched()->setValue(true);
        pushPositions();
        emit configured();
    } else if (mode == StoppedAnalysisState || state.shuttingDown) {
        state.started = false;
    }
    acknowledge(Role::ReconfigureTrigger);
}

void AcquisitionLink::updateActive(int mode)
{
    AcquisitionState &state = *m_state;
    HclInstrument *instrument = state.instrument;
    state.rateEstimator.setScale(instrument->frameRateScale());
    const int runState = instrument->runState();
    // Nothing is sent or acknowledged for the push while busy; the change of state that follows
    // leads to another update.
    if (runState == HclInstrument::Busy)
        return;
    if (mode == StoppedAnalysisState || state.shuttingDown) {
        // Stopping takes two updates. The first stops the acquisition but leaves fetching
        // connected, so frames still signalled are collected; a later one, finding the instrument
        // no longer acquiring, disconnects it.
        if (runState == HclInstrument::Acquiring) {
            instrument->stop(runState);
            if (mode == StoppedAnalysisState)
                disconnectRecordingCheck();
            state.trigger(Role::ScanAcquisitionTrigger)->invalidate();
            state.trigger(Role::ScanOptionTrigger)->invalidate();
        } else {
            state.trigger(Role::ReconfigureTrigger)->invalidate();
            disconnectFetching();
        }
        acknowledge(Role::ReconfigureTrigger);
        return;
    }
    if (runState == HclInstrument::Idle)
        fullPush(mode);
    else
        partialPush(mode);
}

// Configures an idle instrument from scratch and starts it. The order matters: the encoders go in
// between prepareConfiguration and applyConfiguration, and fetching is connected before the start
// so that the first frames are not missed.
void AcquisitionLink::fullPush(int mode)
{
    AcquisitionState &state = *m_state;
    HclInstrument *instrument = state.instrument;
    acknowledgeOutputTriggers();
    instrument->prepareConfiguration();
    connectFetching();
    pushEncoders();
    acknowledge(Role::ScanAcquisitionTrigger);
    acknowledge(Role::ScanOptionTrigger);
    acknowledge(Role::ReconfigureTrigger);
    // The new run begins with no frame released, so frameReleased ignores zeros until a real
    // number comes.
    state.releasedFrameNumber = 0;
    instrument->applyConfiguration();
    if (mode == ShowingLastAnalysisState)
        instrument->startWithOutputs(HclInstrument::Idle);
    else
        instrument->start(HclInstrument::Idle);
    // Emitted with the lock still held, so directly connected slots run under it.
    emit configured();
    // Acquiring on request: one acquisition stays queued behind the running one.
    if (state.timingMode == 1) {
        instrument->requestAcquisition();
        instrument->requestAcquisition();
    }
    connectRecordingCheck();
    acknowledge(Role::ReconfigureTrigger);
}

void AcquisitionLink::partialPush(int mode)
{
    AcquisitionState &state = *m_state;
    HclInstrument *instrument = state.instrument;
    // The output triggers have to be read before they are acknowledged below, otherwise a change
    // of mode would go unnoticed.
    if (mode == ShowingLastAnalysisState || state.trigger(Role::FirstOutputTrigger)->isFired()
        || state.trigger(Role::SecondOutputTrigger)->isFired())
        instrument->startWithOutputs(HclInstrument::Acquiring);
    else
        instrument->start(HclInstrument::Acquiring);
    acknowledgeOutputTriggers();
    if (state.trigger(Role::PositionsTrigger)->isFired())
        pushPositions();
    if (state.trigger(Role::EncoderOptionTrigger)->isFired())
        pushEncoderOption();
    acknowledge(Role::ReconfigureTrigger);
}

void AcquisitionLink::acknowledge(int role)
{
    // A fresh stamp is drawn for each acknowledgement, so two triggers acknowledged in a row do
    // not share one.
    m_state->trigger(Role(role))->acknowledge(hmi::param::ParamSys::nextStamp());
}

void AcquisitionLink::acknowledgeOutputTriggers()
{
    acknowledge(Role::SecondOutputTrigger);
    acknowledge(Role::FirstOutputTrigger);
}

void AcquisitionLink::connectFetching()
{
    AcquisitionState &state = *m_state;
    // Keeps repeated full pushes from adding connections, which would run fetchFrames several
    // times per signal.
    if (state.fetchConnection)
        return;
    // Runs in the thread that signals; the anchor finds the link, or finds
    // it gone, under the lock.
    const std::weak_ptr<LinkAnchor> anchor = m_anchor;
    state.fetchConnection = connect(
        state.instrument, &HclInstrument::framesReady, state.instrument,
        [anchor] {
            if (const std::shared_ptr<LinkAnchor> link = anchor.lock())
                link->fetchFrames();
        },
        Qt::DirectConnection);
}

void AcquisitionLink::disconnectFetching()
{
    if (m_state->fetchConnection)
        disconnect(m_state->fetchConnection);
    // The emptied handle is what allows connectFetching to connect again.
    m_state->fetchConnection = QMetaObject::Connection();
}

void AcquisitionLink::pushEncoders()
{
    EncodersConfig *encoders = config()->encoders();
    QByteArray record;
    EncodersRecord::convertEncodersForInstrument(record, *encoders, encoders->isEncoded());
    m_state->instrument->setEncoders(record);
    // Latches still pending are dropped, because the run begins at the start values of the axes,
    // which the position node shows from here on.
    encoders->scanAxis()->positionLatched()->setValue(false);
    encoders->indexAxis()->positionLatched()->setValue(false);
    setPositionNode(encoders->scanAxis()->startValue(), encoders->indexAxis()->startValue());
}

void AcquisitionLink::sendEncodedFlag()
{
    // The lock is taken here because this is also a slot of the encoder setup. Called from
    // attachInstrument, it nests inside the lock of update.
    hmi::param::ParamLocker locker;
    // In the other modes the flag travels with the complete record that pushEncoders sends.
    if (!m_state->instrument || AcquisitionMode::modeOf(*config()) != StoppedAnalysisState)
        return;
    m_state->instrument->setEncoders(EncodersRecord::encodedFlagRecord(config()->encoders()->isEncoded()));
}

void AcquisitionLink::pushPositions()
{
    EncodersConfig *encoders = config()->encoders();
    EncoderAxisConfig *scan = encoders->scanAxis();
    EncoderAxisConfig *index = encoders->indexAxis();
    const bool scanLatched = scan->positionLatched()->value();
    const bool indexLatched = index->positionLatched()->value();
    // With neither axis latched, for instance after pushEncoders has cleared both, nothing is sent
    // and only the trigger is acknowledged.
    if (scanLatched || indexLatched) {
        scan->positionLatched()->setValue(false);
        index->positionLatched()->setValue(false);
        // An axis that is not latched keeps its raw position in the node and is passed to the
        // instrument as null. With scan latched at a reset position of 10 and index unlatched at
        // 4, the node gets 10 and 4, while the instrument gets a scan value alone.
        double scanPosition = position()->rawScanPosition()->value();
        double indexPosition = position()->rawIndexPosition()->value();
        int scanUnits = 0;
        int indexUnits = 0;
        if (scanLatched) {
            scanPosition = scan->resetPosition()->value();
            scanUnits = linkInstrumentPosition(scanPosition);
        }
        if (indexLatched) {
            indexPosition = index->resetPosition()->value();
            indexUnits = linkInstrumentPosition(indexPosition);
        }
        // The pointers refer to locals and are valid only during this call.
        if (m_state->instrument)
            m_state->instrument->setPositions(scanLatched ? &scanUnits : nullptr, indexLatched ? &indexUnits : nullptr);
        setPositionNode(scanPosition, indexPosition);
    }
    acknowledge(Role::PositionsTrigger);
}

void AcquisitionLink::pushEncoderOption()
{
    if (m_state->instrument)
        m_state->instrument->setScanInvert(config()->encoders()->scanAxis()->invert()->value());
    // Acknowledged even without an instrument, so the trigger does not stay fired.
    acknowledge(Role::EncoderOptionTrigger);
}

void AcquisitionLink::setPositionNode(double scanValue, double indexValue)
{
    // Both values are set in one call, in position units and not in the truncated instrument
    // units.
    PairNode::setValues(*position(), scanValue, indexValue);
}
