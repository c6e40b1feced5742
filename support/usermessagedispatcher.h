#pragma once

#include <QObject> // base class

// Shows the queued message and question boxes. One instance, without parent,
// living in the interface thread; the post functions reach its slot through
// queued invocations by name.
class UserMessageDispatcher : public QObject
{
    Q_OBJECT

public:
    static UserMessageDispatcher *instance();

public slots:
    // Shows every waiting request in posting order, or waits for the modal
    // dialog that is open to finish.
    void showPendingMessages();

private:
    UserMessageDispatcher() = default;
};
