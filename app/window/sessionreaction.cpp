/*
 * Turns the trigger of one session command into a call on its window, the command being fixed at
 * construction. Loading and saving go to the window's SessionFiles, and clearing the history goes
 * to the window itself.
 */
#include "app/window/sessionreaction.h"

#include "app/window/quillonmainwindow.h"
#include "app/window/sessionfiles.h"

SessionReaction::SessionReaction(QAction *action, hmi::gui::ActiveObjects &active, QuillonMainWindow &window,
                                 Command command)
    : Reaction(action, active)
    , m_window(window)
    , m_command(command)
{
    // Only this command's state depends on the recent list, so it alone listens. With this object
    // as context, the connection ends when the reaction is destroyed.
    if (m_command == Command::RecentSessions)
        connect(&window, &QuillonMainWindow::signalRecentSessionsChanged, this, [this] { updateEnableState(); });
    // Comes after m_command is set, which allowsCommand reads.
    updateEnableState();
}

SessionReaction::~SessionReaction() = default;

bool SessionReaction::allowsCommand() const
{
    return m_command != Command::RecentSessions || m_window.recentSessionCount() > 0;
}

void SessionReaction::onTriggered()
{
    switch (m_command) {
    case Command::Load:
        m_window.sessionFiles().slotLoadSession();
        break;
    case Command::Save:
        m_window.sessionFiles().slotSaveSession();
        break;
    case Command::ClearRecentSessions:
        m_window.slotClearHistoryRecentSession();
        break;
    case Command::RecentSessions:
        // The holder's work is its menu, which Qt opens.
        break;
    }
}
