#pragma once

#include "param/devices/workertask.h" // base class

// The worker task that publishes every object of the hardware layer as a
// hardware entry of the local device record. It starts in the thread that
// owns the parameter tree, so the entries are created there.
class HardwarePublisher : public hmi::param::WorkerTask
{
    Q_OBJECT

public:
    explicit HardwarePublisher(QObject *parent);

    // Publishes under the parameter lock; see publish.
    void start() override;
    // One entry per registry object, named after it, filled from its
    // definition and locked against edits. An object without a readable
    // definition is logged and gets an entry without one.
    void publish();
};

namespace hmi {
namespace param {

HardwarePublisher *createHardwarePublisher(QObject *parent);

} // namespace param
} // namespace hmi
