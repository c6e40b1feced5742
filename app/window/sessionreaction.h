#pragma once

#include "gui/actions/reaction.h" // base class

class QuillonMainWindow;

// The session commands of one window: "file_loadSession" asks for a session
// file and loads it, "file_saveSession" saves the session,
// "file_clearsessionhistory" empties the recent sessions, and
// "file_openRecentSession" opens their menu. The recent sessions are enabled
// while their menu shows an entry; the others always are.
class SessionReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    enum class Command {
        Load,
        Save,
        RecentSessions,
        ClearRecentSessions
    };

    SessionReaction(QAction *action, hmi::gui::ActiveObjects &active, QuillonMainWindow &window, Command command);
    ~SessionReaction() override;

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    QuillonMainWindow &m_window;
    Command m_command;
};
