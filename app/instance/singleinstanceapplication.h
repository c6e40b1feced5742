#pragma once

#include <QApplication> // base class

#include <memory>

class InstancePeer;

// The application object of a process of which one runs at a time: made
// first in main, it decides at once whether another process of the same id is
// the running instance (isRunning()). A further start hands its text over with
// sendMessage() and ends; the running instance emits messageReceived() with
// each text handed to it, in the user-interface thread.
class SingleInstanceApplication : public QApplication
{
    Q_OBJECT

public:
    SingleInstanceApplication(const QString &id, int &argc, char **argv);
    ~SingleInstanceApplication() override;

    bool isRunning() const;
    // Whether the running instance took the message within timeoutMs.
    bool sendMessage(const QString &message, int timeoutMs);

signals:
    void messageReceived(const QString &message);

private:
    // Goes before the application object's own take-down.
    std::unique_ptr<InstancePeer> m_ptrPeer;
};
