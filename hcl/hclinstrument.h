#pragma once

#include "hcl/hclobject.h" // base class

#include <utility>

class QByteArray;

// An object of the hardware layer that acquires frames for one open file at
// a time: the file's acquisition link attaches it, brackets its
// configuration, starts and stops it, and fetches the frames it numbers
// from 1 on. Called from the user-interface thread, except that frames are
// fetched and released in whatever thread signals framesReady or drops a
// frame. An instrument never waits in these calls for a thread that may be
// fetching: the caller may hold the parameter lock. Failures throw
// HException.
class HclInstrument : public HclObject
{
    Q_OBJECT

public:
    enum RunState {
        Idle = 0,
        Acquiring = 1,
        Busy = 2
    };

    using HclObject::HclObject;
    ~HclInstrument() override;

    virtual int runState() const = 0;

    // The file that the instrument acquires for, by its key in the list of
    // open files; detach lets it go.
    virtual void attachFile(const QString &fileKey) = 0;
    virtual void detach() = 0;

    // Bracket the configuration that the link sends in between.
    virtual void prepareConfiguration() = 0;
    virtual void applyConfiguration() = 0;

    // Each told the run state the link saw: the start variants restart an
    // acquiring instrument; startWithOutputs also drives its outputs.
    virtual void start(int runState) = 0;
    virtual void startWithOutputs(int runState) = 0;
    virtual void stop(int runState) = 0;
    // One more acquisition, for an instrument that acquires on request.
    virtual void requestAcquisition() = 0;

    // The 55-byte encoders record; all zeros: not encoded.
    virtual void setEncoders(const QByteArray &record) = 0;
    // New axis positions in instrument units; a null pointer leaves that axis.
    virtual void setPositions(const int *scanPosition, const int *indexPosition) = 0;
    virtual void setScanInvert(bool invert) = 0;
    virtual void setRecording(bool on) = 0;

    // The number of the newest frame, 0 when the instrument has restarted.
    virtual quint64 lastFrameNumber() const = 0;
    // The bytes of the frame of the number; empty when the instrument has
    // none for it.
    virtual QByteArray frame(quint64 number) const = 0;
    // The frame's bytes are no longer used.
    virtual void releaseFrame(quint64 number) = 0;
    // What the link's rate estimate is scaled by.
    virtual double frameRateScale() const = 0;

    // The lower and the upper gain limit, in gain steps, that the
    // instrument allows a beam set to the gain of the steps; phasedArray
    // tells the channels of a scan that is neither plain nor TOFD.
    virtual std::pair<int, int> gainLimits(bool phasedArray, int steps) const = 0;

signals:
    void stateChanged();
    // New frames can be fetched.
    void framesReady();
};
