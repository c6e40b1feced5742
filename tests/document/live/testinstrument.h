#pragma once

#include "hcl/hclinstrument.h"

#include "support/hexception.h"

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <atomic>
#include <stdexcept>

// An instrument of the tests: it notes every call it gets, starts and stops
// at once (telling the link through stateChanged when its state changes),
// and holds the frames a test producer gives it. Frames are fetched from the
// producer's thread.
class TestInstrument : public HclInstrument
{
public:
    explicit TestInstrument(const QString &name)
        : HclInstrument(name, name)
    {
    }

    QStringList calls() const
    {
        QMutexLocker locker(&m_mutex);
        return m_calls;
    }
    QStringList takeCalls()
    {
        QMutexLocker locker(&m_mutex);
        QStringList calls = m_calls;
        m_calls.clear();
        return calls;
    }
    QList<quint64> released() const
    {
        QMutexLocker locker(&m_mutex);
        return m_released;
    }
    QByteArray encoders() const
    {
        QMutexLocker locker(&m_mutex);
        return m_encoders;
    }

    // The frames that the instrument holds from now on, numbered on from
    // the newest; produce then tells the link.
    void hold(const QList<QByteArray> &frames)
    {
        QMutexLocker locker(&m_mutex);
        for (const QByteArray &frame : frames)
            m_frames.insert(++m_last, frame);
    }
    void produce(const QList<QByteArray> &frames)
    {
        hold(frames);
        emit framesReady();
    }
    // The instrument starts counting again.
    void restart()
    {
        {
            QMutexLocker locker(&m_mutex);
            m_frames.clear();
            m_last = 0;
        }
        emit framesReady();
    }
    void forget(quint64 number)
    {
        QMutexLocker locker(&m_mutex);
        m_frames.remove(number);
    }

    // How a frame read fails: not at all, with the hardware layer's own
    // error, or with an error of another kind.
    enum FrameFailure {
        NoFailure,
        LayerError,
        ForeignError
    };

    std::atomic<bool> attachFails{false};
    std::atomic<int> frameFailure{NoFailure};

    int runState() const override { return m_runState; }
    void attachFile(const QString &fileKey) override
    {
        note(QStringLiteral("attachFile ") + fileKey);
        if (attachFails)
            throw HException(QStringLiteral("the instrument is held by another file"), HException::Internal);
    }
    void detach() override { note(QStringLiteral("detach")); }
    void prepareConfiguration() override { note(QStringLiteral("prepareConfiguration")); }
    void applyConfiguration() override { note(QStringLiteral("applyConfiguration")); }
    void start(int runState) override { run(QStringLiteral("start %1").arg(runState), Acquiring); }
    void startWithOutputs(int runState) override
    {
        run(QStringLiteral("startWithOutputs %1").arg(runState), Acquiring);
    }
    void stop(int runState) override { run(QStringLiteral("stop %1").arg(runState), Idle); }
    void requestAcquisition() override { note(QStringLiteral("requestAcquisition")); }
    void setEncoders(const QByteArray &record) override
    {
        note(QStringLiteral("setEncoders"));
        QMutexLocker locker(&m_mutex);
        m_encoders = record;
    }
    void setPositions(const int *scanPosition, const int *indexPosition) override
    {
        const auto text = [](const int *value) { return value ? QString::number(*value) : QStringLiteral("-"); };
        note(QStringLiteral("setPositions %1 %2").arg(text(scanPosition), text(indexPosition)));
    }
    void setScanInvert(bool invert) override { note(QStringLiteral("setScanInvert %1").arg(invert)); }
    void setRecording(bool on) override { note(QStringLiteral("setRecording %1").arg(on)); }
    quint64 lastFrameNumber() const override
    {
        QMutexLocker locker(&m_mutex);
        return m_last;
    }
    QByteArray frame(quint64 number) const override
    {
        if (frameFailure == LayerError)
            throw HException(QStringLiteral("the frame ring broke"), HException::Internal);
        if (frameFailure == ForeignError)
            throw std::runtime_error("the frame ring overran");
        QMutexLocker locker(&m_mutex);
        return m_frames.value(number);
    }
    void releaseFrame(quint64 number) override
    {
        QMutexLocker locker(&m_mutex);
        m_released.append(number);
    }
    double frameRateScale() const override { return 0.5; }
    // Limits of lowerBelow steps below and upperAbove above the steps asked
    // about, which the calls note.
    std::pair<int, int> gainLimits(bool phasedArray, int steps) const override
    {
        QMutexLocker locker(&m_mutex);
        m_calls << QStringLiteral("gainLimits %1 %2").arg(phasedArray ? 1 : 0).arg(steps);
        return {steps - lowerBelow, steps + upperAbove};
    }
    int lowerBelow = 0;
    int upperAbove = 0;

    void axisPositions(int *first, int *second) const override
    {
        if (first)
            *first = 0;
        if (second)
            *second = 0;
    }
    QString typeName() const override { return QStringLiteral("tst"); }
    QString versionText() const override { return QStringLiteral("test"); }

private:
    void note(const QString &call)
    {
        QMutexLocker locker(&m_mutex);
        m_calls.append(call);
    }
    void run(const QString &call, int state)
    {
        note(call);
        if (m_runState.exchange(state) != state)
            emit stateChanged();
    }

    mutable QMutex m_mutex;
    mutable QStringList m_calls;
    QList<quint64> m_released;
    QByteArray m_encoders;
    QMap<quint64, QByteArray> m_frames;
    quint64 m_last = 0;
    std::atomic<int> m_runState{Idle};
};
