/*
 * Moves frames from the instrument to the receivers and tells the instrument when they are no
 * longer held. fetchFrames requests consecutive frame numbers, wraps the bytes in a
 * SharedFrameBuffer that carries the link's anchor, and passes it to distributeFrame.
 * frameReleased goes the other way and, in timing mode 1, also asks for the next acquisition. Both
 * take the parameter lock first and find the instrument in the shared AcquisitionState, where it
 * is null once detached.
 */
#include "document/live/acquisitionlink.h"

#include "document/frames/groupheader.h"
#include "document/live/acquisitionstate.h"
#include "document/live/instrumentunits.h"
#include "document/live/linkanchor.h"

#include "config/views/layermembernode.h"

#include "hcl/hclinstrument.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QtEndian>

#include <exception>

namespace {

// The frame counter of the first header, which the rate estimate follows.
constexpr int kLinkFrameCounterOffset = 0x20;

} // namespace

void AcquisitionLink::fetchFrames()
{
    hmi::param::ParamLocker locker;
    AcquisitionState &state = *m_state;
    HclInstrument *instrument = state.instrument;
    if (!instrument)
        return;
    try {
        // Read once per call: frames that arrive while the loop runs wait for the next call.
        const quint64 target = instrument->lastFrameNumber();
        quint64 last = lastFrame().size();
        // A frame the instrument no longer holds restarts the acquisition
        // from its first frame, once per call.
        bool restarted = false;
        while (last != target) {
            const quint64 number = last + 1;
            const QByteArray bytes = instrument->frame(number);
            // The counter needs 40 bytes, 0x20 of offset plus 8 of value. A shorter frame is still
            // distributed but leaves the rate estimate alone.
            if (bytes.size() >= kLinkFrameCounterOffset + int(sizeof(quint64)))
                state.rateEstimator.recordMaximum(
                    qFromLittleEndian<quint64>(bytes.constData() + kLinkFrameCounterOffset));
            if (!bytes.isEmpty() && target != 0) {
                const GroupHeader header = GroupHeader::at(bytes.constData(), bytes.size());
                const double scan =
                    header.isNull() ? 0.0 : header.scanPosition() / InstrumentUnits::kPositionUnitFactor;
                const double index =
                    header.isNull() ? 0.0 : header.indexPosition() / InstrumentUnits::kPositionUnitFactor;
                setPositionNode(scan, index);
                distributeFrame(SharedFrameBuffer::create(number, bytes, m_anchor));
                last = number;
                continue;
            }
            // Reached when the frame came back empty or the newest number is 0. Receivers get a
            // null buffer and the position goes to zero, then counting resumes at 1. With target 5
            // and frame 4 gone, the next request is for frame 1; if that is empty too, the loop
            // ends.
            if (last != 0) {
                setPositionNode(0.0, 0.0);
                distributeFrame(SharedFrameBuffer());
                last = 0;
            }
            if (target == 0 || restarted)
                break;
            restarted = true;
        }
    } catch (const HException &e) {
        reportFetchFailure(e.message());
    } catch (const std::exception &e) {
        // Whatever the instrument throws stays out of its producer's thread.
        reportFetchFailure(QString::fromLocal8Bit(e.what()));
    }
}

void AcquisitionLink::reportFetchFailure(const QString &message)
{
    logWarning(QStringLiteral("Fetching the frames of %1 failed: %2").arg(pathText(), message));
    // Queued because the fetch runs in the thread that signals the frames, while the message
    // belongs in the link's thread.
    QMetaObject::invokeMethod(this, "showInstrumentError", Qt::QueuedConnection, Q_ARG(QString, message));
}

void AcquisitionLink::frameReleased(quint64 number)
{
    hmi::param::ParamLocker locker;
    AcquisitionState &state = *m_state;
    HclInstrument *instrument = state.instrument;
    // Zero is passed on once after a nonzero number; further zeros change nothing and are dropped.
    if (number != 0 || state.releasedFrameNumber != 0) {
        state.releasedFrameNumber = number;
        if (instrument)
            instrument->releaseFrame(number);
    }
    // Each released frame makes room for one more acquisition, which keeps up the supply that
    // fullPush primes with two requests.
    if (state.timingMode == 1 && number != 0 && instrument && instrument->runState() == HclInstrument::Acquiring)
        instrument->requestAcquisition();
}
