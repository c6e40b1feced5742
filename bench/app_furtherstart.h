#pragma once

// The bench process as a further start of the user's: the peer finds the
// running instance through the user's runtime folder, which the bench process
// holds while it makes it.

#include "app_userfolders.h"

#include "app/instance/instancepeer.h"
#include "app/startup/applicationidentity.h"

#include <QElapsedTimer>
#include <QThread>

#include <memory>
#include <stdexcept>

class FurtherStart
{
public:
    explicit FurtherStart(const UserFolders &user)
        : m_previous(qgetenv(kRuntimeVariable))
        , m_hadPrevious(qEnvironmentVariableIsSet(kRuntimeVariable))
    {
        qputenv(kRuntimeVariable, user.runtime().toLocal8Bit());
        m_peer = std::make_unique<InstancePeer>(singleInstanceId());
    }
    ~FurtherStart()
    {
        if (m_hadPrevious)
            qputenv(kRuntimeVariable, m_previous);
        else
            qunsetenv(kRuntimeVariable);
    }
    FurtherStart(const FurtherStart &) = delete;
    FurtherStart &operator=(const FurtherStart &) = delete;

    // Returns once the running instance has taken the text, which it does
    // from its event loop: after the work of the text before. A program
    // whose window painted may not listen yet: the empty text, which only
    // raises the window, is sent again until the time is up; a request is
    // sent once, never twice.
    void send(const QString &text)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_peer->isRunning() || !m_peer->sendMessage(text, int(kRequestTimeoutMs - clock.elapsed()))) {
            if (!text.isEmpty() || clock.elapsed() >= kRequestTimeoutMs)
                throw std::runtime_error(
                    QStringLiteral("The running instance did not take \"%1\"").arg(text).toStdString());
            QThread::msleep(50);
        }
    }

private:
    static constexpr char kRuntimeVariable[] = "XDG_RUNTIME_DIR";
    static constexpr qint64 kRequestTimeoutMs = 30000;
    const QByteArray m_previous;
    const bool m_hadPrevious;
    std::unique_ptr<InstancePeer> m_peer;
};
