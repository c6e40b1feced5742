#pragma once

#include "document/live/livedatasource.h" // base class

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPointer>

// The live side of an open file: it holds the cursor and view lists and the
// position node, keeps the last frame and hands every frame distributed to
// the registered receivers, directly (through a posted event) to those of
// its own thread and through a queued signal to those of others. With no
// instrument attached, recording and the instrument operations do nothing.
class AcquisitionLink : public hmi::param::Param, public LiveDataSource
{
    Q_OBJECT
    HMI_PARAM_TYPE(AcquisitionLink, hmi::param::Param)

public:
    AcquisitionLink(hmi::param::Param *parent, const QString &name);
    ~AcquisitionLink() override;

    bool addFrameReceiver(QObject *receiver, const char *member) override;
    bool removeFrameReceiver(QObject *receiver, const char *member) override;
    SharedFrameBuffer lastFrame() const override;
    void setRecording(bool on) override;
    bool isIdle() const override;
    double frameRate() const override;
    void setCurrentPosition(int flags, double scanValue, double indexValue) override;

    // From any thread: keeps the frame as the last one and hands it to every
    // receiver.
    void distributeFrame(const SharedFrameBuffer &frame);

signals:
    void frameReady(const SharedFrameBuffer &frame);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Receiver
    {
        QPointer<QObject> object;
        QByteArray method;
    };

    bool hasReceiverLocked(const QObject *receiver) const;

    mutable QMutex m_mutex;
    QList<Receiver> m_receivers;
    SharedFrameBuffer m_lastFrame;
};
