/*
 * Wraps an InstancePeer in the application object, forwarding its calls and relaying its signal.
 */
#include "app/instance/singleinstanceapplication.h"

#include "app/instance/instancepeer.h"

SingleInstanceApplication::SingleInstanceApplication(const QString &id, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_ptrPeer(std::make_unique<InstancePeer>(id))
{
    // The peer accepts connections from the event loop, so no message can arrive before this
    // connection exists.
    connect(m_ptrPeer.get(), &InstancePeer::messageReceived, this, &SingleInstanceApplication::messageReceived);
}

// Defined here, where InstancePeer is a complete type that the unique_ptr can delete.
SingleInstanceApplication::~SingleInstanceApplication() = default;

bool SingleInstanceApplication::isRunning() const
{
    return m_ptrPeer->isRunning();
}

bool SingleInstanceApplication::sendMessage(const QString &message, int timeoutMs)
{
    return m_ptrPeer->sendMessage(message, timeoutMs);
}
