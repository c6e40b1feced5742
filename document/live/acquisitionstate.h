#pragma once

#include "config/layers/steprateestimator.h" // member
#include "document/live/sharedframebuffer.h" // member

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>

#include <array>

class HclInstrument;

namespace hmi {
namespace param {
class BoolValueLeaf;
class Param;
class Trigger;
} // namespace param
} // namespace hmi

// What an acquisition link knows of its instrument side: the eight change
// detectors over the file's configuration, the attached instrument and the
// node it was attached for, the last frame and the receivers of the link's
// own thread. Everything but the receivers and the last frame (guarded by
// the receivers mutex) is read and written under the parameter lock.
struct AcquisitionState
{
    // What each trigger watches in the file's configuration.
    enum TriggerRole {
        InstrumentTrigger = 0, // the instrument reference, the acquisition mode
        ReconfigureTrigger,    // what a full push sends
        ScanAcquisitionTrigger,
        ScanOptionTrigger,
        PositionsTrigger,     // the axes' latched positions
        EncoderOptionTrigger, // the scan axis's inversion
        FirstOutputTrigger,
        SecondOutputTrigger,
        TriggerCount
    };

    struct Receiver
    {
        QPointer<QObject> object;
        QByteArray method;
    };

    // The triggers and the enabled leaf (true) become children of the link.
    explicit AcquisitionState(hmi::param::Param *link);
    ~AcquisitionState();

    AcquisitionState(const AcquisitionState &) = delete;
    AcquisitionState &operator=(const AcquisitionState &) = delete;

    hmi::param::Trigger *trigger(TriggerRole role) const { return triggers[std::size_t(role)]; }

    std::array<hmi::param::Trigger *, TriggerCount> triggers{};
    QPointer<HclInstrument> instrument;
    QPointer<hmi::param::Param> instrumentNode;
    // The frames-ready connection of the attached instrument.
    QMetaObject::Connection fetchConnection;
    SharedFrameBuffer lastFrame;
    // The number of the last frame whose last handle was dropped.
    quint64 releasedFrameNumber = 0;
    bool shuttingDown = false;
    hmi::param::BoolValueLeaf *enabled = nullptr;
    // A passive instrument has had its positions reset for this start.
    bool started = false;
    int timingMode = 1;
    QList<Receiver> receivers;
    mutable QMutex receiversMutex;
    StepRateEstimator rateEstimator;
    double rateFactor = 1.0;
};
